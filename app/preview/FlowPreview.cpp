#include "app/preview/Preview.h"

namespace app {

void WireFlowPreview() {}

}  // namespace app
