/*
 * Generates pseudo-random numbers that repeat exactly for a given seed. The seed is expanded into
 * four state words, NextBits advances them, and Below reduces its output to the bounded integers
 * behind both Range overloads and Value. A process-wide generator lives in a slot that SetGlobal
 * can swap.
 */
#include "base/Random.h"

#include <random>

namespace base {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// k must be 1 to 63; 0 would shift by the full 64 bits, which is undefined.
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

std::shared_ptr<Random>& GlobalSlot() {
  static std::shared_ptr<Random> slot = std::make_shared<Random>();
  return slot;
}

}  // namespace

Random::Random() : Random(EntropySeed()) {}

Random::Random(uint64_t seed) {
  // SplitMix64 advances seed by reference, so the words differ and cannot all be zero, a state
  // NextBits could never leave.
  for (uint64_t& word : state_)
    word = SplitMix64(seed);
}

// xoshiro256**: small, fast and identical everywhere, unlike the standard distributions.
uint64_t Random::NextBits() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

uint64_t Random::Below(uint64_t bound) {
  // Also avoids the modulo by zero below; no draw is consumed.
  if (bound <= 1) return 0;
  // Rejection from the top keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
  uint64_t bits;
  do {
    bits = NextBits();
  } while (bits >= limit);
  return bits % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since INT_MIN to INT_MAX spans 4294967295, too much for int.
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  float value = minInclusive + (maxInclusive - minInclusive) * Value();
  // Rounding can step just past an end.
  if (minInclusive <= maxInclusive) {
    if (value < minInclusive) value = minInclusive;
    if (value > maxInclusive) value = maxInclusive;
  }
  return value;
}

float Random::Value() {
  // 2^24 + 1 equally likely steps from 0 to 1, both included.
  constexpr uint64_t kSteps = 1ULL << 24;
  return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

double Random::NextDouble() {
  // The top 53 bits fit a double exactly, giving 0 up to 1 - 2^-53, never 1.
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

// The reference does not own the generator; after SetGlobal, the pointer it returns may be the
// last owner.
Random& Random::Global() {
  return *GlobalSlot();
}

std::shared_ptr<Random> Random::SetGlobal(std::shared_ptr<Random> random) {
  // Null installs a freshly seeded generator, so Global can always dereference the slot.
  if (!random) random = std::make_shared<Random>();
  std::shared_ptr<Random> previous = std::move(GlobalSlot());
  GlobalSlot() = std::move(random);
  return previous;
}

}  // namespace base
