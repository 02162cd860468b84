#pragma once
// LineRenderer: a polyline with a width and a colour along it, drawn in its sorting order.
//
//   auto* line = go->AddComponent<LineRenderer>();
//   line->SetPositions({{0, 0, 0}, {100, 50, 0}});
//   line->startWidth = line->endWidth = 4;
//   line->startColor = line->endColor = Color(1, 0, 0);
//
// Positions are in the world (useWorldSpace, the default) or in the object's space. Along the
// line 0 is the first point and 1 the last: the width is widthCurve there (when set), else
// between startWidth and endWidth, times widthMultiplier; the colour is colorGradient (when set),
// else between startColor and endColor. Widths are in world units.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/shared/AnimationCurve.h"
#include "engine/shared/Gradient.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

class Texture;

class LineRenderer : public Cloneable<LineRenderer, SortedRenderer> {
 public:
  static constexpr std::string_view kComponentName = "LineRenderer";

  LineRenderer() = default;
  LineRenderer(const LineRenderer& other) = default;

  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  // Out-of-range indices are ignored.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin, or drops the last ones.
  void set_positionCount(int value);

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1, endWidth = 1, widthMultiplier = 1;
  std::optional<AnimationCurve> widthCurve;
  Color startColor = Color::white(), endColor = Color::white();
  std::optional<Gradient> colorGradient;
  std::shared_ptr<Texture> texture;

  void Render(DrawList& list) override;

 private:
  std::vector<Vector3> positions_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
