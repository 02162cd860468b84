#pragma once
// SkeletonGraphic: a skeleton drawn as a UI graphic inside a canvas (in the canvas's order, faded
// by canvas groups, clipped by masks), animated every frame.
//
//   SkeletonGraphic* g = SkeletonGraphic::Create(asset, panel->transform());
//   g->animationState()->SetAnimation(0, "open", false);
//
// The skeleton's origin sits at the rectangle's pivot; one skeleton unit is one local unit. The
// graphic draws one texture: when the attachments shown come from several textures, their
// pictures are packed into one (RegionAtlas). overrideTexture, when set, is drawn instead.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Material;
class Transform;

class SkeletonGraphic : public Cloneable<SkeletonGraphic, Graphic> {
 public:
  static constexpr std::string_view kComponentName = "SkeletonGraphic";

  SkeletonGraphic() = default;
  SkeletonGraphic(const SkeletonGraphic& other);

  // A new UI object under parent with a graphic of the asset (and material, when given).
  static SkeletonGraphic* Create(std::shared_ptr<SkeletonDataAsset> asset, Transform* parent,
                                 std::shared_ptr<Material> material = nullptr);

  const std::shared_ptr<SkeletonDataAsset>& skeletonDataAsset() const { return player_.asset(); }
  void set_skeletonDataAsset(std::shared_ptr<SkeletonDataAsset> value);
  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  bool unscaledTime = false;
  // Holds the pose (no time passes) while set.
  bool freeze = false;

  // Builds the skeleton now (overwrite: also when one is built already). Setting the asset builds
  // it at once on an awake component, else when it wakes, so the other fields may come later.
  void Initialize(bool overwrite);
  bool valid() { return Built().valid(); }
  Skeleton* skeleton() { return Built().skeleton(); }
  AnimationState* animationState() { return Built().state(); }
  // Advances by delta seconds and rebuilds the mesh now (0: re-pose at once).
  void UpdateNow(float delta);

  const std::shared_ptr<Texture>& overrideTexture() const { return overrideTexture_; }
  void set_overrideTexture(std::shared_ptr<Texture> value);

  std::shared_ptr<Texture> mainTexture() const override;

 protected:
  void Awake() override;
  void Update() override;
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  SkeletonPlayer& Built() {
    if (player_.pending()) Initialize(true);
    return player_;
  }

  SkeletonPlayer player_;
  std::shared_ptr<Texture> overrideTexture_;
  std::shared_ptr<Texture> texture_;  // of the last mesh
  std::vector<SkeletonQuad> quads_;
  std::vector<TextureRegion> regions_;
};

}  // namespace engine
