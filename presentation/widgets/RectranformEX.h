#pragma once
// RectranformEX::SetAnchor: re-anchors a rectangle to one of four layouts, keeping its size where
// the layout has one:
//   TopRight / TopLeft  centred pivot, in the parent's top-right (top-left) corner at full size
//   Stretch             fills the parent (anchors 0,0 .. 1,1, no insets)
//   StretchTop          spans the parent's top edge (pivot at the top centre); the edge insets
//                       leave it 0 high, so its content sets the height
// Any other value logs "未知的锚点类型" and changes nothing; a missing rectangle is ignored.
#include "engine/MathTypes.h"

namespace engine {
class RectTransform;
}

namespace TesselFramework {

class RectranformEX {
 public:
  enum class AnchorType : int { TopRight = 0, TopLeft = 1, Stretch = 2, StretchTop = 3 };

  static constexpr engine::Vector2 pivotTopRight{1, 1};
  static constexpr engine::Vector2 pivotTop{0.5f, 1};
  static constexpr engine::Vector2 pivotCenter{0.5f, 0.5f};
  static constexpr engine::Vector2 AnchorPos{0, 0};

  static void SetAnchor(engine::RectTransform* rect, AnchorType anchor);
};

}  // namespace TesselFramework
