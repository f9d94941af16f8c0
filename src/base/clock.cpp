#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/format.h"
#include "base/strings.h"

namespace lk {
namespace {

std::atomic<bool> simulated = false;
std::atomic<double> simulatedNow = 0;
std::atomic<int> simulatedOffset = 0;

int UtcOffsetAt(double unixSeconds) {
  if (simulated) return simulatedOffset;
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

DateTime DateTime::FromUnix(double seconds) {
  const auto time = static_cast<std::time_t>(std::floor(seconds));
  std::tm t{};
  gmtime_r(&time, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

int64_t DateTime::ToUnix() const {
  std::tm t{Second, Minute, Hour, Day, Month - 1, Year - 1900};
  return timegm(&t);
}

std::string ToIsoTime(double unixSeconds) {
  const DateTime t = DateTime::FromUnix(unixSeconds);
  return Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}Z", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
}

std::optional<double> ParseIsoTime(std::string_view text) {
  if (text.ends_with('Z')) text.remove_suffix(1);
  const std::string terminated(text);
  std::tm t{};
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &t);
  if (!rest || (*rest && *rest != '.')) return std::nullopt;
  const auto fraction = *rest ? ParseDouble(rest) : 0.0;
  if (!fraction) return std::nullopt;
  return static_cast<double>(timegm(&t)) + *fraction;
}

double Clock::Now() {
  if (simulated) return simulatedNow;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds() { return UtcOffsetAt(Now()); }

double Clock::ToDeviceEpoch(double unixSeconds) { return unixSeconds + UtcOffsetAt(unixSeconds) - UtcOffsetAt(0); }

void Clock::Simulate(double unixSeconds, int utcOffsetSeconds) {
  simulatedNow = unixSeconds;
  simulatedOffset = utcOffsetSeconds;
  simulated = true;
}

void Clock::Advance(double seconds) { simulatedNow += seconds; }

void Clock::UseSystemTime() { simulated = false; }

}  // namespace lk
