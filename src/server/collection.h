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
// copy. A value that cannot be read as what is asked for is set aside, with a warning that names it, and is then
// missing: one damaged record must not lock a player out, nor break what lists it among others.
class Collection {
 public:
  Collection(Storage& storage, std::string name) : storage_(&storage), name_(std::move(name)) {}

  template <class T>
  std::optional<T> Find(std::string_view key) const {
    const auto text = Read(key);
    return text ? Decode<T>(key, *text) : std::nullopt;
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
    for (const auto& [key, text] : Texts()) {
      if (auto value = Decode<T>(key, text)) values.push_back(std::move(*value));
    }
    return values;
  }

  bool Has(std::string_view key) const { return Read(key).has_value(); }
  // The first key at or after `start`, else the first of all; none when the collection is empty.
  std::optional<std::string> KeyFrom(std::string_view start) const;
  void Erase(std::string_view key);
  void Clear();
  std::map<std::string, std::string> Texts() const;

 private:
  template <class T>
  std::optional<T> Decode(std::string_view key, const std::string& text) const {
    if constexpr (std::is_same_v<T, std::string>) {
      return text;
    } else {
      try {
        return FromJsonText<T>(text);
      } catch (const JsonError& error) {
        SetAside(key, text, error.what());
        return std::nullopt;
      }
    }
  }

  // Keeps the text under "damaged/" and the collection's name, where nothing reads it.
  void SetAside(std::string_view key, std::string_view text, std::string_view why) const;

  std::optional<std::string> Read(std::string_view key) const;
  void Write(std::string_view key, std::string_view text);

  Storage* storage_;
  std::string name_;
};

}  // namespace lk::server
