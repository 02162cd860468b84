#pragma once
// A level played headless as a player plays it, for the frame cost of real play. The in-level
// screen is opened as the program opens it with --template (it plays its own level when none is
// in play; the generated-level preview plays a board made by the generator): once the board takes
// input, each word is swiped in turn with a drag across its tiles, queued on the engine's input
// the way a script's drag step queues it (press, 300 ms of moves, release), and frames run with
// the fixed 1/60 s step until the word's tiles have flown, the tiles above have dropped and the
// tweens have come to rest (see Swipe). Every frame of play is timed on the thread's CPU clock.
//
// Without rendering (PlayLevel's `render` false) the frames are the game's logic, layout and
// draw list alone.
//
// Counters: frameMedianMs and frameP99Ms (the frame CPU time's median and 99th percentile),
// frameMaxMs, frames, words (words found by the drags) and finished (1 when the level ended);
// with rendering, how the device drew them: framesSkipped (equal to the last), framesPartial
// (drawn only where they changed) and framesWhole. Loading frames are counted there too.
// The reported time is the sum of the frames' CPU times.
//
// With LEVELPLAY_CHECK_FRAMES=1 in the environment, every frame is also drawn whole on a second
// surface and compared with the one the device drew (partly, or not at all when skipped): the
// counter framesDiffering says how many were not the same to the bit. The times then include
// the check and measure nothing. Building the screen before the board
// first takes input is loading, not play, and is not counted. A level is played once per process:
// the screens keep tile pools and managers for the program's whole run, so each level has its
// own executable.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/StateDump.h"
#include "app/TemplateViewer.h"
#include "app/preview/Preview.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/SdlRenderDevice.h"
#include "engine/setup/EngineSetup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "home/HomeComponents.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "puzzle/board/BoardStateDump.h"
#include "puzzle/level/LevelComponents.h"
#include "puzzle/screen/LevelStateDump.h"
#include "puzzle/screen/ScreenComponents.h"

