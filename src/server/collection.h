#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace lk::server {

class Storage;

// Stored values by key: one player's data, or shared state such as guilds. A value is a text, a number, a boolean, a
// record or a list; texts are stored as they are and the rest as JSON. Nothing is cached, so what Get returns is a
// copy.
class Collection {
 public:
  Collection(Storage& storage, std::string name) : storage_(&storage), name_(std::move(name)) {}

  template <class T>
  std::optional<T> Find(std::string_view key) const {
    const auto text = Read(key);
    return text ? std::optional<T>(Decode<T>(*text)) : std::nullopt;
  }

  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    return Find<T>(key).value_or(std::move(fallback));
  }

  template <class T>
  void Set(std::string_view key, const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      Write(key, value);
    } else {
      Write(key, ToJsonText(value));
    }
  }

  // Reads the value or its default, lets `change` work on it, stores it and returns it.
  template <class T, class Change>
  T Edit(std::string_view key, Change change) {
    T value = Get<T>(key);
    change(value);
    Set(key, value);
    return value;
  }

  // Reads and erases.
  template <class T>
  std::optional<T> Take(std::string_view key) {
    auto value = Find<T>(key);
    Erase(key);
    return value;
  }

  // Every value, in the order of the keys.
  template <class T>
  std::vector<T> All() const {
    std::vector<T> values;
    for (const auto& [key, text] : Texts()) values.push_back(Decode<T>(text));
    return values;
  }

  bool Has(std::string_view key) const { return Read(key).has_value(); }
  void Erase(std::string_view key);
  void Clear();
  std::map<std::string, std::string> Texts() const;

 private:
  template <class T>
  static T Decode(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
      return text;
    } else {
      return FromJsonText<T>(text);
    }
  }

  std::optional<std::string> Read(std::string_view key) const;
  void Write(std::string_view key, std::string_view text);

  Storage* storage_;
  std::string name_;
};

}  // namespace lk::server
