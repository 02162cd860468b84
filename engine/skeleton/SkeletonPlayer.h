#pragma once
// SkeletonPlayer: a skeleton with its animation state, made from a data asset: what the world
// renderer (SkeletonAnimation) and the UI graphic (SkeletonGraphic) share.
#include <memory>
#include <string>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace engine {

class SkeletonPlayer {
 public:
  // Makes the skeleton (in its setup pose, with skin when given) and a fresh state, and starts
  // animation on track 0 when given. False without an asset; an unknown skin or animation is
  // reported and left out.
  bool Initialize(const std::shared_ptr<SkeletonDataAsset>& asset, const std::string& skin,
                  const std::string& animation, bool loop);
  void Clear();
  bool valid() const { return skeleton_ != nullptr; }

  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }

  // Advances the state by delta seconds and poses the skeleton (0 poses without moving time).
  void Update(float delta);

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

// Appends the skeleton's attachments as quads (four corners each, in draw order) in skeleton
// space, with their colours (skeleton x slot x attachment x tint) and regions.
struct SkeletonQuad {
  Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right
  Color color;
  const TextureRegion* region;
};
void CollectQuads(const Skeleton& skeleton, Color tint, std::vector<SkeletonQuad>& out);

}  // namespace engine
