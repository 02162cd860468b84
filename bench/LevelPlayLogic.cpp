// The in-level screen played headless as BM_LevelPlay plays it, without a render device: what a
// frame of play costs before any pixel is drawn (the game's logic, tweens, layout and the draw
// list). How the level is played and what the counters say: LevelPlayRun.h.
#include "bench/LevelPlayRun.h"

namespace {

void BM_LevelPlayLogic(benchmark::State& state) {
  levelplay::PlayLevel(state, "UI/Panels/MainGamePanel", false);
}
BENCHMARK(BM_LevelPlayLogic)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
