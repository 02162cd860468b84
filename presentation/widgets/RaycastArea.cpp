/*
 * Clearing the vertex helper on each rebuild leaves nothing to draw.
 */
#include "presentation/widgets/RaycastArea.h"

#include "engine/GameObject.h"

namespace TesselFramework {

void RaycastArea::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  gameObject()->set_layer(kLayer);
}

}  // namespace TesselFramework
