#pragma once
// The framework's own linear congruential generator, apart from the program's injectable one:
// seed <- seed * 214013 + 2531011 (wrapping in 32 bits). Every draw steps the shared seed first,
// also when it then answers the lower bound. Main thread only.
#include <cstdint>

namespace TesselFramework {

class RandomHelper {
 public:
  static constexpr float precisionFactor = 1.5259022e-05f;  // 1 / 65535

  // The shared seed; a new run starts from the clock.
  static int32_t seed();
  static void set_seed(int32_t value);

  // An integer in [min, max); min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  // The same with 64-bit range arithmetic (ranges wider than 2^31 are only partly reached).
  static int64_t Range(int64_t min, int64_t max);
  // A float in [min, max], both ends reachable; min when max <= min.
  static float Range(float min, float max);
  // What the plain forms would give from newSeed; the shared sequence is left untouched.
  static int32_t Range(int32_t min, int32_t max, int32_t newSeed);
  static float Range(float min, float max, int32_t newSeed);

  // One generator step from inputSeed; nothing is stored.
  static int32_t CalSeed(int32_t inputSeed);

 private:
  static int32_t& SeedState();
  static int32_t Step();
};

}  // namespace TesselFramework