namespace levelplay {

using nlohmann::json;

constexpr double kStep = 1.0 / 60.0;
constexpr int kDragFrames = 18;  // 300 ms of moves at the fixed step, as the tests' drags take
// A word that cannot settle within this many frames is a fault of the level, not slow play.
constexpr int kSettleLimit = 1200;
constexpr int kEnterLimit = 1200;
constexpr int kIdleFrames = 120;

inline double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Point {
  float x, y;
};

// Where a word lies straight on the dumped board: the centres of its first and last tiles.
inline std::optional<std::pair<Point, Point>> FindDrag(const json& board, const std::string& word) {
  std::map<std::pair<int, int>, const json*> at;
  for (const json& c : board["cells"])
    at[{c["row"].get<int>(), c["col"].get<int>()}] = &c;
  auto centre = [](const json& c) {
    const json& r = c["rect"];
    return Point{r["x"].get<float>() + r["width"].get<float>() / 2,
                 r["y"].get<float>() + r["height"].get<float>() / 2};
  };
  const int directions[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const auto& [start, first] : at) {
    for (const auto& d : directions) {
      const json* last = nullptr;
      size_t i = 0;
      for (; i < word.size(); ++i) {
        auto it = at.find(
            {start.first + d[0] * static_cast<int>(i), start.second + d[1] * static_cast<int>(i)});
        if (it == at.end() || (*it->second)["letter"] != std::string(1, word[i])) break;
        last = it->second;
      }
      if (i == word.size() && last) return std::make_pair(centre(*first), centre(*last));
    }
  }
  return std::nullopt;
}

// The words of the level still to find, the one the tutorial names first.
inline std::vector<std::string> WordsLeft(const json& board) {
  std::vector<std::string> left;
  const json level = MainGame::DescribeLevel();
  if (level.is_object() && level.contains("tutorial") && level["tutorial"].is_object())
    left.push_back(level["tutorial"]["word"].get<std::string>());
  if (!board.contains("words")) return left;
  const json& found = board["findWords"];
  for (const json& w : board["words"]) {
    if (std::find(found.begin(), found.end(), w) == found.end())
      left.push_back(w.get<std::string>());
  }
  return left;
}

inline size_t FoundCount(const json& board) {
  return board.is_object() && board.contains("findWords") ? board["findWords"].size() : 0;
}

// The grid takes input once its tiles are laid and the level's words are known.
inline bool Ready(const json& board) {
  return board.is_object() && board["ready"].get<bool>() && !board["cells"].empty() &&
         board.contains("words") && !board["words"].empty();
}

inline bool LevelFinished() {
  const json play = UI::DescribeLevelPlay();
  return play.is_object() && play.contains("levelFinish") && play["levelFinish"].get<bool>();
}

// A device that draws each frame as the real one does and again whole on a fresh surface, and
// counts the frames whose pixels differ: the short cuts of partial and skipped frames must leave
// exactly the pixels of a whole redraw.
class CheckedDevice : public engine::RenderDevice {
 public:
  CheckedDevice(engine::SdlRenderDevice* device, int width, int height)
      : device_(device), reference_(engine::SdlRenderDevice::CreateOffscreen(width, height)) {}
  void Render(const engine::DrawList& list, engine::Color clearColor) override {
    device_->Render(list, clearColor);
    reference_->Invalidate();
    reference_->Render(list, clearColor);
    const SDL_Surface* a = device_->surface();
    const SDL_Surface* b = reference_->surface();
    for (int y = 0; y < a->h; ++y) {
      if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + static_cast<ptrdiff_t>(y) * a->pitch,
                      static_cast<const uint8_t*>(b->pixels) + static_cast<ptrdiff_t>(y) * b->pitch,
                      static_cast<size_t>(a->w) * 4) != 0) {
        ++differing_;
        std::fprintf(stderr, "frame %d differs from a whole redraw from row %d on\n", frame_, y);
        break;
      }
    }
    ++frame_;
  }
  bool SavePng(const std::string& path) override { return device_->SavePng(path); }
  int width() const override { return device_->width(); }
  int height() const override { return device_->height(); }
  int differing() const { return differing_; }

 private:
  engine::SdlRenderDevice* device_;
  std::unique_ptr<engine::SdlRenderDevice> reference_;
  int frame_ = 0, differing_ = 0;
};

