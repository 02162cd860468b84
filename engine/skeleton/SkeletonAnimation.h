#pragma once
// SkeletonAnimation: a skeleton shown in the world (over or under panels by its sorting order),
// animated every frame.
//
//   auto* box = go->AddComponent<SkeletonAnimation>();
//   box->set_skeletonDataAsset(asset);       // builds the skeleton now
//   box->animationState()->SetAnimation(0, "shake", true);
//
// One skeleton unit is one world unit (times the object's scale). Time is the frame's scaled
// time unless unscaledTime, times timeScale.
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

class SkeletonAnimation : public Cloneable<SkeletonAnimation, SortedRenderer> {
 public:
  SkeletonAnimation() = default;
  SkeletonAnimation(const SkeletonAnimation& other);

  const std::shared_ptr<SkeletonDataAsset>& skeletonDataAsset() const { return asset_; }
  // Builds a new skeleton and state from the asset (null clears them).
  void set_skeletonDataAsset(std::shared_ptr<SkeletonDataAsset> value);
  // Used when the skeleton is built.
  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  bool unscaledTime = false;
  Color color = Color::white();

  // Rebuilds from the asset (overwrite: also when one is built already).
  void Initialize(bool overwrite);
  bool valid() const { return player_.valid(); }
  Skeleton* skeleton() const { return player_.skeleton(); }
  AnimationState* animationState() const { return player_.state(); }
  // Advances by delta seconds now (0 re-poses at once, after a skin change).
  void UpdateNow(float delta) { player_.Update(delta); }

  void Render(DrawList& list) override;

 protected:
  void Update() override;

 private:
  std::shared_ptr<SkeletonDataAsset> asset_;
  SkeletonPlayer player_;
  std::vector<SkeletonQuad> quads_;
};

}  // namespace engine
