#include "app/preview/Preview.h"

namespace app {

void WireHomePreview() {}

}  // namespace app
