/*
 * Computes a centred grid position for each child from its index and the child count, and writes
 * it as the local position.
 */
#include "presentation/widgets/CustomGridCenter.h"

#include <algorithm>

#include "engine/Transform.h"

namespace TesselFramework {

void CustomGridCenter::RefreshLayout() {
  engine::Transform* own = transform();
  const int32_t all = own->childCount();
  for (int32_t i = 0; i < all; ++i)
    own->GetChild(i)->set_localPosition(CalcPos(i, all));
}

engine::Vector3 CustomGridCenter::CalcPos(int32_t index, int32_t all) {
  const int32_t cols = all == 4 ? 2 : 3;
  maxColumns = cols;
  const int32_t row = index / cols, col = index % cols;
  // k is the number of cells in this row, so a short last row is centred by itself. With five
  // children and the default sizes, row 0 has x -110, 0 and 110 at y 55, and row 1 has x -55 and
  // 55 at y -55.
  const int32_t k = std::min(cols, all - row * cols);
  const int32_t rows = (all + cols - 1) / cols;
  const float cx = cellSize.x, cy = cellSize.y;
  const float x = (cx + padding) * static_cast<float>(col) + cx / 2 -
                  ((cx + padding) * static_cast<float>(k) - padding) / 2;
  const float y = (static_cast<float>(rows) * (padding + cy) - padding) / 2 - cy / 2 -
                  (padding + cy) * static_cast<float>(row);
  return {x, y, 0};
}

}  // namespace TesselFramework
