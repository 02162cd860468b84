/*
 * Dresses skeleton slots by copying template attachments and pointing the copies at sprite
 * pictures. A replacement travels from sprite to cached region, then into a custom skin, and
 * finally into a combined skin that is set on the skeleton. Batch calls fill one custom skin first
 * and apply it once at the end. The region cache is shared by all callers and keyed by sprite
 * name, so it has to be emptied when a name starts to mean another picture.
 */
#include "presentation/widgets/SinewMgr.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Sprite.h"
#include "framework/logging/Log.h"
#include "presentation/resources/SpriteLoader.h"

namespace TesselFramework {

using engine::SkeletonGraphic;
using engine::Skin;

namespace {

// A copy of the sprite's rectangle (pixels, y up from the texture's bottom) as its own texture.
std::shared_ptr<engine::Texture> CopyRect(const engine::Texture& source, engine::Rect px) {
  SDL_Surface* s = source.surface();
  const int w = static_cast<int>(px.width), h = static_cast<int>(px.height);
  const int x0 = static_cast<int>(px.x);
  // The sprite's y counts up from the bottom while surface rows count down from the top. In a
  // texture 256 high, a rectangle at y 16 and 64 high starts at row 256 - 16 - 64 = 176.
  const int top = source.height() - static_cast<int>(px.y) - h;
  if (!s || w <= 0 || h <= 0 || x0 < 0 || top < 0 || x0 + w > source.width()) return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  const auto* base = static_cast<const uint8_t*>(s->pixels);
  for (int row = 0; row < h; ++row) {
    // Source rows are pitch bytes apart, which can be more than width * 4, so rows are copied
    // singly into the tightly packed buffer.
    std::memcpy(&pixels[static_cast<size_t>(row) * w * 4],
                base + static_cast<size_t>(top + row) * s->pitch + static_cast<size_t>(x0) * 4,
                static_cast<size_t>(w) * 4);
  }
  return engine::Texture::FromPixels(w, h, pixels.data());
}

// The skin whose attachments are the templates of replacements.
constexpr const char* kTemplateSkin = "red";

}  // namespace

// --- SinewCacheMgr ------------------------------------------------------------------------------

engine::TextureRegion SinewCacheMgr::RegionOf(const engine::Sprite& sprite) {
  if (auto it = atlasRegions.find(sprite.name()); it != atlasRegions.end()) return it->second;
  engine::TextureRegion region = engine::TextureRegion::FromSprite(sprite);
  if (region.texture) {
    // If the copy fails, the region keeps pointing into the sprite's own texture with its original
    // coordinates.
    if (auto copy = CopyRect(*region.texture, sprite.rect())) {
      region.texture = copy;
      // The copy holds nothing but this sprite, so the region covers the whole texture.
      region.uv = engine::Rect(0, 0, 1, 1);
    }
  }
  ++m_Conversions;
  atlasRegions[sprite.name()] = region;
  return region;
}

// --- SinewMgr -----------------------------------------------------------------------------------

void SinewMgr::ClearTmp() {
  // The conversion count is not reset; sprites asked for later are converted again and add to it.
  SinewCacheMgr::S().ClearCache();
}

SinewMgr::SkinPtr SinewMgr::ChangeSlot(SkinPtr skin, SkeletonGraphic* skeletonGraphic,
                                       const std::string& spriteName, const std::string& slotName,
                                       const std::string& attachmentName, bool isSetSkin) {
  if (!skeletonGraphic) return nullptr;
  auto sprite = SpriteLoader::S().GetSpriteByName(spriteName);
  if (!sprite) return nullptr;
  return ChangeSlot(std::move(skin), skeletonGraphic, sprite, slotName, attachmentName, isSetSkin);
}

SinewMgr::SkinPtr SinewMgr::ChangeSlot(SkinPtr skin, SkeletonGraphic* skeletonGraphic,
                                       const std::shared_ptr<engine::Sprite>& sprite,
                                       const std::string& slotName,
                                       const std::string& attachmentName, bool isSetSkin) {
  if (!skeletonGraphic || !sprite || !skeletonGraphic->valid()) return nullptr;
  engine::Skeleton* skeleton = skeletonGraphic->skeleton();
  const engine::SkeletonData& data = skeleton->data();
  // Templates come from the skeleton data, not from the skin being worn, so dressing a slot again
  // starts from the same template attachment.
  std::shared_ptr<Skin> templates = data.FindSkin(kTemplateSkin);
  const int slotIndex = data.FindSlotIndex(slotName);
  if (slotIndex < 0) {
    Log::e("没有找到" + slotName + "插槽");
    return nullptr;
  }
  std::shared_ptr<engine::RegionAttachment> original =
      templates ? templates->GetShared(slotIndex, attachmentName) : nullptr;
  if (!original) {
    Log::e("Attachment:" + attachmentName + "获取失败");
    return nullptr;
  }
  // Created after the checks, so a failed call returns null and leaves a skin passed in unchanged.
  // On success that same skin is modified in place and returned.
  if (!skin) skin = std::make_shared<Skin>("custom skin");
  engine::TextureRegion region = SinewCacheMgr::S().RegionOf(*sprite);
  skin->SetAttachment(slotIndex, attachmentName, original->WithRegion(region));
  if (isSetSkin) SetSkin(skeletonGraphic, skeleton, skin);
  return skin;
}

namespace {

SinewMgr::SkinPtr BuildCustomSkin(SkeletonGraphic* graphic, const SinewMgr::Names& spriteName,
                                  const SinewMgr::Names& slotName,
                                  const SinewMgr::Names& attachmentName) {
  auto custom = std::make_shared<Skin>("custom skin");
  for (size_t i = 0; i < slotName.size(); ++i) {
    // The other lists must be as long; a shorter one ends the work there.
    if (i >= spriteName.size() || i >= attachmentName.size()) break;
    // The result is ignored on purpose: custom is not null, so ChangeSlot fills it in place, and a
    // failed slot just adds nothing. Passing false avoids applying the skin once per slot.
    SinewMgr::ChangeSlot(custom, graphic, spriteName[i], slotName[i], attachmentName[i], false);
  }
  return custom;
}

}  // namespace

SinewMgr::SkinPtr SinewMgr::ChangeSlots(SkeletonGraphic* skeletonGraphic, const Names& spriteName,
                                        const Names& slotName, const Names& attachmentName) {
  if (!skeletonGraphic) return nullptr;
  SkinPtr custom = BuildCustomSkin(skeletonGraphic, spriteName, slotName, attachmentName);
  // The skin is applied even if some or all slots failed; in the latter case the skeleton shows
  // its base skin.
  SetSkin(skeletonGraphic, skeletonGraphic->skeleton(), custom);
  auto copy = std::make_shared<Skin>("tmpSkin");
  copy->CopySkin(*custom);
  return copy;
}

SinewMgr::SkinPtr SinewMgr::GetTmpSkin(SkeletonGraphic* skeletonGraphic, const Names& spriteName,
                                       const Names& slotName, const Names& attachmentName) {
  if (!skeletonGraphic) return nullptr;
  SkeletonGraphic* temporary = SkeletonGraphic::Create(skeletonGraphic->skeletonDataAsset(),
                                                       nullptr, skeletonGraphic->material());
  if (!temporary) return nullptr;
  SkinPtr custom = BuildCustomSkin(temporary, spriteName, slotName, attachmentName);
  // The custom skin is held by its own shared pointer, so it outlives the temporary graphic.
  engine::DestroyImmediate(temporary->gameObject());
  return custom;
}

void SinewMgr::SetSkin(SkeletonGraphic* skeletonGraphic, engine::Skeleton* skeleton,
                       const SkinPtr& customSkin) {
  SetCombinedSkin(skeletonGraphic, skeleton, {customSkin});
}

void SinewMgr::SetCombinedSkin(SkeletonGraphic* skeletonGraphic, engine::Skeleton* skeleton,
                               const std::vector<SkinPtr>& customSkins) {
  if (!skeletonGraphic || !skeleton) return;
  const engine::SkeletonData& data = skeleton->data();
  std::shared_ptr<Skin> base = data.defaultSkin ? data.defaultSkin : data.FindSkin(kTemplateSkin);
  auto repacked = std::make_shared<Skin>("repacked skin");
  // The base goes in first and the custom skins follow in list order, so replacements are laid
  // over it. Null entries are skipped; a single null skin therefore leaves just the base.
  if (base) repacked->AddSkin(*base);
  for (const SkinPtr& s : customSkins) {
    if (s) repacked->AddSkin(*s);
  }
  // The order matters: the pose is reset with the new skin already in place, and the zero-time
  // update then refreshes the graphic without advancing its animation.
  skeleton->SetSkin(repacked);
  skeleton->SetToSetupPose();
  skeletonGraphic->UpdateNow(0);
  skeletonGraphic->set_overrideTexture(nullptr);
}

SinewMgr::SkinPtr SinewMgr::ChangeSkin(SkeletonGraphic* graphic, const SkinPtr& skin) {
  if (!graphic || !graphic->valid()) return nullptr;
  engine::Skeleton* skeleton = graphic->skeleton();
  auto made = std::make_shared<Skin>("new_skin");
  const auto& slots = skeleton->slots();
  // The slots' current attachments must be gathered before SetSkin below, because it replaces the
  // skin and resets the pose.
  for (const engine::Slot& slot : slots) {
    const int index = slot.data().index;
    bool given = false;
    if (skin) {
      // Keys pair a slot index with an attachment name. The search stops at the first match, so
      // further attachments for the same slot are ignored.
      for (const auto& [key, attachment] : skin->attachments()) {
        if (key.first != index) continue;
        made->SetAttachment(index, key.second, attachment);
        given = true;
        break;
      }
    }
    if (!given && slot.attachment()) {
      // The kept attachment is duplicated under its current name, whereas one taken from skin is
      // passed on as it is.
      made->SetAttachment(index, slot.attachmentName(),
                          std::make_shared<engine::RegionAttachment>(*slot.attachment()));
    }
  }
  SetSkin(graphic, skeleton, made);
  return made;
}

}  // namespace TesselFramework
