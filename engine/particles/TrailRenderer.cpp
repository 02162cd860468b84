/*
 * Records where a moving object has been and draws that path as a ribbon. While the component is
 * enabled, EffectStepper calls Step, which drops expired points and adds new ones. Render reads
 * points_ and the now_ of the last Step, and hands the points to AddRibbon newest first.
 */
#include "engine/particles/TrailRenderer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/particles/EffectStepper.h"
#include "engine/particles/Ribbon.h"
#include "engine/shared/ScreenMapping.h"

namespace engine {

// Settings are copied but recorded points are not, so a copy starts with an empty trail.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Cloneable(other),
      time(other.time),
      widthMultiplier(other.widthMultiplier),
      widthCurve(other.widthCurve),
      colorGradient(other.colorGradient),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting),
      texture(other.texture) {}

void TrailRenderer::Clear() {
  points_.clear();
}

// The registered callback holds this, so it must not outlive the object.
TrailRenderer::~TrailRenderer() {
  EffectStepper::Unregister(this);
}

void TrailRenderer::OnEnable() {
  // A trail switched back on does not reach back to where the object was.
  points_.clear();
  EffectStepper::Register(this, [this] { Step(Time::time()); });
}

void TrailRenderer::OnDisable() {
  EffectStepper::Unregister(this);
}

void TrailRenderer::Step(float now) {
  now_ = now;
  // Runs before the emitting check, so a trail that has stopped emitting still runs out.
  while (!points_.empty() && now - points_.front().time > time)
    points_.erase(points_.begin());
  if (!emitting || !gameObject()) return;
  Vector3 here = transform()->position();
  // Measured from the last recorded point, so slow steps add up until they reach the distance.
  if (points_.empty() || (here - points_.back().position).magnitude() >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

void TrailRenderer::Render(DrawList& list) {
  // The test of time also keeps age / time below from dividing by zero.
  if (points_.empty() || time <= 0) return;
  Matrix4x4 m = WorldToScreenMatrix(this);
  float scale = MappingScale(m);
  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(points_.size() + 1);
  // Newest first: the head is the object itself while it emits.
  auto add = [&](Vector3 world, float age) {
    // With time 0.4, an age of 0.1 reads the curves at 0.25.
    float along = std::clamp(age / time, 0.0f, 1.0f);
    ribbon.push_back({m.MultiplyPoint(world).xy(),
                      widthCurve.Evaluate(along) * widthMultiplier * scale,
                      colorGradient.Evaluate(along)});
  };
  if (emitting && gameObject()) {
    Vector3 here = transform()->position();
    // Skips a head that would coincide with the newest recorded point.
    if ((here - points_.back().position).magnitude() > 1e-4f) add(here, 0);
  }
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    add(it->position, now_ - it->time);
  AddRibbon(list, texture.get(), ribbon, false, vertices_, indices_);
}

}  // namespace engine
