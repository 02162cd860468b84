/*
 * Reads remote values on demand; callers cannot tell a missing value from an empty one.
 */
#include "app/services/GameRemoteConfig.h"

#include "services/FirebaseRemoteConfigMgr.h"

namespace app {

std::string GameRemoteConfig::RemoteConfigValue(const std::string& key) const {
  return MainGame::FirebaseRemoteConfigMgr::S().GetValue(key).value_or("");
}

}  // namespace app
