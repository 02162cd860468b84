/*
 * Drives a skeleton player from the component's callbacks and draws the result. Waking or setting
 * an asset builds the skeleton when the player asks for it, Update advances it by the chosen
 * clock, and Render turns the current pose into textured quads on screen.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/shared/ScreenMapping.h"

namespace engine {

// quads_ is left out because Render refills it on each call.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Cloneable(other),
      initialSkinName(other.initialSkinName),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime),
      color(other.color),
      player_(other.player_) {}

void SkeletonAnimation::set_skeletonDataAsset(std::shared_ptr<SkeletonDataAsset> value) {
  if (player_.SetAsset(std::move(value))) Initialize(true);
}

void SkeletonAnimation::Awake() {
  if (player_.Wake()) Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
  player_.Build(overwrite, initialSkinName, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() {
  float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  player_.Update(dt * timeScale);
}

void SkeletonAnimation::Render(DrawList& list) {
  const Skeleton* s = player_.skeleton();
  if (!s) return;
  quads_.clear();
  CollectQuads(*s, color, quads_);
  if (quads_.empty()) return;
  // Skeleton space to world to screen, computed once for all quads.
  Matrix4x4 m = WorldToScreenMatrix(this) * transform()->localToWorldMatrix();
  static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
  for (const SkeletonQuad& q : quads_) {
    const Rect& uv = q.region->uv;
    // v is turned over: uv.y = 0.25 with height 0.5 gives 0.75 at the bottom corners and 0.25 at
    // the top.
    const Vector2 uvs[4] = {
        {uv.x, 1 - uv.y}, {uv.x, 1 - uv.yMax()}, {uv.xMax(), 1 - uv.yMax()}, {uv.xMax(), 1 - uv.y}};
    Vertex v[4];
    Color32 c = q.color.ToColor32();
    for (int i = 0; i < 4; ++i) {
      Vector3 p = m.MultiplyPoint(Vector3(q.corners[i]));
      v[i] = {{p.x, p.y}, c, uvs[i]};
    }
    list.AddTriangles(q.region->texture.get(), v, 4, kIndices, 6);
  }
}

}  // namespace engine
