#pragma once
// The prop table: for every prop id, its kind, how long one unit lasts, the id it is stored
// under, its picture, its name key and the events that announce a change. The inventory
// (PropMgr) consults it on every add, spend, expiry check and display; the registry builds it
// as soon as the registry itself exists.
//
// Rows, in table order: 0 to 30, the compound props 31 to 36, 37 to 49, the avatars 1000 to
// 1005, 52, then the achievement frames 2101 to 2106, 2201 to 2206 and 2301 to 2306.
// Readers take:
//  - kind: `propType` (a PropTypeEnum value or 0); an id without a row is kind 0;
//  - storage id: `realPropId` when the kind is Compound, else the id itself;
//  - picture: the sprite `iconName` (badges, Bg, Stamp, BlockSkin and Head are special cases of
//    the inventory's item pictures);
//  - kind lists: ids of one kind in table order (tile effects: 43, 44, 45; timed: 42, 48);
//  - events: names of EventID members, sent in EventID order after an add with notification.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"
#include "config/PropEnum.h"

namespace MainGame {

struct PropDataConfigClass {
  int32_t propId = 0;               // the key
  int32_t propType = 0;             // a PropTypeEnum value; 0 for a plain countable prop
  int32_t durationTime = 0;         // kind Time: minutes of effect per unit held
  int32_t realPropId = 0;           // kind Compound: the id the prop is stored and shown under
  std::string iconName;             // sprite name; "" where the picture comes from elsewhere
  std::string propName;             // localisation key of the display name
  std::vector<std::string> events;  // EventID member names

  bool operator==(const PropDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<PropDataConfigClass>& f) {
    f.Field("propId", &PropDataConfigClass::propId);
    f.Field("propType", &PropDataConfigClass::propType);
    f.Field("durationTime", &PropDataConfigClass::durationTime);
    f.Field("realPropId", &PropDataConfigClass::realPropId);
    f.Field("iconName", &PropDataConfigClass::iconName);
    f.Field("propName", &PropDataConfigClass::propName);
    f.Field("events", &PropDataConfigClass::events);
  }
};

class PropDataConfig final : public DataConfig<PropDataConfig, int32_t, PropDataConfigClass> {
 public:
  static constexpr const char* kName = "PropDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in PropDataConfig.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::PropDataConfigClass);
