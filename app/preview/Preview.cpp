/*
 * Runs the preview wiring of five screen groups, one after another.
 */
#include "app/preview/Preview.h"

namespace app {

void WirePreviewServices() {
  WireFlowPreview();
  WireLevelPreview();
  WireHomePreview();
  WireRewardPreview();
  WireEconomyPreview();
}

}  // namespace app
