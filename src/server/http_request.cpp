#include "server/http_request.h"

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
  lines_ = HttpLines(kMaxHeaderBytes);
  header_start_ = body_start_ = body_length_ = 0;
  blank_lines_ = 0;
  status_ = 0;
  keep_alive_ = needs_host_ = false;
  verdict_ = Verdict::kIncomplete;
  return Gather();
}

HttpRequest::Verdict HttpRequest::Gather() {
  // Each line is judged as soon as it ends, so that a malformed one is refused before anything else arrives. All of
  // its bytes count toward the limit of the header.
  while (body_start_ == 0) {
    const auto [found, line] = lines_.Next(received_);
    if (found == HttpLines::Found::kIncomplete) return Verdict::kIncomplete;
    if (found == HttpLines::Found::kTooLong) return verdict_ = Verdict::kTooLong;
    // A bare line feed or carriage return ends a line for some readers and not for others, a proxy in front among
    // them, and a NUL ends the text for some. HTTP allows no other control character but the tab.
    if (found == HttpLines::Found::kMalformed) return Refuse(400);
    if (header_start_ == 0) {
      if (line.empty()) {
        // More than a few come from no client that waits for an answer.
        if (++blank_lines_ > kMostBlankLines) return verdict_ = Verdict::kTooLong;
      } else {
        if (const Verdict verdict = ReadStart(line); verdict != Verdict::kIncomplete) return verdict;
        header_start_ = lines_.end();
      }
    } else if (line.empty()) {
      const size_t header_end = static_cast<size_t>(line.data() - received_.data());
      body_start_ = lines_.end();
      const std::string_view header = std::string_view(received_).substr(header_start_, header_end - header_start_);
      if (const Verdict verdict = ReadHeader(header); verdict != Verdict::kIncomplete) return verdict;
    }
  }
  if (received_.size() < body_start_ + body_length_) return Verdict::kIncomplete;
  body_ = received_.substr(body_start_, body_length_);
  return verdict_ = Verdict::kComplete;
}

HttpRequest::Verdict HttpRequest::ReadStart(std::string_view line) {
  // An HTTP/0.9 request line has no version, and is refused here rather than waited on for a header.
  const std::vector<std::string> start = Split(line, ' ');
  if (start.size() != 3 || !IsHttpToken(start[0]) || start[1].empty() || Contains(start[1], "\t")) {
    return Refuse(400);
  }
  if (start[2] != "HTTP/1.1" && start[2] != "HTTP/1.0") return Refuse(start[2].starts_with("HTTP/") ? 505 : 400);
  const std::string_view target = start[1];
  if (start[0] != "POST" || target.substr(0, target.find('?')) != "/api") return Refuse(404);
  keep_alive_ = needs_host_ = start[2] == "HTTP/1.1";
  return Verdict::kIncomplete;
}

HttpRequest::Verdict HttpRequest::ReadHeader(std::string_view header) {
  std::optional<uint64_t> length;
  bool unbounded = false, closes = false;
  int hosts = 0;
  for (std::string_view rest = header; !rest.empty();) {
    const size_t end = rest.find("\r\n");
    const auto field = ReadHttpField(rest.substr(0, end));
    rest.remove_prefix(end + 2);
    // A folded or nameless line could be read two ways, and one of them by a proxy in front.
    if (!field) return Refuse(400);
    if (field->name == "content-length") {
      const auto given = ReadContentLength(field->value);
      if (!given || (length && *length != *given)) return Refuse(400);
      length = given;
    } else if (field->name == "host") {
      ++hosts;
    } else if (field->name == "transfer-encoding" || field->name == "content-encoding") {
      unbounded = true;
    } else if (field->name == "connection") {
      closes = closes || HttpListHas(field->value, "close");
      keep_alive_ = keep_alive_ || HttpListHas(field->value, "keep-alive");
    }
  }
  // A client that says "close" hangs up after this answer, whatever else it lists, in this header or another.
  if (closes) keep_alive_ = false;
  // A request with two hosts could go to either, and HTTP/1.1 names the one it is for.
  if (hosts > 1 || (hosts == 0 && needs_host_)) return Refuse(400);
  // Only a body of a declared length, sent as it is, can be bounded before it is read.
  if (unbounded || !length) return Refuse(411);
  if (*length > Backend::kMaxRequestBytes) return Refuse(413);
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
