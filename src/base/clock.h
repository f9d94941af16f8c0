#pragma once

#include <cstdint>

#include "base/time_span.h"

namespace lk {

// A moment on the calendar. Moments are otherwise kept as Unix seconds.
struct DateTime {
  int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
  int DayOfWeek = 4;  // 0 is Sunday.

  static DateTime FromUnix(double seconds);
};

// The one wall clock of the process, safe to use from any thread.
namespace Clock {

// Unix seconds.
double Now();
inline int64_t NowSeconds() { return static_cast<int64_t>(Now()); }
// Local time minus UTC.
int UtcOffsetSeconds();
inline DateTime UtcNow() { return DateTime::FromUnix(Now()); }

// The stamps that the game keeps on the device count from 1970-01-01 taken to local time. They differ from Unix seconds
// by as much as the zone's offset has changed since then, summer time included.
double ToDeviceEpoch(double unixSeconds);
inline double EpochSeconds() { return ToDeviceEpoch(Now()); }
inline int DayNumber() { return static_cast<int>(EpochSeconds() / kSecondsPerDay); }
// The day as the backend counts it, from midnight UTC.
inline int UtcDayNumber() { return static_cast<int>(Now() / kSecondsPerDay); }

// From here on time stands still, except for Advance. The simulated zone is `summerTimeSeconds` further ahead of UTC
// after 1970 than it was in it.
void Simulate(double unixSeconds, int utcOffsetSeconds = 0, int summerTimeSeconds = 0);
// Moves simulated time; does nothing to the system's.
void Advance(double seconds);
void UseSystemTime();

}  // namespace Clock
}  // namespace lk
