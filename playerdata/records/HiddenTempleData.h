#pragma once
// The hidden temple side mode: the level in play with its broken bricks and gems, the opened
// pillar boxes, the first-visit guide and today's ad claims. Kept in the registry's table of
// records by type.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class HiddenTempleData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.HiddenTempleData";

  // A grid cell: x the row (0 at the top), y the column (0 at the left).
  struct Cell {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
    static void DescribeJson(base::JsonFields<Cell>& f) {
      f.Field("x", &Cell::x);
      f.Field("y", &Cell::y);
    }
  };

  // One gem of a level.
  struct HiddenGemLevelInfo {
    int32_t gemIndex = 0;         // position in the level row's gem list; not the gem id
    Cell posIndex;                // the gem's top-left cell
    std::vector<Cell> answerPos;  // every covered cell, row by row from the top-left one
    bool isRotation = false;      // turned a quarter: rows and columns swapped

    static void DescribeJson(base::JsonFields<HiddenGemLevelInfo>& f) {
      f.Field("gemIndex", &HiddenGemLevelInfo::gemIndex);
      f.Field("posIndex", &HiddenGemLevelInfo::posIndex);
      f.Field("answerPos", &HiddenGemLevelInfo::answerPos);
      f.Field("isRotation", &HiddenGemLevelInfo::isRotation);
    }
  };

  // The level in play.
  struct LevelInfo {
    int32_t curLevel = 0;                    // 0 .. 4; 5 once every level is passed
    std::vector<Cell> unlockPos;             // broken bricks, in breaking order
    std::vector<Cell> answerPos;             // always empty
    std::vector<HiddenGemLevelInfo> gemPos;  // by gemIndex; empty past the last level

    static void DescribeJson(base::JsonFields<LevelInfo>& f) {
      f.Field("curLevel", &LevelInfo::curLevel);
      f.Field("unlockPos", &LevelInfo::unlockPos);
      f.Field("answerPos", &LevelInfo::answerPos);
      f.Field("gemPos", &LevelInfo::gemPos);
    }
  };

  int32_t adCount = 0;  // today's claims on the pickaxe ad button, the free one included
  std::shared_ptr<LevelInfo> levelInfo;  // none until the mode first makes level 0
  std::vector<int32_t> claimBoxId;       // opened pillar boxes (= passed level ids), in order
  bool isShowGuide = false;              // the first-visit guide was given

  void RefreshDataByDay() override {
    adCount = 0;
    SetDataDirty();
  }
  // The day change heard by the open temple page.
  void NextDay() { RefreshDataByDay(); }
  void SetLevelInfo(std::shared_ptr<LevelInfo> info) {
    levelInfo = std::move(info);
    SetDataDirty();
  }
  void SetCurlLevel(int32_t level) {
    if (levelInfo) levelInfo->curLevel = level;
    SetDataDirty();
  }
  // Appends without a duplicate test: the page never breaks a broken cell twice.
  void AddUnlockPos(Cell pos) {
    if (levelInfo) levelInfo->unlockPos.push_back(pos);
    SetDataDirty();
  }
  // An index already present changes nothing, not even the dirty mark.
  void ClaimBox(int32_t boxId) {
    if (std::find(claimBoxId.begin(), claimBoxId.end(), boxId) != claimBoxId.end()) return;
    claimBoxId.push_back(boxId);
    SetDataDirty();
  }
  void SetGuide(bool isShow) {
    isShowGuide = isShow;
    SetDataDirty();
  }
  void AddAdCount() {
    ++adCount;
    SetDataDirty();
  }
  void Reset() {
    levelInfo = nullptr;
    claimBoxId.clear();
    isShowGuide = false;
    adCount = 0;
    SetDataDirty();
  }
  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<HiddenTempleData>& f) {
    f.Field("adCount", &HiddenTempleData::adCount);
    f.Field("levelInfo", &HiddenTempleData::levelInfo);
    f.Field("claimBoxId", &HiddenTempleData::claimBoxId);
    f.Field("isShowGuide", &HiddenTempleData::isShowGuide);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in HiddenTempleData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::HiddenTempleData);
