#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace lk {

// The game's one connection to its server, over which it posts its requests one after another. A connection that is
// gone is opened again, resuming the TLS session of the one before, so that only the first costs a full handshake.
//
// A request whose answer does not come (the connection could not be opened, closed, was reset, or stopped being
// acknowledged), or that a front proxy answers with 502, 503 or 504, is sent again on a fresh connection after a pause
// that grows, with jitter, within the limit for the whole request. A server that has the request and is only slow is
// waited for, as a copy would queue behind the first just when it is slowest. The requests must therefore be safe to
// send twice: the game's each carry an id, whose answer the server keeps and gives to a repeat instead of carrying it
// out again.
class HttpConnection {
 public:
  struct Limits {
    std::chrono::milliseconds connect{4000};
    // For the whole of one request, from before it is sent to the end of its answer, reconnecting and every try
    // included.
    std::chrono::milliseconds exchange{8000};
    // A connection idle for longer is not used again, well before the server would drop it as idle.
    std::chrono::milliseconds reuse{5000};
    // How long the far end may leave what was sent, or a probe of an idle connection, unacknowledged before the
    // connection counts as broken.
    std::chrono::milliseconds unacknowledged{3000};
    // The pause before the second try after a failure; each later one doubles, up to `longest_pause`, and each is
    // drawn from its upper half.
    std::chrono::milliseconds first_pause{250};
    std::chrono::milliseconds longest_pause{2000};
  };

  // `origin` is "http://host:port" or "https://host:port", the port optional. The certificate is checked against the
  // system's authorities, or only against those in `authority_file`. Throws std::invalid_argument on a bad origin.
  HttpConnection(const std::string& origin, const std::string& authority_file, Limits limits);
  explicit HttpConnection(const std::string& origin, const std::string& authority_file = "");
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  // The body of an answer of status 200, else nothing, with the reason logged.
  std::optional<std::string> Post(const std::string& body);

  int ConnectionsOpened() const;
  int SessionsResumed() const;
  // Every copy of every request that was written whole.
  int CopiesSent() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lk
