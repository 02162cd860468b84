/*
 * Gives the push-token registration its storage, address and routine host. The token and the
 * notification switch are read from the player record on each call, so a token stored here is what
 * the next read starts from.
 */
#include "app/services/GamePushTokenHost.h"

#include <utility>

#include "flow/backend/WordNetHelper.h"
#include "flow/startup/ApplicationMgr.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "services/FirebaseMessageMgr.h"

namespace app {

std::optional<std::string> GamePushTokenHost::StoredToken() const {
  return MainGame::SaveDataMgr::S().GetGameData().fcmToken;
}

void GamePushTokenHost::StoreToken(const std::string& token) {
  MainGame::SaveDataMgr::S().GetGameData().SetFCMToken(token);
}

bool GamePushTokenHost::IsNotiOpen() const {
  return MainGame::SaveDataMgr::S().GetGameData().isNotiOpen;
}

std::string GamePushTokenHost::RegistrationUrl() const {
  using MainGame::WordNetHelper;
  // The address is built anew for each request from the collect path and the helper's key.
  return WordNetHelper::GetRequestUrl(MainGame::FirebaseMessageMgr::kCollectApi, nullptr,
                                      WordNetHelper::urlKey());
}

void GamePushTokenHost::StartRoutine(engine::Routine routine) {
  // Needs a live application manager: without one the routine is dropped unstarted, and the caller
  // gets no sign of it.
  if (MainGame::ApplicationMgr* app = MainGame::ApplicationMgr::S())
    app->StartCoroutine(std::move(routine));
}

}  // namespace app
