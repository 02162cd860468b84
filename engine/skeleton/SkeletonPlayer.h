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
  SkeletonPlayer() = default;
  // A copy starts over from the asset: it builds a skeleton of its own when its owner wakes.
  SkeletonPlayer(const SkeletonPlayer& other)
      : asset_(other.asset_), pending_(other.asset_ != nullptr) {}
  SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

  // The owner builds at once when the asset is set on an awake component, else when it wakes or
  // the skeleton is first asked for, so the fields it is built with may be set after the asset.
  const std::shared_ptr<SkeletonDataAsset>& asset() const { return asset_; }
  // True when the owner is awake and should build now.
  bool SetAsset(std::shared_ptr<SkeletonDataAsset> asset);
  // True when an asset waits to be built.
  bool Wake();
  bool pending() const { return pending_; }
  // Makes the skeleton (in its setup pose, with skin when given) and a fresh state from the
  // asset, and starts animation on track 0 when given; without an asset, clears them. An
  // unknown skin or animation is reported and left out. A built skeleton is kept unless
  // overwrite or a new asset waits; true when it was built or cleared.
  bool Build(bool overwrite, const std::string& skin, const std::string& animation, bool loop);
  bool valid() const { return skeleton_ != nullptr; }

  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }

  // Advances the state by delta seconds and poses the skeleton (0 poses without moving time).
  void Update(float delta);

 private:
  std::shared_ptr<SkeletonDataAsset> asset_;
  bool pending_ = false;  // an asset is set but the skeleton is not built from it yet
  bool awake_ = false;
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
