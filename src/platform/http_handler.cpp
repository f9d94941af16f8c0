#include "platform/http_handler.h"

#include "platform/http_connection.h"
#include "platform/threaded_transport.h"

namespace lk {
namespace {

// Beyond the connection's own limits, so that they decide, and within the ten seconds in which a request fails.
constexpr double kTimeLimitSeconds = 9;

}  // namespace

RequestHandler MakeHttpHandler(const std::string& url, const std::string& authority_file) {
  const std::string origin = url.substr(0, url.find_last_not_of('/') + 1);
  auto connection = std::make_shared<HttpConnection>(origin, authority_file);
  return [connection](const std::string& request) { return connection->Post(request); };
}

std::unique_ptr<Transport> MakeHttpTransport(const std::string& url, const std::string& authority_file) {
  return std::make_unique<ThreadedTransport>(MakeHttpHandler(url, authority_file), kTimeLimitSeconds);
}

}  // namespace lk
