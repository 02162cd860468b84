/*
 * Fills the cloud save service slot with a newly made GameCloudSaveHost, and empties it again by
 * wiring a null pointer.
 */
#include <memory>

#include "app/services/GameCloudSaveHost.h"
#include "app/services/Wiring.h"
#include "base/Service.h"
#include "playerdata/cloud/CloudSaveHost.h"

namespace app::wiring {

void WireCloudSaveServices() {
  base::Service<MainGame::CloudSaveHost>::Wire(std::make_shared<GameCloudSaveHost>());
}

void UnwireCloudSaveServices() {
  base::Service<MainGame::CloudSaveHost>::Wire(nullptr);
}

}  // namespace app::wiring
