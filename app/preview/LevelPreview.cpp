#include "app/preview/Preview.h"

namespace app {

void WireLevelPreview() {}

}  // namespace app
