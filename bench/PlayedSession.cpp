// A played session: the game as a new player meets it, headless, from the first start through N
// levels in a row (PLAYED_SESSION_LEVELS, 60 unless set). Each level is played to its end through
// the game's own flow (GameSessionRun.h): the words swiped one by one as LevelPlayRun.h swipes
// them, the level-complete screen with its rewards, then (every second level) its Next button as
// soon as it shows, else the way home the screen takes and the home screen's Play button, and the
// next board flying in. Every frame from the first one on is timed, loading frames and screen
// changes included.
//
// Counters: frameMedianMs, frameP99Ms and frameMaxMs over every frame of the session;
// levelStartMaxMs and levelStartMedianMs, over the levels, of the dearest frame from the request
// that opens the level screen until its board takes input; levels (levels won), frames,
// peakRssMB (the process's peak resident memory at the end) and rssLevel21MB (resident memory
// when level 21 starts). LEVELPLAY_CHECK_FRAMES=1 counts the frames whose pixels differ from a
// whole redraw (framesDiffering), as in the level benchmarks; the times then measure nothing.
#include "bench/GameSessionRun.h"

namespace {

using gamesession::LevelScreenOpen;

int LevelsToPlay() {
  const char* text = std::getenv("PLAYED_SESSION_LEVELS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 60;
}

void BM_PlayedSession(benchmark::State& state) {
  const int levels = LevelsToPlay();
  for (auto _ : state) {
    gamesession::Session session;
    std::string why;
    int won = 0;
    double rss21 = 0;
    for (int i = 0; i < 600 && !LevelScreenOpen(); ++i)
      session.Frame();
    for (int level = 1; level <= levels; ++level) {
      if (level == 21) rss21 = gamesession::ResidentMB();
      if (!session.PlayLevel(&why)) break;
      ++won;
      if (level < levels && !session.ToNextLevel(level % 2 == 0, &why)) break;
    }
    if (won < levels) {
      state.SkipWithError(("level " + std::to_string(won + 1) + ": " + why).c_str());
      return;
    }
    double total = 0;
    for (double ms : session.frameMs)
      total += ms;
    state.SetIterationTime(total / 1e3);
    state.counters["frameMedianMs"] = levelplay::Percentile(session.frameMs, 0.5);
    state.counters["frameP99Ms"] = levelplay::Percentile(session.frameMs, 0.99);
    state.counters["frameMaxMs"] = levelplay::Percentile(session.frameMs, 1.0);
    state.counters["levelStartMaxMs"] = levelplay::Percentile(session.levelStarts, 1.0);
    state.counters["levelStartMedianMs"] = levelplay::Percentile(session.levelStarts, 0.5);
    state.counters["frames"] = static_cast<double>(session.frameMs.size());
    state.counters["levels"] = won;
    state.counters["rssLevel21MB"] = rss21;
    state.counters["peakRssMB"] = gamesession::PeakResidentMB();
    if (const levelplay::CheckedDevice* checked = session.checked())
      state.counters["framesDiffering"] = checked->differing();
  }
}
BENCHMARK(BM_PlayedSession)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
