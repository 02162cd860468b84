#include "app/services/Wiring.h"

namespace app::wiring {

void WireFlowServices() {}

}  // namespace app::wiring
