#pragma once
// The random draws of the board generator. Every draw goes through these calls, so the
// generator behind them can be exchanged in one place.
#include <cstdint>
#include <random>

namespace Utility {

// A seedable source; the generator keeps one for the whole run and makes others on request.
using BoardRandomSource = std::mt19937;

BoardRandomSource MakeBoardRandom(int32_t seed);

// A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int32_t NextInt(BoardRandomSource& source, int32_t minInclusive, int32_t maxExclusive);

// The same range drawn from the program's global generator.
int32_t GlobalRange(int32_t minInclusive, int32_t maxExclusive);

}  // namespace Utility
