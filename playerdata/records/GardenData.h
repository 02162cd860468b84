#pragma once
// The garden race: the grade, the weekly mission, the race in play with its two robots, and
// what the race page last showed. Stays on the device.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

// One racer of the garden race.
struct GardenItemData {
  std::optional<std::string> icon;      // avatar sprite name
  std::optional<std::string> userName;  // display name
  int32_t butterIcon = 0;               // butterfly look 1 .. 3
  int32_t passLevel = 0;                // levels passed in the current race
  int64_t timeTag = 0;                  // a robot's creation, Unix ms; -1 for the player
  int32_t addCount = 0;                 // grades 1 and 2: 10-minute steps rolled so far
  std::vector<int32_t> addLevelSec;     // grade 3: seconds after timeTag of each level passed

  static void DescribeJson(base::JsonFields<GardenItemData>& f) {
    f.Field("icon", &GardenItemData::icon);
    f.Field("userName", &GardenItemData::userName);
    f.Field("butterIcon", &GardenItemData::butterIcon);
    f.Field("passLevel", &GardenItemData::passLevel);
    f.Field("timeTag", &GardenItemData::timeTag);
    f.Field("addCount", &GardenItemData::addCount);
    f.Field("addLevelSec", &GardenItemData::addLevelSec);
  }
};

class GardenData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.GardenData";

  bool isRewardPop = false;        // the race page showed the reward preview once
  int32_t curGrade = 1;            // 1 .. 3
  int64_t curMissionTimeTag = -1;  // end of the weekly mission, Unix ms; -1 none
  int32_t winCount = 0;            // n after n wins in a row, -n after n losses in a row
  bool isOpen3 = false;            // grade 3 was won in the current weekly mission
  bool isOpenDialog = false;       // the start dialog was shown for the current race
  bool isOver = true;              // no race is running
  bool isWin = false;              // a racer finished and the page has not shown it yet
  int32_t curPassLevel = 0;        // the player's levels in the current race
  int32_t lateTopIndex = 0;        // leader: 0 the player, 1 and 2 the robots
  std::vector<GardenItemData> robotItemDatas;  // the two robots
  std::vector<int32_t> latePassLevel;          // [player, robot 1, robot 2] as last shown

  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<GardenData>& f) {
    f.Field("isRewardPop", &GardenData::isRewardPop);
    f.Field("curGrade", &GardenData::curGrade);
    f.Field("curMissionTimeTag", &GardenData::curMissionTimeTag);
    f.Field("winCount", &GardenData::winCount);
    f.Field("isOpen3", &GardenData::isOpen3);
    f.Field("isOpenDialog", &GardenData::isOpenDialog);
    f.Field("isOver", &GardenData::isOver);
    f.Field("isWin", &GardenData::isWin);
    f.Field("curPassLevel", &GardenData::curPassLevel);
    f.Field("lateTopIndex", &GardenData::lateTopIndex);
    f.Field("robotItemDatas", &GardenData::robotItemDatas);
    f.Field("latePassLevel", &GardenData::latePassLevel);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in GardenData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::GardenData);
