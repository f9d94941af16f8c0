#pragma once

#include <stdexcept>
#include <string>

namespace lk {

// Why the program cannot start, told to the player. The message is English; `text_key`, unless it is "", names the
// same in the text sheet, whose "{0}" stands for `place`.
class StartFailure : public std::runtime_error {
 public:
  explicit StartFailure(const std::string& message, std::string text_key = "", std::string place = "")
      : std::runtime_error(message), text_key(std::move(text_key)), place(std::move(place)) {}

  std::string text_key, place;
};

}  // namespace lk
