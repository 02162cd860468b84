#pragma once
// RectTransformModify: fits its rectangle to four corner points (in the order of a rectangle's
// corner list: bottom-left, top-left, top-right, bottom-right): its centre goes to the middle of
// points 0 and 2 and its size to their distance on each axis, each with an optional offset.
// Fewer than four points change nothing.
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace TesselFramework {

class RectTransformModify : public engine::Cloneable<RectTransformModify> {
 public:
  static constexpr std::string_view kComponentName = "RectTransformModify";

  void SetLocatingPoints(const std::vector<engine::Vector3>& points);
  void SetLocatingPoints(const std::vector<engine::Vector3>& points, engine::Vector2 sizeOffset,
                         engine::Vector2 positionOffset);
  void UpdateRectTransform(const std::vector<engine::Vector3>& points, engine::Vector2 sizeOffset,
                           engine::Vector2 positionOffset);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> m_RectTransform;
};

}  // namespace TesselFramework
