#pragma once
// A prop with a count, as rewards and the inventory pass them around: for most props a number of
// units; for badge props (5 .. 18) the badge id, for Stamp a stamp id, for BlockSkin a skin id,
// for Head an avatar id. A reward table's (prop id, count) row maps onto one item.
//
// PropInfo is the same pair with the prop id as a plain integer.
#include <cstdint>
#include <memory>
#include <string>

#include "base/Json.h"
#include "config/PropEnum.h"

namespace engine {
class Sprite;
}

namespace MainGame {

struct PropInfo;

struct PropItem {
  PropEnum propEnum{};  // a PropEnum value or another key of the prop table (31 .. 36, 1000 ..)
  int32_t count = 0;

  PropItem() = default;
  PropItem(PropEnum id, int32_t num) : propEnum(id), count(num) {}
  PropItem(const PropInfo& info);  // NOLINT(google-explicit-constructor): the two convert freely

  // The prop's kind (PropMgr::GetPropType); 0 for None.
  PropTypeEnum type() const;
  // The item's picture (GetPropIcon with its own count): a badge's, a stamp's, a tile skin's or
  // an avatar's own picture, else the prop's icon; null when there is none.
  std::shared_ptr<engine::Sprite> icon() const;
  // The localised name of the prop.
  std::string name() const;
  // The id the item is stored under (a compound prop's real prop).
  int32_t RealPropId() const;
  // For None: whether `kind` is 0; otherwise whether it is the item's kind.
  bool CheckType(PropTypeEnum kind) const;
  // Grants the item, with the prop's change events.
  void RefreshRewardValue() const;

  // The picture of prop propId whose count is badgeValue:
  //   badge props (5 .. 18)   the sprite "<prop name in lower case>_<badge id>"; none for -1
  //   Bg                      none
  //   Stamp                   the stamp album's picture of stamp badgeValue
  //   BlockSkin               the rewardIcon of skin row badgeValue; none without the row
  //   Head                    the name of avatar row badgeValue; none without the row
  //   any other               the prop's icon (PropMgr::GetPropSprite)
  static std::shared_ptr<engine::Sprite> GetPropIcon(PropEnum propId, int32_t badgeValue);

  friend bool operator==(const PropItem&, const PropItem&) = default;

  static void DescribeJson(base::JsonFields<PropItem>& f) {
    f.Field("propEnum", &PropItem::propEnum);
    f.Field("count", &PropItem::count);
  }
};

struct PropInfo {
  int32_t propType = 0;  // a prop id
  int32_t count = 0;

  PropInfo() = default;
  PropInfo(int32_t type, int32_t num) : propType(type), count(num) {}
  PropInfo(MainGame::PropEnum type, int32_t num)
      : propType(static_cast<int32_t>(type)), count(num) {}
  PropInfo(const PropItem& item)  // NOLINT(google-explicit-constructor)
      : propType(static_cast<int32_t>(item.propEnum)), count(item.count) {}

  MainGame::PropEnum PropEnum() const { return static_cast<MainGame::PropEnum>(propType); }

  friend bool operator==(const PropInfo&, const PropInfo&) = default;

  static void DescribeJson(base::JsonFields<PropInfo>& f) {
    f.Field("propType", &PropInfo::propType);
    f.Field("count", &PropInfo::count);
  }
};

inline PropItem::PropItem(const PropInfo& info) : propEnum(info.PropEnum()), count(info.count) {}

}  // namespace MainGame
