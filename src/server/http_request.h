#pragma once

#include <string>
#include <string_view>

namespace lk::server {

// Gathers one HTTP request to POST /api from the bytes of a connection, as they arrive.
class HttpRequest {
 public:
  // A connection may send this much in all, headers included; headers alone may take the first part of it.
  static constexpr size_t kMaxHeaderBytes = 16 * 1024;
  static constexpr size_t kMaxBytes = 80 * 1024;

  enum class Verdict {
    kIncomplete,  // more is to come
    kComplete,    // body() holds the request
    kRefused,     // answer with status() and hang up
    kTooLong,     // hang up without a word
  };

  Verdict Add(std::string_view bytes);
  const std::string& body() const { return body_; }
  int status() const { return status_; }

 private:
  Verdict ReadHeader(std::string_view header);
  Verdict Refuse(int status) {
    status_ = status;
    return verdict_ = Verdict::kRefused;
  }

  std::string received_;
  std::string body_;
  size_t body_start_ = 0, body_length_ = 0;
  int status_ = 0;
  Verdict verdict_ = Verdict::kIncomplete;
};

// The whole answer, with a status line and the headers that end the connection after it.
std::string HttpResponse(int status, std::string_view json = "");

}  // namespace lk::server
