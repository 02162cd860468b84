#pragma once
// SinewMgr: re-dresses an animated skeleton at run time. Chosen slots get the pictures of sprites
// loaded by name, in a custom skin applied on top of the skeleton's base skin. The letter tiles
// show the current theme's fragment pictures this way:
//
//   SinewMgr::ChangeSlots(tile->skeletonGraphic.get(),
//                         {"block_1_3", ..., "block_6_3"},           // sprites
//                         {"1", ..., "6"},                           // slots
//                         {"1/block1_1", ..., "1/block1_6"});        // attachments
//
// A skeleton that is dressed carries a skin named "red" whose attachments are the templates of
// the replacements: each replacement is a copy of the template attachment (same slot, name and
// placement) showing the sprite's picture at the sprite's own size.
//
// The three name lists are matched by index; the slot list decides how many slots are done. A
// missing sprite skips its slot (the sprite loader logs it); a missing slot or template
// attachment skips it too, with "没有找到<slot>插槽" or "Attachment:<name>获取失败" (Error).
// Without a graphic every operation answers null and logs nothing.
//
// Skin names: "custom skin" (the replacements), "repacked skin" (base skin plus replacements,
// the one applied), "tmpSkin" (the copy ChangeSlots returns), "new_skin" (ChangeSkin's).
//
// SinewCacheMgr keeps the picture made from each sprite, by sprite name, so many tiles share one
// conversion; the theme manager clears it (ClearTmp) whenever the theme changes, since sprites of
// the same name differ between themes. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "framework/app/TSingleton.h"

namespace engine {
class Skeleton;
class SkeletonGraphic;
class Sprite;
}  // namespace engine

namespace TesselFramework {

class SinewCacheMgr : public TSingleton<SinewCacheMgr> {
 public:
  // Sprite name -> the region made from that sprite.
  std::map<std::string, engine::TextureRegion> atlasRegions;

  // The sprite's region: the cached one, else a new picture of the sprite's rectangle (RGBA, 8
  // bits a channel, no mip levels) stored under the sprite's name.
  engine::TextureRegion RegionOf(const engine::Sprite& sprite);
  void ClearCache() { atlasRegions.clear(); }
  // Sprites converted since the start (each conversion makes a texture).
  int conversions() const { return m_Conversions; }

 private:
  int m_Conversions = 0;
};

class SinewMgr {
 public:
  using SkinPtr = std::shared_ptr<engine::Skin>;
  using Names = std::vector<std::string>;

  // Empties the region cache (the theme changed).
  static void ClearTmp();

  // Puts into skin (a new "custom skin" when null) the template attachment of that slot re-mapped
  // onto the sprite, and applies it when isSetSkin. The skin, or null.
  static SkinPtr ChangeSlot(SkinPtr skin, engine::SkeletonGraphic* skeletonGraphic,
                            const std::string& spriteName, const std::string& slotName,
                            const std::string& attachmentName, bool isSetSkin);
  static SkinPtr ChangeSlot(SkinPtr skin, engine::SkeletonGraphic* skeletonGraphic,
                            const std::shared_ptr<engine::Sprite>& sprite,
                            const std::string& slotName, const std::string& attachmentName,
                            bool isSetSkin);
  // A new custom skin of every listed slot, applied; returns a copy of it named "tmpSkin".
  static SkinPtr ChangeSlots(engine::SkeletonGraphic* skeletonGraphic, const Names& spriteName,
                             const Names& slotName, const Names& attachmentName);
  // The same custom skin built on a temporary graphic of the same data (destroyed again), not
  // applied: the graphic passed in is left as it is.
  static SkinPtr GetTmpSkin(engine::SkeletonGraphic* skeletonGraphic, const Names& spriteName,
                            const Names& slotName, const Names& attachmentName);
  // Applies a "repacked skin": the data's default skin (else its skin "red"), then customSkin;
  // then the setup pose, an update of zero time and no override texture.
  static void SetSkin(engine::SkeletonGraphic* skeletonGraphic, engine::Skeleton* skeleton,
                      const SkinPtr& customSkin);
  // The same with every skin of the list after the base skin, in order.
  static void SetCombinedSkin(engine::SkeletonGraphic* skeletonGraphic, engine::Skeleton* skeleton,
                              const std::vector<SkinPtr>& customSkins);
  // A "new_skin" with, for every slot, skin's attachment of that slot or else the slot's current
  // one (slots with neither are left out); applied and returned. skin gives at most one
  // attachment a slot.
  static SkinPtr ChangeSkin(engine::SkeletonGraphic* graphic, const SkinPtr& skin);
};

}  // namespace TesselFramework
