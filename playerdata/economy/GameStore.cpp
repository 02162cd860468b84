/*
 * Opens the store, first asking StoreRules whether the saved data and the scene call for the
 * ad-coin popup instead. The overload without arguments skips that question.
 */
#include "playerdata/economy/GameStore.h"

#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/StorePanel.h"
#include "playerdata/economy/StoreRules.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

bool GameStore::IsTestStore() const {
  return StoreRules::IsTestStore(SaveDataMgr::S().GetGameData());
}

void GameStore::GoToStore() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S()) ui->OpenPanel<StorePanel>();
}

void GameStore::GoToStore(int32_t scene, int32_t needValue) {
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  // Without a UI manager the request is dropped before the save is read.
  if (!ui) return;
  if (StoreRules::GoToStoreShowsAdFreeCoin(SaveDataMgr::S().GetGameData(), scene)) {
    ui->OpenDialogPanel(TesselFramework::UIID::AdFreeCoinPanel);
    return;
  }
  ui->OpenPanel<StorePanel>(StoreArgs{.scene = scene, .needValue = needValue});
}

}  // namespace MainGame
