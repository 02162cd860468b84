#pragma once
// The program's random numbers. Game code draws from `Random::Global()`, which tests replace
// (a fixed seed, or a subclass that scripts the draws); places that seed their own generator
// make a `Random(seed)`, which gives the same sequence on every machine.
//
//   int i = base::Random::Global().Range(0, count);     // 0 .. count - 1
//   float t = base::Random::Global().Range(1.0f, 2.0f);  // 1 .. 2, both ends included
//   base::ScopedGlobalRandom fixed(std::make_shared<base::Random>(7));  // in a test
//
// The global generator belongs to the main thread; a worker makes its own `Random`.
#include <cstdint>
#include <memory>
#include <utility>

namespace base {

class Random {
 public:
  // Seeded from the operating system's entropy.
  Random();
  // A fixed sequence for the seed.
  explicit Random(uint64_t seed);
  virtual ~Random() = default;
  Random(const Random&) = default;
  Random& operator=(const Random&) = default;

  // 64 uniform bits; every other draw is built on it unless a subclass overrides that draw.
  virtual uint64_t NextBits();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive], both ends included.
  virtual float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1], 1 included.
  virtual float Value();
  // Uniform in [0, 1), 1 excluded.
  virtual double NextDouble();

  // The same as Range(0, maxExclusive) and Range(minInclusive, maxExclusive).
  int Next(int maxExclusive) { return Range(0, maxExclusive); }
  int Next(int minInclusive, int maxExclusive) { return Range(minInclusive, maxExclusive); }

  // Uniform integer in [0, bound); 0 when bound is 0.
  uint64_t Below(uint64_t bound);

  // The generator that game code draws from.
  static Random& Global();
  // Installs a new global generator (none restores a fresh entropy-seeded one) and returns the
  // previous one. References taken from Global() before the call refer to the previous one.
  static std::shared_ptr<Random> SetGlobal(std::shared_ptr<Random> random);

 private:
  uint64_t state_[4];
};

// Installs a global generator for the lifetime of the object; for tests.
class ScopedGlobalRandom {
 public:
  explicit ScopedGlobalRandom(std::shared_ptr<Random> random)
      : previous_(Random::SetGlobal(std::move(random))) {}
  ~ScopedGlobalRandom() { Random::SetGlobal(std::move(previous_)); }
  ScopedGlobalRandom(const ScopedGlobalRandom&) = delete;
  ScopedGlobalRandom& operator=(const ScopedGlobalRandom&) = delete;

 private:
  std::shared_ptr<Random> previous_;
};

// Fisher-Yates from the end: n = size; while n > 1: j = Range(0, n); n = n - 1; swap items j
// and n. Every order is equally likely. Works on any random-access container.
template <class Container>
Container& Shuffle(Container& items, Random& random = Random::Global()) {
  using std::swap;
  auto n = static_cast<int>(items.size());
  while (n > 1) {
    int j = random.Range(0, n);
    --n;
    swap(items[static_cast<size_t>(j)], items[static_cast<size_t>(n)]);
  }
  return items;
}

}  // namespace base
