/*
 * Divides the levels into chapters and medals, rates them against the unlocked level and computes
 * the scroll position. The functions keep no state; the result of ChapterCount is passed back into
 * Chapter and ScrollPosition.
 */
#include "home/topics/LevelSelectRules.h"

#include <algorithm>
#include <cmath>

namespace MainGame {

int32_t LevelSelectRules::ChapterCount(int32_t levels) {
  // For 120 levels q is 1 and r is 20, which makes 4 chapters; for 30 levels q is 0 and r is -20,
  // which leaves 2.
  const int32_t q = (levels - kChapterLevels) / kChapterLevels;  // truncates toward zero
  const int32_t r = levels - kChapterLevels - kChapterLevels * q;
  return 2 + q + (r >= 1 ? 1 : 0);
}

LevelSelectRules::Range LevelSelectRules::Chapter(int32_t index, int32_t count, int32_t levels) {
  if (index <= 0) return {1, kFirstChapterLevels};
  if (index == 1) return {kFirstChapterLevels + 1, kChapterLevels};
  Range range{kChapterLevels * (index - 1) + 1, kChapterLevels * index};
  if (index == count - 1) range.end = levels;
  return range;
}

int32_t LevelSelectRules::MedalLength(int32_t chapterEnd) {
  return chapterEnd <= kChapterLevels ? 5 : 10;
}

LevelSelectRules::Range LevelSelectRules::Medal(int32_t chapterStart, int32_t length,
                                                int32_t index) {
  // Not cut at the chapter's end: start 101, length 10 and index 2 give 121-130 even when the
  // chapter stops at 120.
  return {chapterStart + index * length, chapterStart + (index + 1) * length - 1};
}

int32_t LevelSelectRules::TargetChapter(int32_t unlockLevel) {
  if (unlockLevel <= kChapterLevels) return unlockLevel / kFirstChapterLevels;
  return (unlockLevel - kChapterLevels) / kChapterLevels + 2;
}

int32_t LevelSelectRules::RangeState(int32_t unlockLevel, Range range) {
  if (unlockLevel < range.start) return 0;
  if (unlockLevel > range.end) return 2;
  return 1;
}

int32_t LevelSelectRules::LevelState(int32_t level, int32_t unlockLevel) {
  if (level < unlockLevel) return 2;
  return level == unlockLevel ? 1 : 0;
}

float LevelSelectRules::ScrollPosition(int32_t target, int32_t count, float y, float h,
                                       float contentH, float viewportH) {
  if (target == count) return 0;
  target = std::max(target, 0);
  if (target > count) return 1;
  if (contentH - viewportH == 0) return 0;
  // Takes y as the row's top edge. With y -1000, h 1398, content 5000 and viewport 1500 this is 1
  // - 949 / 3500, about 0.73.
  const float n = 1 - (std::fabs(y) + h / 2 - viewportH / 2) / (contentH - viewportH);
  return n < 0 ? 0 : std::min(n, 1.0f);
}

}  // namespace MainGame
