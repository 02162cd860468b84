#pragma once
// One row of a topic catalogue ("theme_level_configs.json"), as LevelThemeConfig reads it.
#include <cstdint>
#include <string>

#include "base/Json.h"

namespace levelcheck {

struct ThemeRow {
  int32_t id = 0;
  int32_t levelNums = 0;
  std::string category;
  int32_t needCoin = 0;

  static void DescribeJson(base::JsonFields<ThemeRow>& f) {
    f.Field("id", &ThemeRow::id);
    f.Field("levelNums", &ThemeRow::levelNums);
    f.Field("category", &ThemeRow::category);
    f.Field("needCoin", &ThemeRow::needCoin);
  }
};

}  // namespace levelcheck
