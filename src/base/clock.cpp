/*
 * Gives the time and the zone's offset from the system, or from simulated values between Simulate
 * and UseSystemTime; Now and UtcOffsetAt make that choice for the rest.
 */
#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace lk {
namespace {

std::atomic<bool> simulated = false;
std::atomic<double> simulatedNow = 0;
std::atomic<int> simulatedOffset = 0, simulatedSummerTime = 0;

int UtcOffsetAt(double unixSeconds) {
  if (simulated) return simulatedOffset + (unixSeconds >= 365.0 * kSecondsPerDay ? simulatedSummerTime.load() : 0);
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

DateTime DateTime::FromUnix(double seconds) {
  // Rounded down, as a cast alone would turn -0.5 into 0 and so into 1970 instead of the last
  // second of 1969.
  const auto time = static_cast<std::time_t>(std::floor(seconds));
  std::tm t{};
  gmtime_r(&time, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

double Clock::Now() {
  if (simulated) return simulatedNow;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds() { return UtcOffsetAt(Now()); }

// With a simulated offset of 3600 and summer time of 3600, a moment in 2020 moves ahead by 7200 -
// 3600 = 3600 seconds.
double Clock::ToDeviceEpoch(double unixSeconds) { return unixSeconds + UtcOffsetAt(unixSeconds) - UtcOffsetAt(0); }

void Clock::Simulate(double unixSeconds, int utcOffsetSeconds, int summerTimeSeconds) {
  simulatedNow = unixSeconds;
  simulatedOffset = utcOffsetSeconds;
  simulatedSummerTime = summerTimeSeconds;
  // Set last, so that a thread that sees the flag also finds the three values in place.
  simulated = true;
}

void Clock::Advance(double seconds) { simulatedNow += seconds; }

void Clock::UseSystemTime() { simulated = false; }

}  // namespace lk
