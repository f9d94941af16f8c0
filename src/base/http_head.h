#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lk {

// The lines of an HTTP head, found in its bytes as they arrive: each byte is looked at once, however they are split.
// A line ends in CR LF. Any other control character, a bare CR or LF among them, makes the head malformed, since
// readers differ on what it means; the horizontal tab alone is allowed, as a blank. Bytes from 0x80 are taken as text.
class HttpLines {
 public:
  enum class Found {
    kLine,        // the next line, without its CR LF
    kIncomplete,  // more is to come
    kMalformed,
    kTooLong,  // the head passes its limit
  };
  struct Step {
    Found found;
    std::string_view line = {};
  };

  explicit HttpLines(size_t most_bytes) : most_bytes_(most_bytes) {}

  // `bytes` are all that has been received of the head, from its first byte; they only ever grow at their end.
  Step Next(std::string_view bytes);
  // Where the bytes after the last line found begin.
  size_t end() const { return line_start_; }

 private:
  size_t most_bytes_;
  size_t line_start_ = 0;
  size_t scanned_ = 0;  // how far the end of the next line has been looked for
};

// A token, as the name of a header or a method must be.
bool IsHttpToken(std::string_view text);

struct HttpField {
  std::string name;        // in lower case
  std::string_view value;  // without the blanks around it
};
// A line that HttpLines found, as "Name: value". Nothing when its name is not a token, as in a folded line or one with
// a blank before its colon, which readers take in different ways.
std::optional<HttpField> ReadHttpField(std::string_view line);

// Whether a comma-separated list, such as that of Connection, holds `token` in any letter case.
bool HttpListHas(std::string_view list, std::string_view token);

// A Content-Length: decimal digits alone, without a sign, a list or a blank, and within 64 bits.
std::optional<uint64_t> ReadContentLength(std::string_view value);

}  // namespace lk
