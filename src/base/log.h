#pragma once

#include <functional>
#include <string_view>

namespace lk {

enum class LogLevel { Info, Warning, Error };

// Safe to call from any thread. An error is a fault of ours or of our content, and fails a playtest; trouble that
// the game is built to survive (a refused request, a damaged file) is a warning.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// Lines below this level are not printed. The default is Warning.
void SetLogLevel(LogLevel level);
// The listener hears every line, printed or not. Pass nullptr to remove it.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

}  // namespace lk
