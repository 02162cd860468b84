// A level made by the board generator (UI/Board/LevelPlayPreview) played headless word by word
// through the in-level controller. How the level is played and what the counters say:
// LevelPlayRun.h.
#include "bench/LevelPlayRun.h"

namespace {

void BM_LevelPlayGenerated(benchmark::State& state) {
  levelplay::PlayLevel(state, "UI/Board/LevelPlayPreview");
}
BENCHMARK(BM_LevelPlayGenerated)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
