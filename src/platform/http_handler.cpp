#include "platform/http_handler.h"

#include <httplib.h>

#include <csignal>
#include <regex>

#include "base/log.h"
#include "platform/threaded_transport.h"

namespace lk {
namespace {

constexpr int kConnectSeconds = 4;
constexpr int kAnswerSeconds = 5;
constexpr double kTimeLimitSeconds = 9;

// The library takes whatever else it is given for a host's name.
bool IsOrigin(const std::string& text) {
  std::smatch parts;
  return std::regex_match(text, parts, std::regex(R"(https?://(?:[\w.-]+|\[[\da-fA-F:]+\])(?::(\d{1,5}))?)")) &&
         (!parts[1].matched || std::stoi(parts[1]) <= UINT16_MAX);
}

}  // namespace

RequestHandler MakeHttpHandler(const std::string& url, const std::string& authority_file) {
  const std::string bad_address = "The server address must look like https://host:port, not " + url;
  const std::string origin = url.substr(0, url.find_last_not_of('/') + 1);
  if (!IsOrigin(origin)) throw std::invalid_argument(bad_address);

  std::signal(SIGPIPE, SIG_IGN);  // A server that hangs up must not end the game.
  auto client = std::make_shared<httplib::Client>(origin);
  if (!client->is_valid()) throw std::invalid_argument(bad_address);
  client->set_connection_timeout(kConnectSeconds);
  client->set_read_timeout(kAnswerSeconds);
  client->set_write_timeout(kAnswerSeconds);
  client->set_tcp_nodelay(true);
  client->enable_server_certificate_verification(true);
  if (!authority_file.empty()) client->set_ca_cert_path(authority_file);

  return [client](const std::string& request) -> std::optional<std::string> {
    auto result = client->Post("/api", {{"Accept-Encoding", "gzip"}}, request, "application/json");
    if (result && result->status == 200) return std::move(result->body);
    LogWarning("Http: " + (result ? "status " + std::to_string(result->status) : to_string(result.error())));
    return std::nullopt;
  };
}

std::unique_ptr<Transport> MakeHttpTransport(const std::string& url, const std::string& authority_file) {
  return std::make_unique<ThreadedTransport>(MakeHttpHandler(url, authority_file), kTimeLimitSeconds);
}

}  // namespace lk
