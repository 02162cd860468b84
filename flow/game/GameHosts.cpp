#include "flow/game/GameHosts.h"

#include <memory>
#include <string>
#include <vector>

#include "flow/features/ExtraWordMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/screens/LevelPassHost.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/LevelScreenGameHost.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/panels/UIInfoConfig.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/level/LevelPlayHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"

namespace MainGame {
namespace {

GameProgressMgr& Progress() {
  return GameProgressMgr::S();
}
GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

class GameBoardHost : public UI::Board::BoardHost {
 public:
  Model::LevelProgress* LevelProgress() override { return Progress().LevelProgress().get(); }
  void SetLevelProgress(std::shared_ptr<Model::LevelProgress> progress) override {
    Progress().SetCurrentLevelProgress(std::move(progress));
  }
  void SetBoardCellValue(int32_t row, int32_t col, char16_t letter) override {
    Progress().SetBoardCellValue(row, col, letter);
  }
  int32_t CurrentLevelNum() override { return Progress().CurrentLevelNum(); }
  bool ReadyToClick() const override { return GameMgr::S().readyToClick; }
  void SetReadyToClick(bool value) override { GameMgr::S().readyToClick = value; }
  int32_t ThemeColor() const override { return FlowHost::Current().CurrentThemeColor(); }
  bool IsExtraWord(const std::string& word) const override {
    return ExtraWordMgr::S().IsExtraWord(word);
  }
};

// The level screen's game host with the game manager's part: the level state, the finish chain,
// going home, rewarded ads and the start of the next level after the tutorial. The screen's host
// is also the in-level controller's.
class GameLevelHost : public LevelScreenGameHost {
 public:
  bool levelFinish() const override { return GameMgr::S().levelFinish; }
  void set_levelFinish(bool value) override { GameMgr::S().levelFinish = value; }
  int32_t errorCount() const override { return GameMgr::S().errorCount; }
  void set_errorCount(int32_t value) override { GameMgr::S().errorCount = value; }
  void CheckLevelFinish() override { GameMgr::S().CheckLevelFinish(); }
  void CheckTestClassifyPlayer() override { GameMgr::S().CheckTestClassifyPlayer(); }
  void DoLevelFinish() override { GameMgr::S().DoLevelFinish(); }
  void ForceStartGame() override { GameMgr::S().ForceStartGame(); }
  bool IsInChallenge() const override { return GameMgr::S().isInChallenge; }
  bool IsInThemeLevel() const override { return GameMgr::S().isInThemeLevel; }
  bool IsOldLevelMode() const override { return GameMgr::S().isOldLevelMode; }
  bool IsFunctionLevelMode() const override { return GameMgr::S().isFunctionLevelMode; }

  Model::LevelProgress* Progress() override { return MainGame::Progress().LevelProgress().get(); }
  void RefreshProgressFindWords(const std::string& word) override {
    MainGame::Progress().RefreshProgressFindWords(word);
  }
  void RefreshProgressExtraWord(const std::string& word) override {
    MainGame::Progress().RefreshProgressExtraWord(word);
  }
  void RefreshProgressTipWords(const std::string& word) override {
    MainGame::Progress().RefreshProgressTipWords(word);
  }
  void RemoveProgressTipWords(const std::string& word) override {
    MainGame::Progress().RemoveProgressTipWords(word);
  }
  void RefreshProgressHintTiles(const std::string& word) override {
    MainGame::Progress().RefreshProgressHintTiles(word);
  }
  void SetSearchShowed() override { MainGame::Progress().SetSearchShowed(); }
  void SaveLevelProgress() override { MainGame::Progress().SaveLevelProgress(); }
  bool ShuffleBoardData(int32_t rows, int32_t cols) override {
    const auto progress = MainGame::Progress().LevelProgress();
    if (!progress) return false;
    const auto cells = [&progress] {
      return progress->board ? progress->board->board : std::vector<std::vector<char16_t>>{};
    };
    const auto before = cells();
    MainGame::Progress().ShuffleBoardData(rows, cols);
    return cells() != before;
  }
  bool IsExtraWordLoaded() const override { return ExtraWordMgr::allWords() != nullptr; }
  bool IsExtraWord(const std::string& word) const override {
    return ExtraWordMgr::S().IsExtraWord(word);
  }
  void AddExtra(const std::string& word) override { ExtraWordMgr::S().AddExtra(word); }

  void FinishNoviceLevel() override {
    Data().AddPlayCount(1);
    MainGame::Progress().NextLevelData();
    GameMgr::S().StartGameLevel();
  }
  void BackToHome() override { GameMgr::S().BackToHome(0); }
  int32_t CurBlockEffectId() const override { return Data().curBlockEffectId; }
  void ShowReward(const std::string& /*scene*/, std::function<void(bool)> done) override {
    GameMgr::S().ShowReward([done](const std::string&, bool rewarded) {
      if (done) done(rewarded);
    });
  }
};

// The level-complete screen's game manager part: Next and the rewarded ads.
class GameLevelPassHost : public LevelPassHost {
 public:
  void StartNextLevel() override { GameMgr::S().StartNextLevel(); }
  void ShowReward(std::function<void(bool rewarded)> done) override {
    GameMgr::S().ShowReward([done](const std::string&, bool rewarded) {
      if (done) done(rewarded);
    });
  }
};

}  // namespace

void InstallGameHosts() {
  // The level screen's class registers its panel entry on first use; the game opens it by name.
  TesselFramework::UIHashIDOf<MainGamePanel>();
  UI::Board::BoardHost::Install(std::make_shared<GameBoardHost>());
  LevelScreenHost::Install(std::make_shared<GameLevelHost>());
  LevelPassHost::Install(std::make_shared<GameLevelPassHost>());
}

void RemoveGameHosts() {
  UI::Board::BoardHost::Install(nullptr);
  LevelScreenHost::Install(nullptr);
  LevelPassHost::Install(nullptr);
}

}  // namespace MainGame
