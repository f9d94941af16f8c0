/*
 * Sends log lines to stderr through spdlog and to one optional listener. The three logging
 * functions meet in Write, which holds the mutex of the single logger while it prints and calls
 * the listener; the setters take the same mutex.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace lk {
namespace {

struct Logger {
  Logger() { printer.set_pattern("%T.%e %^%l%$ %v"); }

  spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::recursive_mutex mutex;  // A listener may log.
  LogLevel level = LogLevel::Warning;
  std::function<void(LogLevel, std::string_view)> listener;
};

// Never destroyed, since destructors of other statics may log.
Logger& TheLogger() {
  static Logger& logger = *new Logger;
  return logger;
}

void Write(LogLevel level, spdlog::level::level_enum printedAs, std::string_view line) {
  Logger& logger = TheLogger();
  // Held during the listener's call too, so a slow listener holds up other threads that log, and
  // SetLogListener waits until no other thread is still inside the old one.
  const std::lock_guard lock(logger.mutex);
  if (level >= logger.level) logger.printer.log(printedAs, spdlog::string_view_t(line.data(), line.size()));
  if (logger.listener) logger.listener(level, line);
}

}  // namespace

void Log(std::string_view line) { Write(LogLevel::Info, spdlog::level::info, line); }
void LogWarning(std::string_view line) { Write(LogLevel::Warning, spdlog::level::warn, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, spdlog::level::err, line); }

void SetLogLevel(LogLevel level) {
  const std::lock_guard lock(TheLogger().mutex);
  TheLogger().level = level;
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  const std::lock_guard lock(TheLogger().mutex);
  TheLogger().listener = std::move(listener);
}

}  // namespace lk
