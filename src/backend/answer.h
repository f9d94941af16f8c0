#pragma once

#include <tuple>
#include <type_traits>

#include "base/record.h"

namespace lk {

// Named values from the backend: a result, title data, player data. Records and lists may be nested as they are or as
// JSON text, and are always read into a new value. One that does not convert throws, which fails the request.
class Answer {
 public:
  explicit Answer(Json object) : object_(std::move(object)) {}
  explicit Answer(const std::map<std::string, std::string>& data) : object_(ToJsonValue(data)) {}

  bool Has(std::string_view key) const { return !object_[key].IsNull(); }
  const Json& operator[](std::string_view key) const { return object_[key]; }

  template <class T>
  T Require(std::string_view key) const {
    try {
      if (!Has(key)) throw JsonError("it is missing");
      return FromJsonValue<T>(object_[key]);
    } catch (const JsonError& error) {
      throw JsonError(std::string(key) + ": " + error.what());
    }
  }

  template <class T>
  T Get(std::string_view key, T absent = {}) const {
    return Has(key) ? Require<T>(key) : absent;
  }

  // An absent key leaves the target as it is. Tells whether the key was there.
  template <class T>
  bool Read(std::string_view key, T& target) const {
    if (Has(key)) target = Require<T>(key);
    return Has(key);
  }

 private:
  Json object_;
};

// Reads an answer into copies of what it changes, and writes them all back only once the whole read has come through,
// so that an answer with a value that does not convert leaves the cache as it was. Gives what `read` gives.
//
//   ReadThenWrite(std::tie(UserTradeInfo, DailyTradeLimitLeft), [&](auto& trades, int& left) {
//     answer.Read("tradeDataList", trades);
//     answer.Read("dailyLimitLeft", left);
//   });
template <class... Targets, class Read>
auto ReadThenWrite(std::tuple<Targets&...> targets, Read read) {
  std::tuple<Targets...> copies = targets;
  if constexpr (std::is_void_v<std::invoke_result_t<Read&, Targets&...>>) {
    std::apply(read, copies);
    targets = std::move(copies);
  } else {
    auto result = std::apply(read, copies);
    targets = std::move(copies);
    return result;
  }
}

}  // namespace lk
