/*
 * Answers questions about a prop item by handing its prop id to PropMgr, except for pictures.
 * GetPropIcon picks the source of the picture by prop id, because for badges, stamps, skins and
 * avatars the count is an id and not an amount.
 */
#include "playerdata/PropItem.h"

#include "config/SkinAndAvatarTables.h"
#include "config/TableMgr.h"
#include "engine/ui/AssetSource.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PropMgr.h"

namespace MainGame {

PropTypeEnum PropItem::type() const {
  return PropMgr::S().GetPropType(propEnum);
}

std::shared_ptr<engine::Sprite> PropItem::icon() const {
  return GetPropIcon(propEnum, count);
}

namespace {

// A picture of the game's art by its name; null when there is none.
std::shared_ptr<engine::Sprite> SpriteNamed(const std::string& name) {
  if (name.empty()) return nullptr;
  // The loader's error text is dropped; callers see only the returned picture.
  std::string error;
  return engine::AssetSource::current().LoadSprite(name, &error);
}

}  // namespace

std::shared_ptr<engine::Sprite> PropItem::GetPropIcon(PropEnum propId, int32_t badgeValue) {
  const auto id = static_cast<int32_t>(propId);
  // The range test relies on the badge props having consecutive ids. For them a count of 3 selects
  // badge 3, not three units.
  if (id >= static_cast<int32_t>(PropEnum::Pumpkin) &&
      id <= static_cast<int32_t>(PropEnum::SailboatPro)) {
    // GameMgr.GetBadgeSprite's picture: the prop's name in lower case, "_" and the badge id.
    if (badgeValue == -1) return nullptr;
    return SpriteNamed(BadgeSpriteName(propId, badgeValue));
  }
  switch (propId) {
    case PropEnum::Bg:
      return nullptr;
    case PropEnum::Stamp:
      return StampAlbum::Current().GetThemeStampSprite(badgeValue);
    case PropEnum::BlockSkin: {
      const auto skins = TableMgr::GetDataConfig<SkinsDataConfig>();
      // A missing table and a missing row both end in a null picture.
      const SkinsDataConfigClass* row = skins ? skins->Get(badgeValue) : nullptr;
      return row ? SpriteNamed(row->rewardIcon) : nullptr;
    }
    case PropEnum::Head: {
      const auto heads = TableMgr::GetDataConfig<HeadDataConfig>();
      const HeadDataConfigClass* row = heads ? heads->Get(badgeValue) : nullptr;
      return row ? SpriteNamed(row->name) : nullptr;
    }
    default:
      return PropMgr::S().GetPropSprite(id);
  }
}

std::string PropItem::name() const {
  return PropMgr::S().GetPropName(propEnum);
}

int32_t PropItem::RealPropId() const {
  return PropMgr::S().GetRealPropId(propEnum);
}

bool PropItem::CheckType(PropTypeEnum kind) const {
  return type() == kind;
}

void PropItem::RefreshRewardValue() const {
  // The whole item is passed, so the count keeps its meaning as an amount or an id.
  PropMgr::S().AddProp(*this, true);
}

}  // namespace MainGame
