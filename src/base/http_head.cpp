#include "base/http_head.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "base/strings.h"

namespace lk {
namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && byte != '\t') || byte == 0x7f;
}

// The optional blanks of HTTP are spaces and horizontal tabs, and no other white space.
std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Sixteen bytes, as one vector register holds them.
using Block = unsigned char __attribute__((vector_size(16)));

bool HoldsControl(const char* bytes) {
  Block block;
  std::memcpy(&block, bytes, sizeof block);
  const auto controls = ((block < 0x20) & (block != '\t')) | (block == 0x7f);
  uint64_t halves[2];
  std::memcpy(halves, &controls, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The first control character of `bytes` from `from`, or their size. A server reads heads as fast as a flood of them
// comes, so text is passed over a block at a time.
size_t FindControl(std::string_view bytes, size_t from) {
  while (from + sizeof(Block) <= bytes.size() && !HoldsControl(bytes.data() + from)) from += sizeof(Block);
  while (from < bytes.size() && !IsControl(bytes[from])) ++from;
  return from;
}

}  // namespace

HttpLines::Step HttpLines::Next(std::string_view bytes) {
  // A line ends at its first control character. Nothing past the limit is looked at.
  const size_t within = std::min(bytes.size(), most_bytes_);
  scanned_ = FindControl(bytes.substr(0, within), std::min(scanned_, within));
  if (scanned_ == within) return {bytes.size() > most_bytes_ ? Found::kTooLong : Found::kIncomplete};
  if (bytes[scanned_] != '\r') return {Found::kMalformed};
  if (scanned_ + 1 >= most_bytes_) return {Found::kTooLong};
  if (scanned_ + 1 == bytes.size()) return {Found::kIncomplete};  // the carriage return is looked at again
  if (bytes[scanned_ + 1] != '\n') return {Found::kMalformed};
  const std::string_view line = bytes.substr(line_start_, scanned_ - line_start_);
  line_start_ = scanned_ += 2;
  return {Found::kLine, line};
}

bool IsHttpToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return c > ' ' && c < 0x7f && std::string_view("()<>@,;:\\\"/[]?={}").find(char(c)) == std::string_view::npos;
  });
}

std::optional<HttpField> ReadHttpField(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == line.npos || !IsHttpToken(line.substr(0, colon))) return std::nullopt;
  return HttpField{ToLower(line.substr(0, colon)), TrimBlanks(line.substr(colon + 1))};
}

bool HttpListHas(std::string_view list, std::string_view token) {
  for (const std::string& item : Split(list, ',')) {
    if (EqualsIgnoreCase(TrimBlanks(item), token)) return true;
  }
  return false;
}

std::optional<uint64_t> ReadContentLength(std::string_view value) {
  // For an unsigned number, only digits are read: no sign, and no blank.
  uint64_t length = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return length;
}

}  // namespace lk
