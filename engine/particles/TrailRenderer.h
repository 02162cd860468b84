#pragma once
// TrailRenderer: a ribbon behind a moving object, fading out over time seconds.
//
//   auto* trail = coin->AddComponent<TrailRenderer>();
//   trail->time = 0.4f;
//   trail->widthMultiplier = 20;
//   trail->colorGradient = Gradient::FromTo(Color(1, 1, 0.5f, 1), Color(1, 1, 0.5f, 0));
//
// Each frame (after the UI's layout, see EffectStepper) the object's world position is recorded
// when it moved at least minVertexDistance; points older than time go. Along the trail 0 is the
// object and 1 the oldest end: widthCurve and colorGradient are read there. Widths are in world
// units.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/shared/AnimationCurve.h"
#include "engine/shared/Gradient.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

class Texture;

class TrailRenderer : public Cloneable<TrailRenderer, SortedRenderer> {
 public:
  static constexpr std::string_view kComponentName = "TrailRenderer";

  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& other);
  ~TrailRenderer() override;

  float time = 5;
  float widthMultiplier = 1;
  AnimationCurve widthCurve = AnimationCurve::Linear(0, 1, 1, 1);
  Gradient colorGradient;
  float minVertexDistance = 0.1f;
  // False: no new points (the trail runs out).
  bool emitting = true;
  std::shared_ptr<Texture> texture;

  // Forgets every point.
  void Clear();
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const { return points_[static_cast<size_t>(index)].position; }
  // Records and expires as a frame does (at scaled time now).
  void Step(float now);

  void Render(DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vector3 position;
    float time;
  };
  std::vector<Point> points_;  // oldest first
  float now_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
