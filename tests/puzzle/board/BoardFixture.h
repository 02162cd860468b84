#pragma once
// A headless 1080 x 1920 screen with a grid handler of 960 x 900 near the bottom, a board host
// that records analytics, and boards drawn as pictures: one string a row, top row first, "." an
// empty cell.
//
//   Load({"CAT.",
//         "DOGS"});       // row 0 is "DOGS"
//   Drag(Cell(0, 0), Cell(0, 3));
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Utf16.h"
#include "engine/RectTransform.h"
#include "puzzle/board/BoardComponents.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/board/GridLetterTile.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/fixtures/puzzle/LevelStandIns.h"

namespace puzzletest {

using UI::Board::CellPos;
using UI::Board::GridHandler;
using UI::Board::GridLetterTile;

// Records the events and takes bonus words from a list.
class RecordingHost : public UI::Board::BoardStandIn {
 public:
  struct Event {
    std::string name;
    std::vector<EventParameter> parameters;
  };
  void ReportEvent(const std::string& name, const std::vector<EventParameter>& params) override {
    events.push_back({name, params});
  }
  bool IsExtraWord(const std::string& word) const override {
    for (const auto& w : bonusWords)
      if (w == word) return true;
    return false;
  }
  int32_t CurBlockSkinId() const override { return skinId; }
  bool IsStartPageNewAnim() const override { return newPage; }
  int32_t ThemeColor() const override { return themeColor; }
  bool IsTestTopicBlockSkin() const override { return topicSkin; }
  void PlaySound(const std::string& name) override { calls.push_back("sound " + name); }
  void OpenTopBarPanel() override { calls.push_back("top bar"); }
  std::vector<Event> events;
  std::vector<std::string> bonusWords;
  std::vector<std::string> calls;
  int32_t skinId = 0;
  int32_t themeColor = 1;
  bool newPage = true;
  bool topicSkin = false;
};

class BoardFixture : public uitest::UIFixture {
 protected:
  BoardFixture() {
    UI::Board::RegisterBoardTypes();
    host = std::make_shared<RecordingHost>();
    base::Service<UI::Board::BoardHost>::Wire(host);
    engine::GameObject* go = Make("Grid", {960, 900});
    go->rectTransform()->set_anchoredPosition({0, -400});
    grid = go->AddComponent<GridHandler>();
    grid->Initialize();
  }
  ~BoardFixture() override { base::Service<UI::Board::BoardHost>::Wire(nullptr); }

  static Model::Board::BoardData Board(const std::vector<std::string>& picture) {
    Model::Board::BoardData b;
    b.rows = static_cast<int32_t>(picture.size());
    b.cols = picture.empty() ? 0 : static_cast<int32_t>(picture[0].size());
    for (auto it = picture.rbegin(); it != picture.rend(); ++it) {
      auto& row = b.board.emplace_back();
      for (char ch : *it)
        row.push_back(ch == '.' ? u'\0' : static_cast<char16_t>(ch));
    }
    return b;
  }

  // A level with these words on this board, set up on the grid.
  void Load(const std::vector<std::string>& picture, std::vector<std::string> words = {}) {
    auto progress = std::make_shared<Model::LevelProgress>();
    progress->level = 7;
    progress->words = std::move(words);
    progress->board = Board(picture);
    host->SetLevelProgress(progress);
    grid->Setup();
    Frame();
  }

  Model::LevelProgress& Progress() { return *host->LevelProgress(); }

  // The cells as a picture (top row first), and the model's board the same way.
  std::vector<std::string> CellPicture() const {
    std::vector<std::string> out;
    const auto& rows = grid->GetGrid();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      std::string line;
      for (const auto& cell : *it)
        line.push_back(cell->isBlank ? '.' : static_cast<char>(cell->letter));
      out.push_back(line);
    }
    return out;
  }
  std::vector<std::string> ModelPicture() {
    std::vector<std::string> out;
    const auto& b = *Progress().board;
    for (auto it = b.board.rbegin(); it != b.board.rend(); ++it) {
      std::string line;
      for (char16_t ch : *it)
        line.push_back(ch == 0 ? '.' : static_cast<char>(ch));
      out.push_back(line);
    }
    return out;
  }

  // The screen centre of a cell's place (where its tile rests).
  engine::Vector2 Cell(int32_t row, int32_t col) const {
    engine::Vector2 local = grid->GetCellPosition(row, col);
    engine::Vector3 world = grid->gridContainer()->TransformPoint({local.x, local.y, 0});
    return {world.x, world.y};
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    grid->PointerDownAt(from);
    grid->DragAt(to);
    grid->PointerUpAt(to);
  }

  struct Selected {
    std::string word;
    std::vector<CellPos> cells;
    bool horizontal = false, forward = false;
  };
  // Catches what the grid hands over.
  void Listen() {
    grid->OnWordSelected = [this](const std::string& w, const std::vector<CellPos>& c, bool h,
                                  bool f) {
      selected.push_back({w, c, h, f});
    };
  }

  std::shared_ptr<RecordingHost> host;
  GridHandler* grid = nullptr;
  std::vector<Selected> selected;
};

}  // namespace puzzletest
