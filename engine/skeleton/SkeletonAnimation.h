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
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

class SkeletonAnimation : public Cloneable<SkeletonAnimation, SortedRenderer> {
 public:
  static constexpr std::string_view kComponentName = "SkeletonAnimation";

  SkeletonAnimation() = default;
  SkeletonAnimation(const SkeletonAnimation& other);

  const std::shared_ptr<SkeletonDataAsset>& skeletonDataAsset() const { return player_.asset(); }
  // Builds a new skeleton and state from the asset (null clears them).
  void set_skeletonDataAsset(std::shared_ptr<SkeletonDataAsset> value);
  // Used when the skeleton is built.
  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  bool unscaledTime = false;
  Color color = Color::white();

  // Builds the skeleton now (overwrite: also when one is built already). Setting the asset builds
  // it at once on an awake component, else when it wakes, so the other fields may come later.
  void Initialize(bool overwrite);
  bool valid() { return Built().valid(); }
  Skeleton* skeleton() { return Built().skeleton(); }
  AnimationState* animationState() { return Built().state(); }
  // Advances by delta seconds now (0 re-poses at once, after a skin change).
  void UpdateNow(float delta) { Built().Update(delta); }

  void Render(DrawList& list) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  SkeletonPlayer& Built() {
    if (player_.pending()) Initialize(true);
    return player_;
  }

  SkeletonPlayer player_;
  std::vector<SkeletonQuad> quads_;
};

}  // namespace engine
