#pragma once
// The game flow's remote configuration: the values of FirebaseRemoteConfigMgr, with no value
// (the service not ready yet) read as an empty text.
#include <string>

#include "flow/shared/OutsideServices.h"

namespace app {

class GameRemoteConfig : public MainGame::RemoteConfigHost {
 public:
  std::string RemoteConfigValue(const std::string& key) const override;
};

}  // namespace app