// One headless run of the program on a template: engine, off-screen surface, manual clock.
class LevelRun {
 public:
  // `render` false plays without a render device: the frame's logic alone.
  explicit LevelRun(const std::string& templateName, bool render = true) {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("wordgame-bench-level-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir_);
    platform::Paths::SetDataDir(dataDir_);
    platform::Clock::SetManual(platform::Clock::NowUnixMs());
    engine::RegisterEngineTypes();
    // Every component type the program knows (the reward flights' among them), as it registers
    // them at start.
    MainGame::RegisterHomeTypes();
    device_ = engine::SdlRenderDevice::CreateOffscreen(1080, 1920);
    engine::Screen::SetSize(1080, 1920);
    engine_ = std::make_unique<engine::Engine>();
    const char* check = std::getenv("LEVELPLAY_CHECK_FRAMES");
    if (render && check && std::string(check) == "1") {
      checked_ = std::make_unique<CheckedDevice>(device_.get(), 1080, 1920);
      engine_->SetRenderDevice(checked_.get());
    } else if (render) {
      engine_->SetRenderDevice(device_.get());
    }
    std::string error;
    std::shared_ptr<engine::UITemplate> loaded = app::TemplateViewer::Check(templateName, &error);
    if (!loaded) {
      error_ = templateName + ": " + error;
      return;
    }
    app::WireLevelPreview();
    engine_->LoadScene(app::TemplateViewer::Register(*engine_, dump_, templateName, loaded));
  }
  ~LevelRun() {
    engine_->Quit();
    engine_.reset();
    engine::Text::set_defaultFont(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  const std::string& error() const { return error_; }

  // One frame; its CPU time is recorded when `timed`.
  void Frame(bool timed = true) {
    const double start = ThreadCpuMs();
    engine_->Step(kStep);
    if (timed) frameMs.push_back(ThreadCpuMs() - start);
  }

  // Frames until the board takes input, untimed; false when it never does.
  bool WaitForBoard() {
    for (int i = 0; i < kEnterLimit; ++i) {
      if (Ready(UI::Board::DescribeBoard())) return true;
      Frame(false);
    }
    return false;
  }

  // Swipes from `from` to `to`, then runs frames until the word has been taken and everything
  // it set moving has come to rest. Tweens that loop while the screen idles (the tutorial's
  // pointing hand) never end: those playing before the press are the screen at rest, and a
  // count that has held for kIdleFrames after the word was taken counts as rest as well.
  bool Swipe(Point from, Point to, size_t foundBefore) {
    const int idlePlaying = engine::Tweens::TotalPlaying();
    engine::Input::QueuePointerDown({from.x, from.y});
    Frame();
    for (int i = 1; i <= kDragFrames; ++i) {
      const float t = static_cast<float>(i) / kDragFrames;
      engine::Input::QueuePointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      Frame();
    }
    engine::Input::QueuePointerUp({to.x, to.y});
    Frame();
    int lastPlaying = -1, heldFor = 0;
    for (int i = 0; i < kSettleLimit; ++i) {
      const json board = UI::Board::DescribeBoard();
      const bool finished = LevelFinished();
      const bool taken = FoundCount(board) > foundBefore || finished;
      const int playing = engine::Tweens::TotalPlaying();
      heldFor = playing == lastPlaying ? heldFor + 1 : 0;
      lastPlaying = playing;
      const bool still = playing <= idlePlaying || heldFor >= kIdleFrames;
      if (taken && (Ready(board) || finished) && still) return true;
      Frame();
    }
    return false;
  }

  std::vector<double> frameMs;
  const engine::SdlRenderDevice* device() const { return device_.get(); }
  const CheckedDevice* checked() const { return checked_.get(); }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::SdlRenderDevice> device_;
  std::unique_ptr<CheckedDevice> checked_;
  std::unique_ptr<engine::Engine> engine_;
  app::StateDump dump_;
  std::string error_;
};

inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

// Plays the template's level once and reports the frame counters.
inline void PlayLevel(benchmark::State& state, const char* templateName, bool render = true) {
  std::vector<double> frames;
  int words = 0;
  bool finished = false;
  for (auto _ : state) {
    LevelRun run(templateName, render);
    if (!run.error().empty()) {
      state.SkipWithError(run.error().c_str());
      return;
    }
    if (!run.WaitForBoard()) {
      state.SkipWithError("the board never took input");
      return;
    }
    // Each swipe takes one word; a level has far fewer than this.
    for (int guard = 0; guard < 64 && !LevelFinished(); ++guard) {
      const json board = UI::Board::DescribeBoard();
      std::optional<std::pair<Point, Point>> drag;
      for (const std::string& word : WordsLeft(board)) {
        if ((drag = FindDrag(board, word))) break;
      }
      if (!drag) break;
      if (!run.Swipe(drag->first, drag->second, FoundCount(board))) {
        state.SkipWithError("a swiped word never came to rest");
        return;
      }
      ++words;
    }
    finished = LevelFinished();
    double total = 0;
    for (double ms : run.frameMs)
      total += ms;
    state.SetIterationTime(total / 1e3);
    frames.insert(frames.end(), run.frameMs.begin(), run.frameMs.end());
    if (const engine::SdlRenderDevice* device = run.device()) {
      state.counters["framesSkipped"] = static_cast<double>(device->framesSkipped());
      state.counters["framesPartial"] = static_cast<double>(device->framesPartial());
      state.counters["framesWhole"] =
          static_cast<double>(device->framesDrawn() - device->framesPartial());
    }
    if (const CheckedDevice* checked = run.checked())
      state.counters["framesDiffering"] = checked->differing();
  }
  state.counters["frameMedianMs"] = Percentile(frames, 0.5);
  state.counters["frameP99Ms"] = Percentile(frames, 0.99);
  state.counters["frameMaxMs"] = Percentile(frames, 1.0);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["words"] = words;
  state.counters["finished"] = finished ? 1 : 0;
}
}  // namespace levelplay
