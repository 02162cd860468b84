#pragma once
// The whole game run in the benchmark's process as the program runs it headless (engine,
// off-screen surface, manual clock, a fresh data folder), from a new player's first start, and
// played as a player plays it: words swiped across their tiles, buttons tapped once they can be
// tapped. Every frame is timed on the thread's CPU clock (frameMs), and the dearest frame of each
// level start, from the request that opens the level screen until its board takes input
// (levelStarts). The game keeps its managers for the process's whole run: one session a process.
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "app/GameScene.h"
#include "base/Random.h"
#include "bench/LevelPlayRun.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "home/HomePanel.h"
#include "home/HomeStateDump.h"
#include "platform/HttpClient.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/PanelStateDump.h"
#include "presentation/panels/UIInfoConfig.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/model/BoardRuns.h"
#include "puzzle/model/LevelProgress.h"
#include "puzzle/screen/LevelStateDump.h"

namespace gamesession {

using levelplay::json;
using levelplay::Point;

inline double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0;
}

inline double PeakResidentMB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

inline double WallMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Every active object of that name under the panel root, depth first: the panels in their
// sibling order, the top one last.
inline void FindAllActive(engine::Transform* t, const std::string& name,
                          std::vector<engine::GameObject*>* found) {
  engine::GameObject* go = t->gameObject();
  if (!go->activeInHierarchy() || go->IsDestroying()) return;
  if (go->name() == name) found->push_back(go);
  for (int i = 0; i < t->childCount(); ++i)
    FindAllActive(t->GetChild(i), name, found);
}

inline std::vector<engine::GameObject*> FindAllInPanels(const std::string& name) {
  std::vector<engine::GameObject*> found;
  engine::Engine* e = engine::Engine::Current();
  for (const auto& root : e->roots()) {
    if (root->name() != "UIRoot") continue;
    if (engine::Transform* panels = root->transform()->Find("PanelRoot"))
      FindAllActive(panels, name, &found);
  }
  return found;
}

// Whether the object sits in a dialog that is still popping in or out: a tap then is lost (the
// dialog ignores a close while it animates), so a player waits for it to settle.
inline bool InMovingDialog(engine::GameObject* go) {
  for (engine::Transform* t = go->transform(); t; t = t->parent()) {
    if (auto* dialog = t->gameObject()->GetComponent<TesselFramework::BaseDialogPanel>())
      return dialog->isAnim();
  }
  return false;
}

// A button that a player could tap now: on screen, interactable and settled; of several, the one
// on the top panel (a dialog's button over a screen's of the same name).
inline std::optional<Point> Tappable(const std::string& name) {
  const std::vector<engine::GameObject*> found = FindAllInPanels(name);
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    engine::GameObject* go = *it;
    auto* control = go->GetComponent<engine::Selectable>();
    if (control && !control->IsInteractable()) continue;
    if (InMovingDialog(go)) continue;
    const engine::RectTransform* rect = go->rectTransform();
    if (!rect) continue;
    const engine::Rect r = rect->worldRect();
    return Point{r.x + r.width / 2, r.y + r.height / 2};
  }
  return std::nullopt;
}

// Whether the words of `left` can all be found in some order, straight, the way the board changes
// as words go (BoardRuns), and if so the one to find first: a player who picks a word that
// strands the rest is stuck, so the session plans like a careful player.
inline bool Solvable(const Model::Board::BoardData& board, std::vector<std::string> left,
                     std::string* first) {
  if (left.empty()) return true;
  for (size_t i = 0; i < left.size(); ++i) {
    const std::u16string word(left[i].begin(), left[i].end());  // the levels' letters are ASCII
    for (const Utility::BoardRun& run : Utility::FindRuns(board, word)) {
      std::vector<std::string> rest = left;
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      std::string ignored;
      if (Solvable(Utility::RemoveRun(board, run), rest, &ignored)) {
        *first = left[i];
        return true;
      }
    }
  }
  return false;
}

// The word to find next on the level in play; empty when none leaves the level solvable.
inline std::string NextWord() {
  Model::LevelProgress* level = UI::Board::BoardHost::Current().LevelProgress();
  if (!level || !level->board) return {};
  std::string first;
  if (!Solvable(*level->board, level->GetNotFindWords(), &first)) return {};
  return first;
}

// The game manager's flag, set when the level's last word is found.
inline bool LevelWon() {
  return MainGame::GameMgr::S().levelFinish;
}

inline bool LevelScreenOpen() {
  return MainGame::GameScreens::IsOpen("MainGamePanel");
}

