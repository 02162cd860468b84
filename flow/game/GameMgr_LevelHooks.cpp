// The game manager's in-level hooks: tutorials and dialogs above the level screen reach it
// through these, and each does nothing while the screen is not open.
#include "base/DateTime.h"
#include "engine/ui/Button.h"
#include "flow/features/GameVersionMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/shared/GameUtility.h"
#include "presentation/panels/UIMgr.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/SmallDialogs.h"

namespace MainGame {

void GameMgr::UpdateFindExtra() {
  MainGamePanel* screen = MainGamePanel::Current();
  if (!screen) return;
  // The one-time tip lifts the bonus button out of its row and points at it.
  if (GameUtility::CanShowBonusTip() && screen->extraBtn)
    if (auto* panels = TesselFramework::UIMgr::S())
      panels->OpenPanel<ExtraTipPanel>(
          ExtraTipArgs{.target = engine::Ref<engine::GameObject>(screen->extraBtn->gameObject())});
  screen->RefreshFindExtra();
}

void GameMgr::OnGuideClickSearch() {
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->OnGuideClickSearch();
}

void GameMgr::OnGuideClickShuffle() {
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->OnGuideClickShuffle();
}

void GameMgr::OnGuideClickTips() {
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->OnGuideClickTips();
}

void GameMgr::FirstUnlockSplash() {
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->UnlockSplashTool();
}

bool GameMgr::IsMissionDialogDue(const base::DateTime& lastOpen, const base::DateTime& now,
                                 bool missionsOn, bool shown) {
  const int64_t days = (now.Date().Ticks() - lastOpen.Date().Ticks()) / base::TimeSpan::TicksPerDay;
  return days >= 2 && missionsOn && !shown;
}

void GameMgr::Check2DaysShowMissionDialog() {
  if (!MainGamePanel::Current()) return;
  if (!IsMissionDialogDue(GameVersionMgr::S().lastOpenDateTime, serverTime(),
                          GameUtility::IsNewMissionRewardEnable(), m_MissionShowed))
    return;
  m_MissionShowed = true;
  GameScreens::OpenDialog("MissionAndBadgesDialogPanel");
}

}  // namespace MainGame
