/*
 * Routes the end of a reward to the place it belongs: the open level's search button, the game
 * manager, or the theme levels and their list.
 */
#include "app/services/GameRewardLanding.h"

#include <any>

#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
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
  // False tells the caller that no level screen is open and no effect was started.
  if (!level) return false;
  level->ShowSearchEffect(static_cast<int32_t>(item.propEnum), startPos);
  return true;
}

void GameRewardLanding::OnRewardFinish() {
  GameMgr::S().OnMissionRewardFinish();
}

void GameRewardLanding::ContinueThemeLevels() {
  // The topic's stored next level after the interstitial; the list when none is left.
  const int32_t themeId = MainGame::GameProgressMgr::S().CurrentLevelThemeId();
  const MainGame::ThemeSaveData* themes = MainGame::SaveDataMgr::S().GetThemeLevelData();
  const auto row = themes ? themes->GetThemeLevelData(themeId) : nullptr;
  // With no record for the topic, or all its levels done, the list opens at once and no
  // interstitial is asked for.
  if (!row || themes->IsThemeFinished(themeId)) {
    GameMgr::S().BackToLevelThemePanel({});
    return;
  }
  // Taken out before the ad, since the callback runs later and should carry plain numbers, not a
  // pointer into the save data.
  const int32_t next = row->level;
  GameMgr::S().ShowInterstitial(
      [themeId, next] {
        GameMgr& game = GameMgr::S();
        // Cleared before the start is tried, so that if it fails the flag is already down when the
        // list opens.
        game.isInThemeLevel = false;
        if (!game.TryStartThemeLevel(themeId, next)) game.BackToLevelThemePanel({});
      },
      "inter1", GameMgr::kAdSceneNormal);
}

void GameRewardLanding::BackToLevelThemePanel(int32_t skinId) {
  // Boxed as an int32_t, so the receiver has to unbox exactly that type.
  GameMgr::S().BackToLevelThemePanel({std::any(skinId)});
}

}  // namespace app
