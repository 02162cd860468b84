#include "flow/game/GameHosts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/features/ExtraWordMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/screens/LevelPassHost.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/LevelScreenGameHost.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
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
  void TryToPlayDailyChallenge() override;
  void SetLevelStartTime(int64_t epochMs) override { GameMgr::S().levelStartTime = epochMs; }
  int64_t LevelStartTime() const override { return GameMgr::S().levelStartTime; }
  void ShowBanner() override { GameMgr::S().ShowBanner(); }
  void StopDailyChallenge() override { GameMgr::S().StopDailyChallenge(); }
  void StopThemeLevel() override;
  bool IsDcToday() const override {
    const auto progress = MainGame::Progress().DcLevelProgress();
    return progress && GameUtility::IsToday(progress->dcDate);
  }
  bool ChallengeDayFinished() const override {
    const std::vector<int32_t>& days = SaveDataMgr::S().GetDcData().finishDays;
    return std::find(days.begin(), days.end(), ChallengeDay()) != days.end();
  }
  void ClearPlayingTheme() override { GameMgr::S().playingThemeId = -1; }
  bool TakeShowThemeTip() override { return std::exchange(GameMgr::S().showThemeTip, false); }
  int32_t CurBlockEffectId() const override { return Data().curBlockEffectId; }
  void ShowReward(const std::string& /*scene*/, std::function<void(bool)> done) override {
    GameMgr::S().ShowReward([done](const std::string&, bool rewarded) {
      if (done) done(rewarded);
    });
  }
};

void GameLevelHost::TryToPlayDailyChallenge() {
  const std::string yearMonth = GameUtility::DcYearMonth();
  const int32_t day = base::DateTime::Today().Day();
  if (!GameMgr::S().CheckOnline()) {
    TesselFramework::FloatMessagePanel::ShowFloatMsg(FlowHost::Current().Localise("dc_no_net_tip"));
    ReportEvent("click_dc_offline", {{"day", day}});
    return;
  }
  // Today's challenge as the player left it; the challenge's month files bring new ones.
  std::shared_ptr<Model::LevelProgress> progress = SaveDataMgr::S().GetDcData().dcLevelProgress;
  if (!progress) {
    const AllLanguage language = TesselFramework::I18NMgr::S().language();
    ReportEvent("click_dc_no_progress",
                {{"yearmonth", yearMonth},
                 {"day", day},
                 {"lan", TesselFramework::I18NMgr::GetLanCode(language)},
                 {"hasInfo", FlowHost::Current().HasDcNetInfo(yearMonth) ? 1 : 0}});
    return;
  }
  MainGame::Progress().SetDcLevelProgress(progress);
  Data().SetDcClick();
  Data().SetTodayPlayedDc();
  GameMgr::S().StartDailyChallenge();
}

void GameLevelHost::StopThemeLevel() {
  // Leaving unfinished settles nothing: back to the topic list.
  GameMgr& game = GameMgr::S();
  game.isInThemeLevel = false;
  game.CloseMainGame();
  GameUtility::OpenLeveThemePanel({});
}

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
