#include "server/http_request.h"

#include <algorithm>

#include "base/strings.h"
#include "server/backend.h"

namespace lk::server {
namespace {

constexpr std::string_view kEndOfHeader = "\r\n\r\n";

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 505: return "HTTP Version Not Supported";
    default: return "Error";
  }
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return c > ' ' && c < 0x7f && std::string_view("()<>@,;:\\\"/[]?={}").find(char(c)) == std::string_view::npos;
  });
}

}  // namespace

HttpRequest::Verdict HttpRequest::Add(std::string_view bytes) {
  if (verdict_ != Verdict::kIncomplete) return verdict_;
  if (received_.size() + bytes.size() > kMaxBytes) return verdict_ = Verdict::kTooLong;
  received_.append(bytes);
  if (body_start_ == 0) {
    const size_t end = received_.find(kEndOfHeader);
    if (end == std::string::npos) {
      return received_.size() > kMaxHeaderBytes ? verdict_ = Verdict::kTooLong : Verdict::kIncomplete;
    }
    if (end + kEndOfHeader.size() > kMaxHeaderBytes) return verdict_ = Verdict::kTooLong;
    body_start_ = end + kEndOfHeader.size();
    if (const Verdict verdict = ReadHeader(std::string_view(received_).substr(0, end));
        verdict != Verdict::kIncomplete) {
      return verdict;
    }
  }
  if (received_.size() < body_start_ + body_length_) return Verdict::kIncomplete;
  // Anything after the body would be a second request, and a connection carries one.
  body_ = received_.substr(body_start_, body_length_);
  received_.clear();
  received_.shrink_to_fit();
  return verdict_ = Verdict::kComplete;
}

HttpRequest::Verdict HttpRequest::ReadHeader(std::string_view header) {
  std::vector<std::string> lines = Split(header, '\n');
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  const std::vector<std::string> start = Split(lines[0], ' ');
  if (start.size() != 3 || !IsToken(start[0]) || start[1].empty()) return Refuse(400);
  if (start[2] != "HTTP/1.1" && start[2] != "HTTP/1.0") return Refuse(start[2].starts_with("HTTP/") ? 505 : 400);

  std::optional<int64_t> length;
  bool unbounded = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t colon = lines[i].find(':');
    // A folded or nameless line could be read two ways, and one of them by a proxy in front.
    if (colon == std::string::npos || !IsToken(std::string_view(lines[i]).substr(0, colon))) return Refuse(400);
    const std::string name = ToLower(std::string_view(lines[i]).substr(0, colon));
    const std::string_view value = Trim(std::string_view(lines[i]).substr(colon + 1));
    if (name == "content-length") {
      const auto given = ParseInt64(value);
      if (!given || *given < 0 ||
          !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
          (length && *length != *given)) {
        return Refuse(400);
      }
      length = given;
    } else if (name == "transfer-encoding" || name == "content-encoding") {
      unbounded = true;
    }
  }
  const std::string_view target = start[1];
  if (start[0] != "POST" || target.substr(0, target.find('?')) != "/api") return Refuse(404);
  // Only a body of a declared length, sent as it is, can be bounded before it is read.
  if (unbounded || !length) return Refuse(411);
  if (*length > int64_t{Backend::kMaxRequestBytes}) return Refuse(413);
  body_length_ = static_cast<size_t>(*length);
  return Verdict::kIncomplete;
}

std::string HttpResponse(int status, std::string_view json) {
  std::string response = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
  if (!json.empty()) response += "Content-Type: application/json\r\n";
  response += "Content-Length: " + std::to_string(json.size()) + "\r\nConnection: close\r\n\r\n";
  response += json;
  return response;
}

}  // namespace lk::server
