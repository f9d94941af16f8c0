#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace lk::server {

// Ends a request and undoes all that it changed. A function's answer is then "error": true and `keys`.
struct Refusal : std::runtime_error {
  // `why` is for the log only.
  Refusal(std::string_view why, Json keys) : runtime_error(std::string(why)), keys(std::move(keys)) {}
  Json keys;
};

[[noreturn]] inline void Refuse(std::string_view why, Json keys = {}) { throw Refusal(why, std::move(keys)); }

inline void Require(bool condition, std::string_view why) {
  if (!condition) Refuse(why);
}

// As Require, but the reason is answered as "reasonOfError", for which the game must have a text.
inline void RequireOrTell(bool condition, std::string_view reason) {
  if (!condition) Refuse(reason, {{"reasonOfError", reason}});
}

}  // namespace lk::server
