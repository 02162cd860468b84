#pragma once
// One theme (a background picture and a colour set), as the theme list file holds it and as the
// level records save the player's current theme and the daily challenge's won backgrounds.
#include <cstdint>
#include <string>

#include "base/Json.h"

namespace Model {

struct ThemeConfig {
  int32_t id = 0;          // the theme unlocked just before this one has id - 1
  int32_t unlock = 0;      // level at which the theme unlocks; 0 for daily-challenge reward themes
  std::string name;        // localisation key of the theme's name
  std::string background;  // picture name, built in or downloaded as "Theme/<name>.jpg"
  int32_t wordListColor = 0;  // 0: dark letters on light word-list cells; else light on dark
  int32_t color = 0;          // colour set 1 .. 7
  bool isVideo = false;       // carried along; nothing depends on it

  // Themes are the same theme when their ids are equal; the other fields are not compared.
  bool IsEqual(const ThemeConfig& other) const { return id == other.id; }

  static void DescribeJson(base::JsonFields<ThemeConfig>& f) {
    f.Field("id", &ThemeConfig::id);
    f.Field("unlock", &ThemeConfig::unlock);
    f.Field("name", &ThemeConfig::name);
    f.Field("background", &ThemeConfig::background);
    f.Field("wordListColor", &ThemeConfig::wordListColor);
    f.Field("color", &ThemeConfig::color);
    f.Field("isVideo", &ThemeConfig::isVideo);
  }
};

}  // namespace Model
