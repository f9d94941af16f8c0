#include "server/http_request.h"

#include <algorithm>

#include "base/strings.h"
#include "server/backend.h"

namespace lk::server {
namespace {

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

bool HasToken(std::string_view list, std::string_view token) {
  for (const std::string& item : Split(ToLower(list), ',')) {
    if (Trim(item) == token) return true;
  }
  return false;
}

}  // namespace

HttpRequest::Verdict HttpRequest::Add(std::string_view bytes) {
  if (verdict_ != Verdict::kIncomplete) return verdict_;
  received_.append(bytes);
  return Gather();
}

HttpRequest::Verdict HttpRequest::Next() {
  if (verdict_ != Verdict::kComplete) return verdict_;
  received_.erase(0, body_start_ + body_length_);
  if (received_.empty()) received_.shrink_to_fit();  // what waits idle for its next request holds no buffers
  body_ = std::string();
  line_start_ = scanned_ = header_start_ = body_start_ = body_length_ = 0;
  blank_lines_ = 0;
  status_ = 0;
  keep_alive_ = needs_host_ = false;
  verdict_ = Verdict::kIncomplete;
  return Gather();
}

HttpRequest::Verdict HttpRequest::Gather() {
  // Each line is judged as soon as it ends, so that a malformed one is refused before anything else arrives. Every byte
  // is looked at once, however the request is split, and all of them count toward the limit of the header.
  while (body_start_ == 0) {
    const size_t end = received_.find('\n', std::max(line_start_, scanned_));
    if (end == std::string::npos) {
      scanned_ = received_.size();
      return received_.size() > kMaxHeaderBytes ? verdict_ = Verdict::kTooLong : Verdict::kIncomplete;
    }
    if (end + 1 > kMaxHeaderBytes) return verdict_ = Verdict::kTooLong;
    // A bare line feed or carriage return ends a line for some readers and not for others, a proxy in front among them.
    if (end == line_start_ || received_[end - 1] != '\r') return Refuse(400);
    const std::string_view line = std::string_view(received_).substr(line_start_, end - 1 - line_start_);
    if (line.find('\r') != std::string_view::npos) return Refuse(400);
    if (header_start_ == 0) {
      if (line.empty()) {
        // More than a few come from no client that waits for an answer.
        if (++blank_lines_ > kMostBlankLines) return verdict_ = Verdict::kTooLong;
      } else {
        if (const Verdict verdict = ReadStart(line); verdict != Verdict::kIncomplete) return verdict;
        header_start_ = end + 1;
      }
    } else if (line.empty()) {
      body_start_ = end + 1;
      const std::string_view header = std::string_view(received_).substr(header_start_, line_start_ - header_start_);
      if (const Verdict verdict = ReadHeader(header); verdict != Verdict::kIncomplete) return verdict;
    }
    line_start_ = end + 1;
  }
  if (received_.size() < body_start_ + body_length_) return Verdict::kIncomplete;
  body_ = received_.substr(body_start_, body_length_);
  return verdict_ = Verdict::kComplete;
}

HttpRequest::Verdict HttpRequest::ReadStart(std::string_view line) {
  // An HTTP/0.9 request line has no version, and is refused here rather than waited on for a header.
  const std::vector<std::string> start = Split(line, ' ');
  if (start.size() != 3 || !IsToken(start[0]) || start[1].empty()) return Refuse(400);
  if (start[2] != "HTTP/1.1" && start[2] != "HTTP/1.0") return Refuse(start[2].starts_with("HTTP/") ? 505 : 400);
  const std::string_view target = start[1];
  if (start[0] != "POST" || target.substr(0, target.find('?')) != "/api") return Refuse(404);
  keep_alive_ = needs_host_ = start[2] == "HTTP/1.1";
  return Verdict::kIncomplete;
}

HttpRequest::Verdict HttpRequest::ReadHeader(std::string_view header) {
  std::optional<int64_t> length;
  bool unbounded = false;
  int hosts = 0;
  for (std::string_view rest = header; !rest.empty();) {
    const size_t end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 2);
    const size_t colon = line.find(':');
    // A folded or nameless line could be read two ways, and one of them by a proxy in front.
    if (colon == std::string::npos || !IsToken(line.substr(0, colon))) return Refuse(400);
    const std::string name = ToLower(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (name == "content-length") {
      const auto given = ParseInt64(value);
      if (!given || *given < 0 ||
          !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
          (length && *length != *given)) {
        return Refuse(400);
      }
      length = given;
    } else if (name == "host") {
      ++hosts;
    } else if (name == "transfer-encoding" || name == "content-encoding") {
      unbounded = true;
    } else if (name == "connection") {
      if (HasToken(value, "close")) keep_alive_ = false;
      if (HasToken(value, "keep-alive")) keep_alive_ = true;
    }
  }
  // A request with two hosts could go to either, and HTTP/1.1 names the one it is for.
  if (hosts > 1 || (hosts == 0 && needs_host_)) return Refuse(400);
  // Only a body of a declared length, sent as it is, can be bounded before it is read.
  if (unbounded || !length) return Refuse(411);
  if (*length > int64_t{Backend::kMaxRequestBytes}) return Refuse(413);
  body_length_ = static_cast<size_t>(*length);
  return Verdict::kIncomplete;
}

std::string HttpResponse(int status, std::string_view json, bool keep_alive) {
  std::string response = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
  if (!json.empty()) response += "Content-Type: application/json\r\n";
  response += "Content-Length: " + std::to_string(json.size()) + "\r\nConnection: ";
  response += keep_alive ? "keep-alive\r\n\r\n" : "close\r\n\r\n";
  response += json;
  return response;
}

}  // namespace lk::server
