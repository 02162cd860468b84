// The hidden temple's gem placement on its largest level (8 x 8, eight gems with a 4 x 4 and two
// 1 x 5 placed last), which runs on the main thread when the level is made. Each iteration places
// the level for 1,000 seeds in turn; "worstMs" is the slowest single placement seen, which the
// search's step bound keeps within a frame's budget (under 10 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>

#include "config/HiddenTempleTables.h"
#include "config/TableMgr.h"
#include "modes/hiddentemple/MatrixPlacer.h"

namespace {

std::map<int32_t, MainGame::MatrixInfo> LastLevelGems(int32_t* side) {
  auto levels = MainGame::TableMgr::GetDataConfig<MainGame::HiddenTempleLevelDataConfig>(true);
  auto gems = MainGame::TableMgr::GetDataConfig<MainGame::HiddenGemDataConfig>(true);
  const auto* row = levels->Get(4);
  *side = row->MatrixLength;
  std::map<int32_t, MainGame::MatrixInfo> out;
  for (size_t k = 0; k < row->gemIds.size(); ++k) {
    const auto* gem = gems->Get(row->gemIds[k]);
    out[static_cast<int32_t>(k)] = {.rows = gem->size[1], .cols = gem->size[0]};
  }
  return out;
}

void BM_LastLevelPlacementOver1000Seeds(benchmark::State& state) {
  int32_t side = 0;
  const auto gems = LastLevelGems(&side);
  double worstMs = 0;
  int64_t failures = 0;
  for (auto _ : state) {
    for (uint64_t seed = 0; seed < 1000; ++seed) {
      base::Random random(seed);
      const auto start = std::chrono::steady_clock::now();
      auto placed = MainGame::MatrixPlacer::InitLevel(side, gems, random);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      worstMs = std::max(worstMs, took.count());
      if (!placed) ++failures;
      benchmark::DoNotOptimize(placed);
    }
  }
  state.counters["worstMs"] = worstMs;
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_LastLevelPlacementOver1000Seeds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
