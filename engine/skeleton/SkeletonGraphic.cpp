/*
 * Shows a skeleton as a UI mesh of coloured quads that share one texture. The setter and Awake ask
 * player_ whether to build now, and Initialize hands it the skin, animation and loop fields. While
 * frames run, Update advances the player and marks the vertices dirty; OnPopulateMesh then turns
 * the current pose into quads, packs their regions and keeps the resulting texture in texture_,
 * where mainTexture finds it.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/RegionAtlas.h"

namespace engine {

// Copying player_ takes over just the asset and marks it pending, so the clone builds a skeleton
// of its own. texture_, quads_ and regions_ start empty and are filled by the clone's first mesh.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Cloneable(other),
      initialSkinName(other.initialSkinName),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime),
      freeze(other.freeze),
      player_(other.player_),
      overrideTexture_(other.overrideTexture_) {}

SkeletonGraphic* SkeletonGraphic::Create(std::shared_ptr<SkeletonDataAsset> asset,
                                         Transform* parent, std::shared_ptr<Material> material) {
  std::string name = asset && !asset->data()->name.empty() ? asset->data()->name : "Skeleton";
  GameObject* go = GameObject::CreateUI(name + " (SkeletonGraphic)", parent);
  auto* g = go->AddComponent<SkeletonGraphic>();
  if (material) g->set_material(std::move(material));
  g->set_skeletonDataAsset(std::move(asset));
  return g;
}

void SkeletonGraphic::set_skeletonDataAsset(std::shared_ptr<SkeletonDataAsset> value) {
  if (player_.SetAsset(std::move(value))) Initialize(true);
}

void SkeletonGraphic::Awake() {
  if (player_.Wake()) Initialize(true);
}

void SkeletonGraphic::Initialize(bool overwrite) {
  // Build returns false when it kept the existing skeleton, and then the mesh is still right.
  if (player_.Build(overwrite, initialSkinName, startingAnimation, startingLoop)) {
    SetVerticesDirty();
  }
}

void SkeletonGraphic::UpdateNow(float delta) {
  Built().Update(delta);
  SetVerticesDirty();
  Rebuild();
}

void SkeletonGraphic::set_overrideTexture(std::shared_ptr<Texture> value) {
  overrideTexture_ = std::move(value);
  SetVerticesDirty();
}

std::shared_ptr<Texture> SkeletonGraphic::mainTexture() const {
  return overrideTexture_ ? overrideTexture_ : texture_;
}

void SkeletonGraphic::Update() {
  // Asks player_ directly, because this class's own valid() would build a pending asset.
  if (freeze || !player_.valid()) return;
  float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  player_.Update(dt * timeScale);
  SetVerticesDirty();
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  texture_ = nullptr;
  const Skeleton* s = player_.skeleton();
  if (!s) return;
  quads_.clear();
  CollectQuads(*s, color(), quads_);
  regions_.clear();
  // Keeps regions_ parallel to quads_, so packed[i] below belongs to quads_[i].
  for (const SkeletonQuad& q : quads_)
    regions_.push_back(*q.region);
  std::vector<TextureRegion> packed = RegionAtlas::Pack(regions_);
  if (packed.size() != regions_.size()) return;
  for (const TextureRegion& r : packed) {
    if (r.texture) {
      texture_ = r.texture;
      break;
    }
  }
  for (size_t i = 0; i < quads_.size(); ++i) {
    const SkeletonQuad& q = quads_[i];
    // An override texture is not laid out like the packed one, so the region's own uv applies to
    // it.
    const Rect& uv = overrideTexture_ ? quads_[i].region->uv : packed[i].uv;
    const Vector4 uvs[4] = {{uv.x, uv.y, 0, 0},
                            {uv.x, uv.yMax(), 0, 0},
                            {uv.xMax(), uv.yMax(), 0, 0},
                            {uv.xMax(), uv.y, 0, 0}};
    Color32 c = q.color.ToColor32();
    int first = vh.currentVertCount();
    for (int k = 0; k < 4; ++k)
      vh.AddVert(Vector3(q.corners[k]), c, uvs[k]);
    // For the second quad first is 4, giving triangles 4, 5, 6 and 6, 7, 4.
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
  }
}

}  // namespace engine
