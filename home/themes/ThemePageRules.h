#pragma once
// The theme page's decisions as plain values, so they can be checked without a screen
// (GameThemePanel and BgSelectCell show what these say).
//
//   ThemePageRules::BlockSkinIdOfIndex(11);                 // 20: cells 0-10 show 0-10, then +9
//   ThemePageRules::ActivitySkins(won, features);           // the activity tab's skin ids
//   ThemePageRules::TabWidth(1080, 4);                      // 244.5
//   ThemePageRules::BgCell(theme, unlockLevel, need, showMinusOne);
#include <cstdint>
#include <optional>
#include <vector>

#include "playerdata/records/ThemeConfig.h"

namespace MainGame {

struct ThemePageRules {
  static constexpr int32_t kBlockSkinCellCount = 23;

  // Skin id of block-skin cell `index`: the index up to 10, index + 9 after (ids 0-10, 20-31).
  static int32_t BlockSkinIdOfIndex(int32_t index) { return index <= 10 ? index : index + 9; }

  // Which features offer their skins on the activity tab.
  struct ActivityFeatures {
    bool searchGame = false;    // unlocked at some time: 36, 37
    bool christmas = false;     // unlocked at some time: 35
    bool hangman = false;       // unlocked at some time: 18, 34
    bool hiddenTemple = false;  // unlocked at some time: 33
    bool wordPass = false;      // unlocked and still running: 32
  };
  // The won skins in winning order, then the features' skins not yet won, in the order 36, 37,
  // 35, 18, 34, 33, 32. A skin is listed once.
  static std::vector<int32_t> ActivitySkins(const std::vector<int32_t>& won,
                                            const ActivityFeatures& features);

  // Width of each tab button in a safe area `safeWidth` wide holding `count` buttons:
  // (W - 110 - (count - 12)) / count.
  static float TabWidth(float safeWidth, int32_t count) {
    return (safeWidth - 110.0f - static_cast<float>(count - 12)) / static_cast<float>(count);
  }

  // What a background cell shows for a theme.
  struct BgCellState {
    bool unlocked = false;
    int32_t shownLevel = 0;         // the unlock level written on a locked cell
    std::optional<float> progress;  // the fill of the next theme to unlock
  };
  // `need`: levels between the theme and the one before it (ThemeMgr::GetNeed); with
  // `showMinusOne` (GameData.bgSelectLevelCountShow) the level shown is one lower.
  static BgCellState BgCell(const Model::ThemeConfig& theme, int32_t unlockLevel, int32_t need,
                            bool showMinusOne);
};

}  // namespace MainGame
