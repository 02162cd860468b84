/*
 * Presses home-screen buttons from code by calling the click handlers of the open panel. The panel
 * is looked up for every press, and a press without an open one is silently ignored, so callers
 * should ask IsOpen first.
 */
#include "app/services/HomePanelButtons.h"

#include "home/HomePanel.h"
#include "presentation/panels/UIMgr.h"

namespace app {
namespace {

MainGame::HomePanel* OpenHome() {
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  return ui ? ui->FindPanel<MainGame::HomePanel>() : nullptr;
}

}  // namespace

bool HomePanelButtons::IsOpen() const {
  return OpenHome() != nullptr;
}

void HomePanelButtons::PressLevelButton() {
  if (MainGame::HomePanel* home = OpenHome()) home->OnClickLevelBtn();
}

void HomePanelButtons::PressFeatureButton(Feature feature) {
  MainGame::HomePanel* home = OpenHome();
  if (!home) return;
  // There is no default case: a feature added to the enum does nothing here until it gets its own
  // case.
  switch (feature) {
    case Feature::DailyChallenge:
      home->OnClickDcBtn();
      break;
    case Feature::Stamps:
      home->OnStampBtnClick();
      break;
    case Feature::Tournament:
      home->OnClickTournament();
      break;
    case Feature::DailyTasks:
      home->OnDailyTaskBtnClick();
      break;
    case Feature::GardenRace:
      home->OnGardenClick();
      break;
    case Feature::Themes:
      home->OnClickThemeBtn();
      break;
  }
}

}  // namespace app
