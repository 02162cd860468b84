// The in-level screen (UI/Panels/MainGamePanel) played headless word by word; its tutorial names
// the word to swipe next, so that word goes first. How the level is played and what the counters
// say: LevelPlayRun.h.
#include "bench/LevelPlayRun.h"

namespace {

void BM_LevelPlay(benchmark::State& state) {
  levelplay::PlayLevel(state, "UI/Panels/MainGamePanel");
}
BENCHMARK(BM_LevelPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
