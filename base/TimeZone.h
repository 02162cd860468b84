#pragma once
// The local time zone that DateTime converts through.
//
// By default it is the C library's zone, which follows the TZ environment variable (an Olson
// name such as "Europe/Berlin" or a POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3") with its
// full history. TZ is read when the zone object is made: after changing TZ, install a fresh
// one with `TimeZone::SetLocal(TimeZone::FromEnvironment())`. Tests may install a fixed
// offset instead.
#include <cstdint>
#include <memory>

#include "base/TimeSpan.h"

namespace base {

class TimeZone {
 public:
  virtual ~TimeZone() = default;

  // The offset from UTC in force at a UTC moment, given as ticks since 0001-01-01 00:00 UTC.
  virtual TimeSpan GetUtcOffsetFromUtc(int64_t utcTicks) const = 0;
  // The offset for a local wall-clock time. A time that occurs twice (clocks set back) or not
  // at all (clocks set forward) takes the smaller of the offsets around it, which is standard
  // time at the usual summer-time changes.
  virtual TimeSpan GetUtcOffsetFromLocal(int64_t localTicks) const;

  // The zone that DateTime uses.
  static std::shared_ptr<const TimeZone> Local();
  // Installs the zone that DateTime uses; none installs FromEnvironment(). Returns the previous.
  static std::shared_ptr<const TimeZone> SetLocal(std::shared_ptr<const TimeZone> zone);
  // The C library's zone as TZ says now (read again on every call of this function).
  static std::shared_ptr<const TimeZone> FromEnvironment();
  // A zone that is always `offset` ahead of UTC.
  static std::shared_ptr<const TimeZone> Fixed(TimeSpan offset);
};

}  // namespace base
