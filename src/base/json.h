#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lk {

// A text is not JSON, or a value does not convert to the wanted type.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in order.
//
//   Json answer{{"gem", 5}, {"name", name}, {"ids", Json::Array({1, 2})}};
//   answer["error"] = false;
//   if (const Json* gem = answer.Find("gem")) total += gem->AsInt();
//   for (const auto& [key, value] : answer.Members()) ...
class Json {
 public:
  struct Member;
  enum class Type { Null, Bool, Integer, Real, String, Array, Object };

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(std::initializer_list<Member> members);
  template <class T>
  requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) Json(T value) : Json() {
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
      SetScalar(value);
    } else {
      SetScalar(static_cast<int64_t>(value));
    }
  }
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json) noexcept;
  ~Json();

  static Json Object();
  static Json Array(std::vector<Json> items = {});

  // Nothing when the text is not JSON or is nested deeper than kMaxDepth.
  static std::optional<Json> Parse(std::string_view text);
  static Json ParseOrThrow(std::string_view text);
  static constexpr size_t kMaxDepth = 64;
  // Compact text. Invalid UTF-8 is replaced, and numbers that are not finite are written as null.
  std::string Dump() const;

  Type GetType() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsInteger() const { return type_ == Type::Integer; }
  bool IsNumber() const { return type_ == Type::Integer || type_ == Type::Real; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  // Lenient conversions, which throw JsonError. Numbers also come from decimal text, and integers are rounded half
  // to even. Booleans also come from numbers and from "true" or "false" in any case.
  int AsInt() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  bool AsBool() const;
  // A string as it is, and any other value as its JSON text.
  std::string AsString() const;

  // Objects. Any other value has no members.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Null when the key is absent.
  const Json& operator[](std::string_view key) const;
  // Adds the key when it is absent; null becomes an object.
  Json& operator[](std::string_view key);
  void Erase(std::string_view key);
  const std::vector<Member>& Members() const { return members_; }

  // Arrays. Any other value has no items.
  const Json& At(size_t index) const;
  // Null becomes an array.
  Json& Add(Json item);
  const std::vector<Json>& Items() const { return items_; }
  std::vector<Json>& Items() { return items_; }
  const Json* begin() const { return items_.data(); }
  const Json* end() const { return items_.data() + items_.size(); }

  // The number of items or members.
  size_t Size() const;
  bool operator==(const Json& other) const;

 private:
  class Parser;
  void SetScalar(bool value);
  void SetScalar(int64_t value);
  void SetScalar(float value);
  void SetScalar(double value);
  void Become(Type container);
  void DumpTo(std::string& out) const;
  [[noreturn]] void ThrowNot(const char* wanted) const;

  Type type_ = Type::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;
};

struct JsonFormatter {
  static constexpr std::string_view INDENT_STRING = "    ";
  // An indented copy of a JSON text, for people to read.
  static std::string FormatJson(std::string_view str);
};

struct JsonExtensions {
  // Calls `action` on each element of `ie`, in order. What the argument's expression made lives until the walk ends,
  // so ForEach(Json::ParseOrThrow(text).Items(), ...) is safe where a range-for would read a destroyed value; it is
  // released when the walk ends, also when `action` throws, and the exception then goes on to the caller.
  template <class Sequence, class Action>
  static void ForEach(Sequence&& ie, Action&& action) {
    for (auto&& element : ie) action(element);
  }
};

}  // namespace lk
