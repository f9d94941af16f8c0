#pragma once

#include <string>
#include <string_view>

#include "base/http_head.h"

namespace lk::server {

// Gathers the HTTP requests to POST /api that a connection sends one after another, from its bytes as they arrive.
class HttpRequest {
 public:
  // The request line and headers, with any blank lines before them; the body is bounded by its Content-Length.
  static constexpr size_t kMaxHeaderBytes = 16 * 1024;
  // Some clients end a body with a line break of its own, which arrives as a blank line before the next request.
  static constexpr int kMostBlankLines = 4;

  enum class Verdict {
    kIncomplete,  // more is to come
    kComplete,    // body() holds the request
    kRefused,     // answer with status() and hang up
    kTooLong,     // hang up without a word: a header too long, or a flood of blank lines
  };

  Verdict Add(std::string_view bytes);
  // Once a request is answered: starts on the next one with whatever the connection sent after it.
  Verdict Next();

  const std::string& body() const { return body_; }
  int status() const { return status_; }
  // Whether the client will send another request on the connection after this one.
  bool keep_alive() const { return keep_alive_; }

 private:
  Verdict Gather();
  Verdict ReadStart(std::string_view line);
  Verdict ReadHeader(std::string_view header);
  Verdict Refuse(int status) {
    status_ = status;
    return verdict_ = Verdict::kRefused;
  }

  std::string received_;
  std::string body_;
  HttpLines lines_{kMaxHeaderBytes};
  size_t header_start_ = 0, body_start_ = 0, body_length_ = 0;
  int blank_lines_ = 0;
  int status_ = 0;
  bool keep_alive_ = false;
  bool needs_host_ = false;
  Verdict verdict_ = Verdict::kIncomplete;
};

// The whole answer, with a status line and the headers that say whether the connection stays open after it.
std::string HttpResponse(int status, std::string_view json = "", bool keep_alive = false);

}  // namespace lk::server
