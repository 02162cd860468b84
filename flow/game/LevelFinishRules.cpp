/*
 * Turns word counts, combos and play times into a score or a player group by fixed thresholds,
 * keeping no state between calls.
 */
#include "flow/game/LevelFinishRules.h"

namespace MainGame {

int32_t LevelFinishRules::CalcBrillianceScore(int32_t wordCount, int32_t comboMax, int64_t timeMs) {
  int32_t timeTerm = 0;
  // The longer limit comes first because 420000 would also pass the second test. Ten words, a
  // combo of 4 and 300000 ms give 30 + 4 - 2 = 32.
  if (timeMs >= 420000) {
    timeTerm = -3;
  } else if (timeMs >= 240000) {
    timeTerm = -2;
  }
  return 3 * wordCount + comboMax + timeTerm;
}

LevelFinishRules::Classification LevelFinishRules::ClassifyPlayer(bool indonesian,
                                                                  int64_t totalMs) {
  if (indonesian) {
    if (totalMs <= 118507) return {"ID_player_A", 0};
    return {"ID_player_B", std::nullopt};
  }
  if (totalMs <= 69142) return {"ES_player_A", 1};
  return {"ES_player_B", std::nullopt};
}

LevelFinishRules::Split LevelFinishRules::PtBrSplit(int64_t allLevelFinishTimeMs) {
  // Both limits are exclusive: exactly 72372 ms already falls in group 5.
  if (allLevelFinishTimeMs < 72372) return {4, "BR_playerOLD_A"};
  if (allLevelFinishTimeMs < 155264) return {5, "BR_playerOLD_B"};
  return {6, "BR_playerOLD_C"};
}

}  // namespace MainGame
