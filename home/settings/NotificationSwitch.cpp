/*
 * Saves the player's choice in the game data and, when switching off, also cancels the stored
 * notifications.
 */
#include "home/settings/NotificationSwitch.h"

#include "platform/NotificationStore.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

void NotificationSwitch::SetNotiState(bool open) {
  SaveDataMgr::S().GetGameData().SetNotiOpen(open);
  if (!open) platform::NotificationStore::S().CancelAll();
}

}  // namespace MainGame
