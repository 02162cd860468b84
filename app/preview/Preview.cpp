#include "app/preview/Preview.h"

namespace app {

void WirePreviewServices() {
  WireFlowPreview();
  WireLevelPreview();
  WireHomePreview();
  WireEconomyPreview();
}

}  // namespace app
