/*
 * Hands leftover skins to the player record at load, then empties its list so a later load adds
 * nothing twice.
 */
#include "playerdata/records/HalloweenData.h"

#include "playerdata/SaveDataMgr.h"

namespace MainGame {

void HalloweenData::OnDataLoadFinish() {
  if (getSkins.empty()) return;
  GameData& gameData = SaveDataMgr::S().GetGameData();
  for (int32_t skin : getSkins)
    gameData.AddActivityBlockSkin(skin);
  getSkins.clear();
  SetDataDirty();
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::HalloweenData);
