#include "flow/game/GameHosts.h"

#include <memory>
#include <string>
#include <vector>

#include "flow/features/ExtraWordMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/FlowHost.h"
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

class GameLevelPlayHost : public UI::LevelPlayHost {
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

  Model::LevelProgress* Progress() override { return MainGame::Progress().LevelProgress().get(); }
  int32_t CurrentLevelNum() override { return MainGame::Progress().CurrentLevelNum(); }
  bool IsUnLockLevel() const override { return MainGame::Progress().IsUnLockLevel(); }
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
  std::string Localise(const std::string& key) const override {
    return FlowHost::Current().Localise(key);
  }
};

class GameLevelScreenHost : public LevelScreenHost {
 public:
  int32_t PlayCount() const override { return Data().playCount; }
  int32_t Coins() const override { return PropMgr::S().GetPropCount(PropEnum::Coin); }
  void RefreshCoins(int32_t delta) override { GameMgr::S().RefreshCoins(delta); }
  int32_t PropCount(int32_t prop) const override { return PropMgr::S().GetPropCount(prop); }
  void AddProp(int32_t prop, int32_t count) override {
    PropMgr::S().AddProp(PropItem(static_cast<PropEnum>(prop), count), true);
  }
  bool LevelFinish() const override { return GameMgr::S().levelFinish; }
  bool IsInChallenge() const override { return GameMgr::S().isInChallenge; }
  bool IsInThemeLevel() const override { return GameMgr::S().isInThemeLevel; }
  bool IsOldLevelMode() const override { return GameMgr::S().isOldLevelMode; }
  bool IsFunctionLevelMode() const override { return GameMgr::S().isFunctionLevelMode; }
  bool IsUnLockLevel() const override { return Progress().IsUnLockLevel(); }
  int32_t CurrentLevelNum() const override { return Progress().CurrentLevelNum(); }
  void FinishNoviceLevel() override {
    Data().AddPlayCount(1);
    Progress().NextLevelData();
    GameMgr::S().StartGameLevel();
  }
  void BackToHome() override { GameMgr::S().BackToHome(0); }
  void ShowReward(const std::string& /*scene*/, std::function<void(bool)> done) override {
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
  UI::LevelPlayHost::Install(std::make_shared<GameLevelPlayHost>());
  LevelScreenHost::Install(std::make_shared<GameLevelScreenHost>());
}

void RemoveGameHosts() {
  UI::Board::BoardHost::Install(nullptr);
  UI::LevelPlayHost::Install(nullptr);
  LevelScreenHost::Install(nullptr);
}

}  // namespace MainGame
