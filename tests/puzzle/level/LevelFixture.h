#pragma once
// The board fixture with a level controller on it: a GameBoard over the grid, a word list that
// records what the controller asks of it, and a level host that records sounds, haptics,
// toasts, daily-task reports and the finish chain.
//
//   Start({"CAT", "DOG"}, {"CAT.", "DOGS"});   // words, board picture
//   DragWord("CAT");                            // across the word's cells, as a player would
//   RunUntil([&] { return host->levelFinishCalls > 0; });
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Utf16.h"
#include "framework/logging/Log.h"
#include "puzzle/level/Combo.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/level/LevelPlayHost.h"
#include "puzzle/level/LevelViews.h"
#include "puzzle/level/MainGameButtonAnim.h"
#include "tests/fixtures/puzzle/LevelStandIns.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace puzzletest {

class FakeWordList : public engine::Behaviour, public UI::IWordListView {
 public:
  std::vector<std::string> lines;
  bool hasSlots = true;
  std::vector<std::string> shown;
  std::vector<std::string> lightning;  // "line:first-last"
  int canFindUpdates = 0;
  int shuffles = 0;

  std::optional<std::vector<LetterSlot>> GetFindWords(const std::string& word) override {
    if (!hasSlots) return std::nullopt;
    std::vector<LetterSlot> slots;
    for (size_t i = 0; i < base::Utf16Length(word); ++i) {
      slots.push_back({{100.0f + 60 * static_cast<float>(i), 1700, 0}, 48});
    }
    return slots;
  }
  void ShowFind(const std::string& word) override { shown.push_back(word); }
  void UpdateCanFind() override { ++canFindUpdates; }
  std::optional<engine::Vector3> WordLineCenter(const std::string&) override {
    return engine::Vector3{540, 1700, 0};
  }
  std::vector<std::string> WordLineWords() override { return lines; }
  // Reverses the lines: a fixed "random" order that a test can predict.
  void ShuffleWordLines() override {
    ++shuffles;
    std::reverse(lines.begin(), lines.end());
  }
  void DoLightningAnim(int32_t line, int32_t first, int32_t last) override {
    lightning.push_back(std::to_string(line) + ":" + std::to_string(first) + "-" +
                        std::to_string(last));
  }
};

class RecordingLevelHost : public UI::LevelPlayStandIn {
 public:
  bool ShuffleBoardData(int32_t rows, int32_t cols) override {
    ++shuffleRequests;
    if (shuffleResult) return *shuffleResult;
    return UI::LevelPlayStandIn::ShuffleBoardData(rows, cols);
  }
  std::string Localise(const std::string& key) const override {
    auto it = texts.find(key);
    return it != texts.end() ? it->second : key;
  }
  bool IsTestCombo() const override { return testCombo; }
  bool IsTestSearchFly() const override { return searchFly; }
  int32_t SplashToolTestGroup() const override { return splashGroup; }
  std::map<std::string, std::string> texts;
  std::optional<bool> shuffleResult;  // set: ShuffleBoardData answers this without a new board
  int shuffleRequests = 0;
  bool testCombo = false;
  bool searchFly = false;
  int32_t splashGroup = 0;
};

class LevelFixture : public BoardFixture {
 protected:
  LevelFixture() {
    // Every channel, so tests can read the game's log lines.
    TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::ALL);
    level = std::make_shared<RecordingLevelHost>();
    base::Service<UI::LevelPlayHost>::Wire(level);
    engine::GameObject* root = Make("Level", {1080, 1920});
    wordList = root->AddComponent<FakeWordList>();
    board = root->AddComponent<UI::GameBoard>();
    board->grid = grid;
    board->wordList = wordList;
    board->uiEffectRoot = root->transform();
  }
  ~LevelFixture() override {
    base::Service<UI::LevelPlayHost>::Wire(nullptr);
    TesselFramework::Log::set_CurLogFlag(m_LogFlags);
  }

  void Start(std::vector<std::string> words, const std::vector<std::string>& picture,
             int32_t levelNumber = 7) {
    wordList->lines = words;
    Load(picture, std::move(words));
    Progress().level = levelNumber;
    board->Init();
    Frame();
  }

  // The cells of the word's first placement on the board, in reading order.
  std::vector<CellPos> CellsOf(const std::string& word) {
    auto at = Progress().CheckWordSelectable(word);
    EXPECT_TRUE(at) << word << " is not on the board";
    std::vector<CellPos> cells;
    if (!at) return cells;
    const auto n = static_cast<int32_t>(base::Utf16Length(word));
    for (int32_t i = 0; i < n; ++i) {
      cells.push_back(UI::Board::GridHandler::GetHintTileRowCol(*at, i));
    }
    return cells;
  }
  void DragCells(const std::vector<CellPos>& cells) {
    if (cells.empty()) return;
    Drag(Cell(cells.front()[0], cells.front()[1]), Cell(cells.back()[0], cells.back()[1]));
  }
  void DragWord(const std::string& word) { DragCells(CellsOf(word)); }

  // Frames until the condition holds (at most `limit`); the frames it took.
  int RunUntil(const std::function<bool()>& done, int limit = 1200) {
    int n = 0;
    while (!done() && n < limit) {
      Frame();
      ++n;
    }
    return n;
  }
  // The word-found sequence waits a frame before the letters fly and the tiles go.
  void Settle() {
    Frames(2);
    RunUntil([&] { return grid->ready() && !board->textFlying(); });
    Frames(3);
  }

  // The sounds played, but the selection sounds of the drags.
  std::vector<std::string> JudgedSounds() const {
    std::vector<std::string> out;
    for (const auto& s : level->sounds)
      if (s.rfind("select_m", 0) != 0) out.push_back(s);
    return out;
  }

  TesselFramework::Log::LogFlag m_LogFlags = TesselFramework::Log::CurLogFlag();
  std::shared_ptr<RecordingLevelHost> level;
  FakeWordList* wordList = nullptr;
  UI::GameBoard* board = nullptr;
};

}  // namespace puzzletest
