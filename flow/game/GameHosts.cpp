/*
 * Connects the puzzle board and the level screen to the running game. The board's adapter keeps no
 * state of its own: it looks up the progress, game, flow or bonus-word object anew on each call,
 * so it follows a change of level or mode without being installed again.
 */
#include "flow/game/GameHosts.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/features/ExtraWordMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/game/LevelScreenGameHost.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/FlowHost.h"
#include "presentation/panels/UIInfoConfig.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"

namespace MainGame {
namespace {

GameProgressMgr& Progress() {
  return GameProgressMgr::S();
}

class GameBoardHost : public UI::Board::BoardHost {
 public:
  // Lends a bare pointer with no share in ownership, so don't keep it past a change of progress;
  // null when the manager has none.
  Model::LevelProgress* LevelProgress() override { return Progress().LevelProgress().get(); }
  void SetLevelProgress(std::shared_ptr<Model::LevelProgress> progress) override {
    Progress().SetCurrentLevelProgress(std::move(progress));
  }
  void SetBoardCellValue(int32_t row, int32_t col, char16_t letter) override {
    Progress().SetBoardCellValue(row, col, letter);
  }
  int32_t CurrentLevelNum() override { return Progress().CurrentLevelNum(); }
  // The game manager's own flag, false at first, so a change made elsewhere counts here at once.
  bool ReadyToClick() const override { return GameMgr::S().readyToClick; }
  void SetReadyToClick(bool value) override { GameMgr::S().readyToClick = value; }
  int32_t ThemeColor() const override { return FlowHost::Current().CurrentThemeColor(); }
  bool IsExtraWord(const std::string& word) const override {
    return ExtraWordMgr::S().IsExtraWord(word);
  }
};

}  // namespace

void InstallGameHosts() {
  // The level screen's class registers its panel entry on first use; the game opens it by name.
  TesselFramework::UIHashIDOf<MainGamePanel>();
  UI::Board::BoardHost::Install(std::make_shared<GameBoardHost>());
  LevelScreenHost::Install(std::make_shared<LevelScreenGameHost>());
}

// Takes back both hosts; the panel registration is not undone here.
void RemoveGameHosts() {
  UI::Board::BoardHost::Install(nullptr);
  LevelScreenHost::Install(nullptr);
}

}  // namespace MainGame
