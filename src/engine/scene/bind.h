#pragma once

#include <any>
#include <map>
#include <span>
#include <type_traits>
#include <vector>

#include "base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

// Registers a class and lists what its layout may bind, set and call:
//
//   BIND(UIPopupTemple, listParentTransform, listItemTemplePrefab, OnPrayButtonClicked);
//
//   Ref<T>, OptionalRef<T>   the element with that name="..."
//   std::vector<Ref<T>>      all elements with that name, in order
//   a value or a Template    the attribute of that name
//   a method                 a handler, as in tap="OnTabButton(2)"; SetFoo also serves the attribute foo
//   Event                    the attribute of that name, which names a handler
//
// A large class may have a BIND in each of its source files.
#define BIND(Name, ...) LK_BIND(Name, LK_JOIN(Binding, __COUNTER__), __VA_ARGS__)

#define LK_BIND(Name, Tag, ...)                                                 \
  namespace {                                                                   \
  struct Tag;                                                                   \
  }                                                                             \
  template <>                                                                   \
  bool Name::Describe<Tag>() {                                                  \
    using Self = Name;                                                          \
    StaticClass().create = []() -> ::lk::Object* { return ::lk::New<Self>(); }; \
    __VA_OPT__(LK_SCAN(LK_MEMBERS(__VA_ARGS__)))                                \
    return true;                                                                \
  }                                                                             \
  [[maybe_unused]] static const bool LK_JOIN(k, Tag) = Name::Describe<Tag>()

#define LK_MEMBERS(member, ...)                                            \
  StaticClass().Add(#member, ::lk::DescribeMember<Self, &Self::member>()); \
  __VA_OPT__(LK_MEMBERS_AGAIN LK_CALL(__VA_ARGS__))
#define LK_MEMBERS_AGAIN() LK_MEMBERS
#define LK_CALL ()
#define LK_SCAN(...) LK_SCAN16(LK_SCAN16(LK_SCAN16(LK_SCAN16(LK_SCAN16(LK_SCAN16(__VA_ARGS__))))))
#define LK_SCAN16(...) LK_SCAN4(LK_SCAN4(LK_SCAN4(LK_SCAN4(__VA_ARGS__))))
#define LK_SCAN4(...) LK_SCAN1(LK_SCAN1(LK_SCAN1(LK_SCAN1(__VA_ARGS__))))
#define LK_SCAN1(...) __VA_ARGS__
#define LK_JOIN(a, b) LK_JOIN_NOW(a, b)
#define LK_JOIN_NOW(a, b) a##b

namespace lk {

// Reading attribute text. Each throws when the text does not fit; "" gives the zero value.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);    // "x y", or one number for both
void ParseValue(std::string_view text, Vec3& value);    // "x y z"
void ParseValue(std::string_view text, Insets& value);  // "all", "x y" or "left top right bottom"
void ParseValue(std::string_view text, Color& value);   // a name from the styles, or an HTML colour
void ParseValue(std::string_view text, Sprite& value);
void ParseValue(std::string_view text, TemplateBase& value);
// Items are separated by commas; "UI/rank_{0..14}" counts.
std::vector<std::string> SplitList(std::string_view text);
// The place of `word` among the space-separated `names`.
int ParseChoice(std::string_view word, std::string_view names);
void DefineColor(std::string name, Color color);

// An enumeration is a number, or a word where `const char* ChoiceNames(Enum)` lists its members.
template <class T>
requires std::is_enum_v<T>
void ParseValue(std::string_view text, T& value) {
  int number = 0;
  if constexpr (requires { ChoiceNames(value); }) {
    number = ParseChoice(text, ChoiceNames(value));
  } else {
    ParseValue(text, number);
  }
  value = static_cast<T>(number);
}

template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  for (const std::string& item : SplitList(text)) ParseValue(item, values.emplace_back());
}

struct Member {
  enum class Kind { Value, Method, Reference, OptionalReference, ReferenceList, Event };
  using Parser = std::any (*)(std::string_view);

  Kind kind = Kind::Value;
  std::span<const Parser> parameters;
  void (*call)(Object& self, const std::any* arguments) = nullptr;
  ClassInfo& (*target)() = nullptr;
  void (*link)(Object& self, Object& target) = nullptr;
  Event& (*event)(Object& self) = nullptr;
};

class ClassInfo {
 public:
  static const ClassInfo* Named(std::string_view name);
  static std::vector<const ClassInfo*> All();

  bool DerivesFrom(const ClassInfo& other) const;
  void Add(const char* member_name, const Member& member) { members[member_name] = member; }
  // Looks through the base classes too.
  const Member* Find(std::string_view member_name) const;

  std::string name;
  const ClassInfo* parent = nullptr;
  Object* (*create)() = nullptr;
  std::map<std::string, Member, std::less<>> members;
};

template <class T>
Object* New() {
  if constexpr (std::is_default_constructible_v<T>) {
    return new T();
  } else {
    return nullptr;
  }
}

namespace binding {

// A view parameter is kept as a string.
template <class T>
using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

template <class T>
std::any Parse(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

template <class... T>
inline constexpr std::array<Member::Parser, sizeof...(T)> kParsers{&Parse<T>...};

template <class T>
struct Reference;
template <class T>
struct Reference<Ref<T>> {
  static constexpr auto kKind = Member::Kind::Reference;
  using Target = T;
};
template <class T>
struct Reference<OptionalRef<T>> {
  static constexpr auto kKind = Member::Kind::OptionalReference;
  using Target = T;
};
template <class T>
struct Reference<std::vector<Ref<T>>> {
  static constexpr auto kKind = Member::Kind::ReferenceList;
  using Target = T;
};

template <class Self, auto M, class C, class R, class... A>
Member Method(R (C::*)(A...)) {
  return {Member::Kind::Method, kParsers<Stored<A>...>, [](Object& self, [[maybe_unused]] const std::any* arguments) {
            [&]<size_t... I>(std::index_sequence<I...>) {
              std::invoke(M, static_cast<Self&>(self), *std::any_cast<Stored<A>>(arguments + I)...);
            }
            (std::index_sequence_for<A...>());
          }};
}
template <class Self, auto M, class C, class R, class... A>
Member Method(R (C::*)(A...) const) {
  return Method<Self, M>(static_cast<R (C::*)(A...)>(nullptr));
}

}  // namespace binding

template <class Self, auto M>
Member DescribeMember() {
  if constexpr (std::is_member_function_pointer_v<decltype(M)>) {
    return binding::Method<Self, M>(M);
  } else {
    using T = std::remove_reference_t<decltype(std::declval<Self&>().*M)>;
    if constexpr (requires { binding::Reference<T>::kKind; }) {
      return {.kind = binding::Reference<T>::kKind,
              .target = &binding::Reference<T>::Target::StaticClass,
              .link = [](Object& self, Object& target) {
                if constexpr (std::is_base_of_v<RefBase, T>) {
                  (static_cast<Self&>(self).*M).Reset(&target);
                } else {
                  (static_cast<Self&>(self).*M).emplace_back().Reset(&target);
                }
              }};
    } else if constexpr (std::is_same_v<T, Event>) {
      return {.kind = Member::Kind::Event, .event = [](Object& self) -> Event& { return static_cast<Self&>(self).*M; }};
    } else {
      return {Member::Kind::Value, binding::kParsers<T>,
              [](Object& self, const std::any* value) { static_cast<Self&>(self).*M = *std::any_cast<T>(value); }};
    }
  }
}

}  // namespace lk
