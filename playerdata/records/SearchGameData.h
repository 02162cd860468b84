#pragma once
// The word-search side mode: its language, the level in play with the lines found in it, the
// hint button and the guide. Kept in the registry's table of records by type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"
#include "presentation/localisation/AllLanguage.h"

namespace SearchGame {

// One saved line of the level in play: a found word or a hint mark.
struct Line {
  int32_t index = 0;   // the number of lines when this one was added
  std::string color;   // RRGGBB, upper-case hexadecimal, no "#"
  int32_t startX = 0;  // row and column of the first letter cell
  int32_t startY = 0;
  int32_t endX = 0;  // row and column of the last letter cell (the start for a hint mark)
  int32_t endY = 0;
  std::string word;  // the letters in drag order, or the hinted word's label
  bool isHint = false;

  static void DescribeJson(base::JsonFields<Line>& f) {
    f.Field("index", &Line::index);
    f.Field("color", &Line::color);
    f.Field("startX", &Line::startX);
    f.Field("startY", &Line::startY);
    f.Field("endX", &Line::endX);
    f.Field("endY", &Line::endY);
    f.Field("word", &Line::word);
    f.Field("isHint", &Line::isHint);
  }
};

// The level in play; a new level replaces the whole object.
struct LevelProgress {
  int32_t level = 0;        // from 1
  std::vector<Line> lines;  // in the order they were added

  static void DescribeJson(base::JsonFields<LevelProgress>& f) {
    f.Field("level", &LevelProgress::level);
    f.Field("lines", &LevelProgress::lines);
  }
};

}  // namespace SearchGame

namespace MainGame {

class SearchGameData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.SearchGameData";

  AllLanguage language = AllLanguage::English;               // fixed at the mode's first unlock
  std::shared_ptr<SearchGame::LevelProgress> levelProgress;  // none before the first level
  bool searchUnlock = false;                                 // the hint button is unlocked
  int32_t guideFinishStep = 0;  // 0 none .. 4 the in-game search-button guide shown

  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<SearchGameData>& f) {
    f.Field("language", &SearchGameData::language);
    f.Field("levelProgress", &SearchGameData::levelProgress);
    f.Field("searchUnlock", &SearchGameData::searchUnlock);
    f.Field("guideFinishStep", &SearchGameData::guideFinishStep);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in SearchGameData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::SearchGameData);
