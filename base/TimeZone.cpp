#include "base/TimeZone.h"

#include <time.h>

#include <mutex>

namespace base {
namespace {

constexpr int64_t kUnixEpochTicks = 621355968000000000;

class EnvironmentZone final : public TimeZone {
 public:
  EnvironmentZone() { tzset(); }
  TimeSpan GetUtcOffsetFromUtc(int64_t utcTicks) const override {
    // Floor to whole seconds so that moments before 1970 land in the right second.
    int64_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
    if ((utcTicks - kUnixEpochTicks) % TimeSpan::TicksPerSecond < 0) --seconds;
    time_t t = static_cast<time_t>(seconds);
    struct tm local {};
    if (localtime_r(&t, &local) == nullptr) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
  }
};

class FixedZone final : public TimeZone {
 public:
  explicit FixedZone(TimeSpan offset) : offset_(offset) {}
  TimeSpan GetUtcOffsetFromUtc(int64_t) const override { return offset_; }
  TimeSpan GetUtcOffsetFromLocal(int64_t) const override { return offset_; }

 private:
  TimeSpan offset_;
};

std::mutex& ZoneMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const TimeZone>& ZoneSlot() {
  static std::shared_ptr<const TimeZone> zone = TimeZone::FromEnvironment();
  return zone;
}

}  // namespace

TimeSpan TimeZone::GetUtcOffsetFromLocal(int64_t localTicks) const {
  // The offsets a day before and after cover every real transition; keep those that map the
  // local time back to itself.
  const TimeSpan before = GetUtcOffsetFromUtc(localTicks - TimeSpan::TicksPerDay);
  const TimeSpan after = GetUtcOffsetFromUtc(localTicks + TimeSpan::TicksPerDay);
  // The usual case, no transition near: both fit or neither does, and the answer is the same.
  if (before == after) return before;
  const bool beforeFits = GetUtcOffsetFromUtc(localTicks - before.Ticks()) == before;
  const bool afterFits = GetUtcOffsetFromUtc(localTicks - after.Ticks()) == after;
  if (beforeFits && !afterFits) return before;
  if (afterFits && !beforeFits) return after;
  return before < after ? before : after;
}

std::shared_ptr<const TimeZone> TimeZone::Local() {
  std::lock_guard lock(ZoneMutex());
  return ZoneSlot();
}

std::shared_ptr<const TimeZone> TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
  if (!zone) zone = FromEnvironment();
  std::lock_guard lock(ZoneMutex());
  std::shared_ptr<const TimeZone> previous = std::move(ZoneSlot());
  ZoneSlot() = std::move(zone);
  return previous;
}

std::shared_ptr<const TimeZone> TimeZone::FromEnvironment() {
  return std::make_shared<EnvironmentZone>();
}

std::shared_ptr<const TimeZone> TimeZone::Fixed(TimeSpan offset) {
  return std::make_shared<FixedZone>(offset);
}

}  // namespace base