// The whole game in one process, as the program runs it headless: engine, off-screen surface,
// manual clock, a fresh data folder.
class Session {
 public:
  Session() {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("wordgame-bench-session-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    platform::Paths::SetDataDir(dataDir_);
    // The same session every run: a fixed start time and a fixed sequence of random draws.
    platform::Clock::SetManual(kStartMs);
    MainGame::RegisterHomeTypes();
    TesselFramework::UIHashIDOf<MainGame::HomePanel>();
    engine::RegisterEngineTypes();
    device_ = engine::SdlRenderDevice::CreateOffscreen(1080, 1920);
    engine::Screen::SetSize(1080, 1920);
    engine_ = std::make_unique<engine::Engine>();
    const char* check = std::getenv("LEVELPLAY_CHECK_FRAMES");
    if (check && std::string(check) == "1") {
      checked_ = std::make_unique<levelplay::CheckedDevice>(device_.get(), 1080, 1920);
      engine_->SetRenderDevice(checked_.get());
    } else {
      engine_->SetRenderDevice(device_.get());
    }
    previousRecorder_ = MainGame::GameScreens::SetRecorder([this](const std::string& action) {
      if (action == "open MainGamePanel") levelOpened_ = true;
    });
    engine_->LoadScene(app::GameScene::Register(*engine_, dump_));
  }
  ~Session() {
    MainGame::GameScreens::SetRecorder(std::move(previousRecorder_));
    Quit();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The quit sequence, as the program runs it at the end of a run: the quit listeners (the
  // save records' wait for the writer among them), the requests cancelled, then the scene torn
  // down. *listenersMs is the wall time of the first part.
  void Quit(double* listenersMs = nullptr) {
    if (!engine_) return;
    const double start = WallMs();
    engine_->Quit();
    if (listenersMs) *listenersMs = WallMs() - start;
    platform::HttpClient::S().Shutdown();
    engine_.reset();
  }

  const std::filesystem::path& dataDir() const { return dataDir_; }

  // The save files in the data folder now (temporary files of unfinished writes left out).
  size_t SavedRecords() const {
    size_t n = 0;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(dataDir_, ec), end; !ec && it != end;
         it.increment(ec)) {
      if (it->is_regular_file() &&
          it->path().filename().string().find(".tmp-") == std::string::npos &&
          it->path().parent_path().filename() == "cache")
        ++n;
    }
    return n;
  }

  void Frame() {
    levelOpened_ = false;
    const double start = levelplay::ThreadCpuMs();
    engine_->Step(levelplay::kStep);
    const double ms = levelplay::ThreadCpuMs() - start;
    frameMs.push_back(ms);
    if (levelOpened_) {
      // The level screen was asked for in this frame: the start runs until the board is ready.
      levelStarts.push_back(0);
      starting_ = true;
    }
    if (starting_) {
      levelStarts.back() = std::max(levelStarts.back(), ms);
      if (levelplay::Ready(UI::Board::DescribeBoard())) starting_ = false;
    }
  }

  void Tap(Point p) {
    engine::Input::QueuePointerDown({p.x, p.y});
    Frame();
    engine::Input::QueuePointerUp({p.x, p.y});
    Frame();
  }

  // Drags across the word's tiles as LevelPlayRun's Swipe does, then runs frames until the word
  // has been taken (or the level has ended and its screen gone).
  bool Swipe(Point from, Point to, size_t foundBefore) {
    engine::Input::QueuePointerDown({from.x, from.y});
    Frame();
    for (int i = 1; i <= levelplay::kDragFrames; ++i) {
      const float t = static_cast<float>(i) / levelplay::kDragFrames;
      engine::Input::QueuePointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      Frame();
    }
    engine::Input::QueuePointerUp({to.x, to.y});
    Frame();
    for (int i = 0; i < levelplay::kSettleLimit; ++i) {
      if (!LevelScreenOpen()) return true;
      if (DismissPrompts()) continue;
      const json board = UI::Board::DescribeBoard();
      if (LevelWon() || levelplay::FoundCount(board) > foundBefore) {
        if (levelplay::Ready(board) || LevelWon()) return true;
      }
      Frame();
    }
    return false;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      Frame();
  }

  void PressBack() {
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Frame();
  }

  // The rating prompt, the bees' guide and the cloud-save offer open after some levels: a player
  // passes them with the back key once they have settled. True when one was open.
  bool DismissPrompts() {
    constexpr std::string_view kPrompts[] = {"TopRatePanel", "BeeGuideDialogPanel",
                                             "FBSaveDataDialogPanel"};
    if (std::none_of(std::begin(kPrompts), std::end(kPrompts), MainGame::GameScreens::IsOpen))
      return false;
    Frames(60);
    PressBack();
    Frames(30);
    return true;
  }

  // A home guide lifts one control above a dim that takes every other tap (a new feature's
  // button): the player taps it, looks, and comes back with the back key. True when one showed.
  bool FollowHomeGuide() {
    const json home = MainGame::HomeStateJson();
    if (!home.is_object() || !home["guide"]["showing"].get<bool>()) return false;
    const std::string lifted = home["guide"]["lifted"].get<std::string>();
    if (auto at = lifted.empty() ? std::nullopt : Tappable(lifted)) Tap(*at);
    Frames(60);
    if (!MainGame::GameScreens::IsOpen("HomePanel") ||
        !MainGame::HomeStateJson()["guide"]["showing"].get<bool>())
      PressBack();
    Frames(60);
    return true;
  }

  // A booster's first-use guide holds the board until the player taps the booster it points at:
  // taps it, once a level, and lets its effect play.
  void FollowBoosterGuide() {
    const json level = MainGame::DescribeLevel();
    if (!level.is_object() || !level.contains("guide") || !level["guide"].is_string()) return;
    const std::string button = level["guide"].get<std::string>() + "Btn";
    std::optional<Point> at;
    for (int i = 0; i < 300 && !(at = Tappable(button)); ++i)
      Frame();
    if (!at) return;
    Tap(*at);
    for (int i = 0; i < 120; ++i)
      Frame();
  }

  // Plays the level on screen to its end; false (with the reason) when it cannot.
  bool PlayLevel(std::string* why) {
    for (int i = 0; i < levelplay::kEnterLimit && !levelplay::Ready(UI::Board::DescribeBoard());
         ++i)
      Frame();
    FollowBoosterGuide();
    for (int guard = 0; guard < 64; ++guard) {
      if (!LevelScreenOpen() || LevelWon()) return true;
      if (DismissPrompts()) continue;
      const json board = UI::Board::DescribeBoard();
      if (!levelplay::Ready(board)) {
        Frame();
        continue;
      }
      std::optional<std::pair<Point, Point>> drag;
      // The tutorial names its word; otherwise the planned one, else any that lies straight.
      std::vector<std::string> words = levelplay::WordsLeft(board);
      if (const std::string planned = NextWord(); !planned.empty())
        words.insert(words.begin() + (MainGame::DescribeLevel()["tutorial"].is_object() ? 1 : 0),
                     planned);
      for (const std::string& word : words) {
        if ((drag = levelplay::FindDrag(board, word))) break;
      }
      if (!drag) {
        *why = "no word of the level lies straight on its board: " + board["model"].dump() + " " +
               board["words"].dump() + " found " + board["findWords"].dump();
        return false;
      }
      if (!Swipe(drag->first, drag->second, levelplay::FoundCount(board))) {
        *why = "a swiped word never came to rest; open: " +
               TesselFramework::PanelStateDump::Panels()["open"].dump() +
               " level: " + MainGame::DescribeLevel().dump();
        return false;
      }
    }
    *why = "the level did not end";
    return false;
  }

  // From the end of a level to the next level's screen: with `next`, the level-complete screen's
  // Next once it shows; else (or when the screen goes home before) the home screen's Play button
  // once it takes taps. Whatever plays on the way is waited out the way a player waits for the
  // buttons.
  bool ToNextLevel(bool next, std::string* why) {
    constexpr int kLimit = 60 * 60;  // a minute of game time
    const size_t startsBefore = levelStarts.size();
    for (int i = 0; i < kLimit; ++i) {
      if (levelStarts.size() > startsBefore && LevelScreenOpen()) return true;
      if (i % 6 == 0) {
        // A reward shown on the way (a chest, a milestone) waits for its claim.
        if (auto claim = Tappable("+claimBtn")) {
          Tap(*claim);
          continue;
        }
        if (DismissPrompts()) continue;
        if (MainGame::GameScreens::IsOpen("HomePanel")) {
          if (FollowHomeGuide()) continue;
          if (auto play = Tappable("playBtn")) {
            Tap(*play);
            continue;
          }
        } else if (auto button = next ? Tappable("nextBtn") : std::nullopt) {
          Tap(*button);
          continue;
        }
      }
      Frame();
    }
    *why = "the next level never opened; open: " +
           TesselFramework::PanelStateDump::Panels()["open"].dump();
    return false;
  }

  std::vector<double> frameMs;
  std::vector<double> levelStarts;  // the dearest frame of each level start
  const levelplay::CheckedDevice* checked() const { return checked_.get(); }

 private:
  static constexpr int64_t kStartMs = 1'773'144'000'000;  // 2026-03-10 12:00 UTC
  base::ScopedGlobalRandom random_{std::make_shared<base::Random>(20260310)};
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::SdlRenderDevice> device_;
  std::unique_ptr<levelplay::CheckedDevice> checked_;
  std::unique_ptr<engine::Engine> engine_;
  app::StateDump dump_;
  MainGame::GameScreens::Recorder previousRecorder_;
  bool levelOpened_ = false, starting_ = false;
};

}  // namespace gamesession
