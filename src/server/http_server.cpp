#include "server/http_server.h"

#include <httplib.h>

#include "server/backend.h"

namespace lk::server {
namespace {

constexpr int kThreads = 32;
constexpr int kPatienceSeconds = 5;

std::unique_ptr<httplib::Server> MakeServer(const std::string& certificate_file, const std::string& key_file) {
  if (certificate_file.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(certificate_file.c_str(), key_file.c_str());
  if (!server->is_valid()) throw std::runtime_error("The certificate or its key cannot be used.");
  return server;
}

// The library bounds only bodies of a declared length, before they are unpacked, so other kinds are not read at all.
httplib::Server::HandlerResponse TurnAwayUnbounded(const httplib::Request& request, httplib::Response& response) {
  if (request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
      !request.has_header("Content-Encoding")) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  response.status = 411;
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

struct HttpServer::State {
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
};

HttpServer::HttpServer(Backend& backend, const std::string& host, int port, const std::string& certificate_file,
                       const std::string& key_file)
    : state_(new State{MakeServer(certificate_file, key_file)}) {
  httplib::Server& server = *state_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // The library's default would let a second server share the port unnoticed.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  server.set_payload_max_length(Backend::kMaxRequestBytes);
  server.set_read_timeout(kPatienceSeconds);
  server.set_write_timeout(kPatienceSeconds);
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  server.set_pre_routing_handler(TurnAwayUnbounded);
  server.Post("/api", [&backend](const httplib::Request& request, httplib::Response& response) {
    response.set_content(backend.Handle(request.body), "application/json");
  });

  const int bound = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
  if (bound < 0) throw std::runtime_error("Cannot listen on " + host + ":" + std::to_string(port) + ".");
  url_ = (certificate_file.empty() ? "http://" : "https://") + host + ":" + std::to_string(bound);
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();  // Stopping it any earlier would have no effect.
}

HttpServer::~HttpServer() {
  state_->server->stop();
  state_->listener.join();
}

}  // namespace lk::server
