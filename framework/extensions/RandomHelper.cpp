#include "framework/extensions/RandomHelper.h"

#include "platform/Clock.h"

namespace TesselFramework {

namespace {

// 100-ns ticks from 0001-01-01 to the Unix epoch.
constexpr int64_t kEpochTicks = 621355968000000000LL;

// The low 32 bits of the local clock's tick count, so every run starts elsewhere.
int32_t InitialSeed() {
  const int64_t nowMs = platform::Clock::NowUnixMs();
  const int64_t ticks = kEpochTicks + (nowMs + platform::Clock::LocalOffsetMs(nowMs)) * 10000;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ticks)));
}

}  // namespace

int32_t& RandomHelper::SeedState() {
  static int32_t state = InitialSeed();
  return state;
}

int32_t RandomHelper::seed() {
  return SeedState();
}
void RandomHelper::set_seed(int32_t value) {
  SeedState() = value;
}

int32_t RandomHelper::CalSeed(int32_t inputSeed) {
  return static_cast<int32_t>(static_cast<uint32_t>(inputSeed) * 214013u + 2531011u);
}

int32_t RandomHelper::Step() {
  int32_t& state = SeedState();
  state = CalSeed(state);
  return state;
}

int32_t RandomHelper::Range(int32_t min, int32_t max) {
  const int32_t s = Step();
  // The width in 64 bits, so that wide ranges are not mistaken for empty ones.
  const int64_t width = static_cast<int64_t>(max) - min;
  if (width <= 0) return min;
  // The arithmetic shift copies the sign into the top bits, so v is never negative.
  const int32_t v = s ^ (s >> 15);
  return static_cast<int32_t>(min + v % width);
}

int64_t RandomHelper::Range(int64_t min, int64_t max) {
  const int32_t s = Step();
  if (max <= min) return min;
  const uint64_t width = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  const auto v = static_cast<uint64_t>(static_cast<int64_t>(s ^ (s >> 15)));
  return static_cast<int64_t>(static_cast<uint64_t>(min) + v % width);
}

float RandomHelper::Range(float min, float max) {
  const int32_t s = Step();
  if (!(max > min)) return min;
  const uint32_t u = static_cast<uint32_t>(s) >> 16;
  return min + (max - min) * (precisionFactor * static_cast<float>(u));
}

int32_t RandomHelper::Range(int32_t min, int32_t max, int32_t newSeed) {
  const int32_t saved = seed();
  set_seed(newSeed);
  const int32_t result = Range(min, max);
  set_seed(saved);
  return result;
}

float RandomHelper::Range(float min, float max, int32_t newSeed) {
  const int32_t saved = seed();
  set_seed(newSeed);
  const float result = Range(min, max);
  set_seed(saved);
  return result;
}

}  // namespace TesselFramework
