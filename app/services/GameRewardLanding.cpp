#include "app/services/GameRewardLanding.h"

#include <any>

#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/shared/GameUtility.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/ThemeSaveData.h"
#include "presentation/panels/UIMgr.h"
#include "puzzle/screen/MainGamePanel.h"

namespace app {

using MainGame::GameMgr;
using MainGame::GameUtility;

bool GameRewardLanding::FlySearchToLevel(const MainGame::PropItem& item, engine::Vector3 startPos) {
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  MainGame::MainGamePanel* level = ui ? ui->FindPanel<MainGame::MainGamePanel>() : nullptr;
  if (!level) return false;
  level->ShowSearchEffect(static_cast<int32_t>(item.propEnum), startPos);
  return true;
}

void GameRewardLanding::OnRewardFinish() {
  GameMgr::S().OnMissionRewardFinish();
}

void GameRewardLanding::ContinueThemeLevels() {
  const int32_t themeId = MainGame::GameProgressMgr::S().CurrentLevelThemeId();
  const MainGame::LevelThemeConfig* config =
      MainGame::LevelConfigMgr::S().GetLevelThemeConfig(themeId);
  const MainGame::ThemeSaveData* themes = MainGame::SaveDataMgr::S().GetThemeLevelData();
  const MainGame::ThemeLevelData* row = nullptr;
  if (themes)
    for (const auto& playing : themes->playingLevelDatas)
      if (playing && playing->themeId == themeId) row = playing.get();
  const bool done = !config || !row || row->level > config->levelNums;
  auto toThemes = [] {
    GameMgr::S().CloseMainGame();
    GameUtility::OpenLeveThemePanel({});
  };
  if (done) {
    toThemes();
    return;
  }
  GameMgr::S().ShowInterstitial(toThemes, "inter1", GameMgr::kAdSceneNormal);
}

void GameRewardLanding::BackToLevelThemePanel(int32_t skinId) {
  GameMgr::S().CloseMainGame();
  GameUtility::OpenLeveThemePanel({std::any(skinId)});
}

}  // namespace app
