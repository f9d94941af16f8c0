/*
 * Keeps a JSON value as a type tag beside a slot for each kind of content, and writes, converts,
 * searches, compares and indents such values. Booleans share the integer slot, so the tag must be
 * known before a slot is read. Writing walks the tree recursively and appends to one string, and
 * lookups scan the members in a line. Adding a key or an item goes through Become first, which
 * settles the type, and conversions that fail end in ThrowNot.
 */
#include "base/json.h"

#include <cmath>

#include "base/format.h"
#include "base/rounding.h"
#include "base/strings.h"
#include "base/utf8.h"

namespace lk {
namespace {

void DumpString(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : Utf8::Repair(text)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00" + ToHex({&c, 1});
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace

Json::Json() = default;
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : type_(Type::String), text_(std::move(text)) {}
Json::Json(std::initializer_list<Member> members) : type_(Type::Object), members_(members) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is already a separate value, so json = json["a"] works: the copy is made before the
// old tree goes, which is released with `other`.
Json& Json::operator=(Json other) noexcept {
  type_ = other.type_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

void Json::SetScalar(bool value) {
  type_ = Type::Bool;
  integer_ = value;
}

void Json::SetScalar(int64_t value) {
  type_ = Type::Integer;
  integer_ = value;
}

// Going through the shortest text keeps 0.1f from being written as 0.10000000149.
void Json::SetScalar(float value) { SetScalar(ParseDouble(ToString(value)).value_or(value)); }

void Json::SetScalar(double value) {
  type_ = Type::Real;
  real_ = value;
}

Json Json::Object() {
  Json object;
  object.type_ = Type::Object;
  return object;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.type_ = Type::Array;
  array.items_ = std::move(items);
  return array;
}

Json Json::ParseOrThrow(std::string_view text) {
  auto parsed = Parse(text);
  if (!parsed) throw JsonError("the text is not JSON");
  return std::move(*parsed);
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  switch (type_) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += integer_ ? "true" : "false"; break;
    case Type::Integer: out += std::to_string(integer_); break;
    case Type::Real: out += std::isfinite(real_) ? ToString(real_) : "null"; break;
    case Type::String: DumpString(text_, out); break;
    case Type::Array:
      out += '[';
      for (const Json& item : items_) {
        // The address tells the first item, so commas stand only between items.
        if (&item != items_.data()) out += ',';
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Type::Object:
      out += '{';
      for (const Member& member : members_) {
        if (&member != members_.data()) out += ',';
        DumpString(member.key, out);
        out += ':';
        member.value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

// The value itself stays out of the message, which may be logged.
void Json::ThrowNot(const char* wanted) const {
  // Indexed by Type, so these must stay in the order of the enum.
  constexpr const char* kNames[] = {"null", "a boolean", "a number", "a number", "a text", "a list", "an object"};
  throw JsonError(Format("{0} does not convert to {1}", kNames[static_cast<int>(type_)], wanted));
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  // A value beyond 32 bits changes in the cast: 4294967297 turns into 1, differs and is refused.
  if (value != static_cast<int>(value)) ThrowNot("a 32-bit integer");
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (type_ == Type::Integer) return integer_;
  // The bound keeps the cast defined, since 2^63 does not fit in an int64_t; NaN fails the
  // comparison as well. Halves go to the even side, so 2.5 gives 2 and 3.5 gives 4.
  if (type_ == Type::Real && std::abs(real_) < 0x1p63) return static_cast<int64_t>(RoundHalfEven(real_));
  if (const auto parsed = ParseInt64(text_)) return *parsed;
  ThrowNot("an integer");
}

double Json::AsDouble() const {
  if (type_ == Type::Integer) return static_cast<double>(integer_);
  if (type_ == Type::Real) return real_;
  if (const auto parsed = ParseDouble(text_)) return *parsed;
  ThrowNot("a number");
}

bool Json::AsBool() const {
  if (type_ == Type::Bool || type_ == Type::Integer) return integer_ != 0;
  if (type_ == Type::Real) return real_ != 0;
  if (const auto parsed = ParseBool(text_)) return *parsed;
  ThrowNot("a boolean");
}

std::string Json::AsString() const { return IsString() ? text_ : Dump(); }

// Searches from the back, so that the last of a repeated key counts.
const Json* Json::Find(std::string_view key) const {
  // The test comes before the decrement, so i runs from size - 1 down to 0 and an empty list skips
  // the body.
  for (size_t i = members_.size(); i-- > 0;) {
    if (members_[i].key == key) return &members_[i].value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(static_cast<const Json*>(this)->Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  // One null serves all misses, so json["a"]["b"] on a const value reads as null when "a" is
  // absent.
  static const Json null;
  const Json* found = Find(key);
  return found ? *found : null;
}

Json& Json::operator[](std::string_view key) {
  Become(Type::Object);
  if (Json* found = Find(key)) return *found;
  // May move the members, so references and pointers from earlier lookups in this object do not
  // outlast a new key.
  members_.push_back({std::string(key), Json()});
  return members_.back().value;
}

void Json::Erase(std::string_view key) {
  // Removes repeated keys too; otherwise Find would turn up an earlier one once the last was gone.
  std::erase_if(members_, [&](const Member& member) { return member.key == key; });
}

const Json& Json::At(size_t index) const {
  if (index >= items_.size()) throw JsonError(Format("the list has no item {0}", index));
  return items_[index];
}

Json& Json::Add(Json item) {
  Become(Type::Array);
  return items_.emplace_back(std::move(item));
}

// Null turns into the container and a value of that type stays as it is. Others throw before
// anything has changed.
void Json::Become(Type container) {
  if (type_ != container && !IsNull()) ThrowNot(container == Type::Array ? "a list" : "an object");
  type_ = container;
}

// A list fills items_ and an object members_, so the sum serves both without a look at the type.
size_t Json::Size() const { return items_.size() + members_.size(); }

bool Json::operator==(const Json& other) const {
  // An integer and a real are equal when their values are, so 1 equals 1.0.
  if (type_ != other.type_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  if (members_.size() != other.members_.size()) return false;
  // Members are matched by key, so {"a":1,"b":2} equals {"b":2,"a":1}; the order of list items
  // does count.
  for (const auto& [key, value] : members_) {
    const Json* theirs = other.Find(key);
    if (!theirs || *theirs != value) return false;
  }
  return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ && items_ == other.items_;
}

// Works on characters alone, without parsing. Blanks outside strings are copied as well, so
// compact text, as Dump writes it, comes out evenly.
std::string JsonFormatter::FormatJson(std::string_view str) {
  std::string out;
  int depth = 0;
  bool quoted = false, escaped = false;
  const auto newline = [&] {
    out += '\n';
    for (int i = 0; i < depth; ++i) out += INDENT_STRING;
  };
  for (const char c : str) {
    // Must run before the next line, since it needs to know whether the previous character was an
    // escaping backslash. In "a\\" the second backslash is itself escaped, so the last quote still
    // closes the string.
    if (c == '"' && !escaped) quoted = !quoted;
    escaped = c == '\\' && !escaped;
    if (!quoted && (c == '}' || c == ']')) {
      // Dropped before the line break, so that the bracket lines up with the line that opened it.
      --depth;
      newline();
    }
    out += c;
    if (quoted) continue;
    if (c == '{' || c == '[') ++depth;
    if (c == '{' || c == '[' || c == ',') newline();
    if (c == ':') out += ' ';
  }
  return out;
}

}  // namespace lk
