#pragma once
// One level's content as the level lists give it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Model {

struct LevelInfo {
  int32_t levelNumber = 0;         // the level's number in its list
  int32_t uniqueId = 0;            // the content's own id, reported with analytics events
  std::string title;               // becomes the progress's `topic`
  std::vector<std::string> words;  // in word-list order

  static void DescribeJson(base::JsonFields<LevelInfo>& f) {
    f.Field("levelNumber", &LevelInfo::levelNumber);
    f.Field("uniqueId", &LevelInfo::uniqueId);
    f.Field("title", &LevelInfo::title);
    f.Field("words", &LevelInfo::words);
  }
};

}  // namespace Model
