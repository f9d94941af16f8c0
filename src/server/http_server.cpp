#include "server/http_server.h"

#include <httplib.h>

#include "server/backend.h"

namespace lk::server {
namespace {

constexpr int kThreads = 32;
constexpr int kPatienceSeconds = 5;
constexpr size_t kMaxHeaderBytes = 16 * 1024;
constexpr std::chrono::seconds kTimeToSendRequest{10};

// One request's connection, which stops reading when the request is too long or too slow.
class BoundedStream : public httplib::Stream {
 public:
  // Without `tls` it is plain text.
  BoundedStream(socket_t socket, SSL_CTX* tls) : socket_(socket), bio_(BIO_new_socket(socket, BIO_CLOSE)) {
    const timeval patience{kPatienceSeconds, 0};
    for (const int way : {SO_RCVTIMEO, SO_SNDTIMEO}) setsockopt(socket, SOL_SOCKET, way, &patience, sizeof patience);
    if (tls) bio_ = BIO_push(BIO_new_ssl(tls, 0), bio_);
  }
  ~BoundedStream() override { BIO_free_all(bio_); }
  BoundedStream(const BoundedStream&) = delete;
  BoundedStream& operator=(const BoundedStream&) = delete;

  bool is_readable() const override { return bytes_left_ > 0 && std::chrono::steady_clock::now() < deadline_; }
  bool is_writable() const override { return true; }
  ssize_t read(char* bytes, size_t size) override {
    const int count = is_readable() ? BIO_read(bio_, bytes, static_cast<int>(std::min(size, bytes_left_))) : -1;
    bytes_left_ -= std::max(count, 0);
    return count;
  }
  ssize_t write(const char* bytes, size_t size) override {
    const int count = BIO_write(bio_, bytes, static_cast<int>(size));
    return count > 0 || size == 0 ? count : -1;
  }
  // The backend has no use for addresses.
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

 private:
  socket_t socket_;
  BIO* bio_;
  size_t bytes_left_ = kMaxHeaderBytes + Backend::kMaxRequestBytes;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + kTimeToSendRequest;
};

// The library would keep a header of any length in memory, and wait for it for ever.
template <class Server>
class Bounded : public Server {
 public:
  using Server::Server;

 private:
  bool process_and_close_socket(socket_t socket) override {
    SSL_CTX* tls = nullptr;
    if constexpr (std::is_same_v<Server, httplib::SSLServer>) tls = this->ssl_context();
    BoundedStream stream(socket, tls);
    bool closed = false;
    return this->process_request(stream, true, closed, nullptr);
  }
};

std::unique_ptr<httplib::Server> MakeServer(const std::string& certificate_file, const std::string& key_file) {
  if (certificate_file.empty()) return std::make_unique<Bounded<httplib::Server>>();
  auto server = std::make_unique<Bounded<httplib::SSLServer>>(certificate_file.c_str(), key_file.c_str());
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
