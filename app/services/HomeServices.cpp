#include "app/services/Wiring.h"

namespace app::wiring {

void WireHomeServices() {}

}  // namespace app::wiring
