#include "app/services/Wiring.h"

namespace app::wiring {

void WireLevelServices() {}

}  // namespace app::wiring
