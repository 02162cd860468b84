#pragma once
// The past-level browser's numbers without a screen (LevelSelectPanel):
//   chapters     2 + q + (r >= 1) with q = (levels - 50) / 50 truncated toward zero and
//                r = levels - 50 - 50 q: 1 for no level, 2 up to 50, 3 up to 100 ...
//   ranges       chapter 0: 1-25, 1: 26-50, i >= 2: 50 (i - 1) + 1 to 50 i, the last of those
//                ending at the last level; medals of 5 levels up to level 50, then of 10
//   target       the chapter the browser centres: unlock / 25 up to 50, else (unlock - 50) / 50 + 2
//   states       0 locked (unlock below), 1 current, 2 passed (unlock beyond), for chapters,
//                medals (by range) and level buttons (by level)
//   scroll       the vertical normalised position that centres the target chapter
#include <cstdint>

namespace MainGame {

class LevelSelectRules {
 public:
  static constexpr int32_t kFirstChapterLevels = 25;
  static constexpr int32_t kChapterLevels = 50;
  static constexpr int32_t kMedals = 5;
  static constexpr float kOpenHeight = 1398;  // an open chapter's height

  struct Range {
    int32_t start = 1;
    int32_t end = 25;  // inclusive
  };

  static int32_t ChapterCount(int32_t levels);
  static Range Chapter(int32_t index, int32_t count, int32_t levels);
  static int32_t MedalLength(int32_t chapterEnd);
  static Range Medal(int32_t chapterStart, int32_t length, int32_t index);
  static int32_t TargetChapter(int32_t unlockLevel);
  static int32_t RangeState(int32_t unlockLevel, Range range);
  static int32_t LevelState(int32_t level, int32_t unlockLevel);
  // y: the chapter's anchored vertical position, h its height, content H, viewport V.
  static float ScrollPosition(int32_t target, int32_t count, float y, float h, float contentH,
                              float viewportH);
};

}  // namespace MainGame
