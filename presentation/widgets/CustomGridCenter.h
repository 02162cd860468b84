#pragma once
// CustomGridCenter: places its children in centred rows, three to a row (two when there are
// exactly four, making 2 x 2), the block of rows centred on its own origin: five children are a
// row of three over a row of two. Runs when the component starts and on RefreshLayout.
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"

namespace TesselFramework {

class CustomGridCenter : public engine::Cloneable<CustomGridCenter> {
 public:
  static constexpr std::string_view kComponentName = "CustomGridCenter";

  int32_t maxColumns = 3;  // set by CalcPos to the columns it used
  float padding = 10;
  engine::Vector2 cellSize{100, 100};

  void RefreshLayout();
  // The local position of child index among all.
  engine::Vector3 CalcPos(int32_t index, int32_t all);

 protected:
  void Start() override { RefreshLayout(); }
};

}  // namespace TesselFramework
