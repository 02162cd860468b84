#pragma once
// The numbers the level finish chain computes, without the chain: the brilliance score of a won
// main level, the speed classification of the first six levels (Indonesian and Spanish players)
// and the Brazilian-Portuguese split by the time of levels 1 to 6. Pure functions; the game
// manager stores the results and sends the events they name.
#include <cstdint>
#include <optional>
#include <string>

namespace MainGame {

class LevelFinishRules {
 public:
  // 3 per word plus the best combo, less 2 from 240000 ms and 3 from 420000 ms of play.
  static int32_t CalcBrillianceScore(int32_t wordCount, int32_t comboMax, int64_t timeMs);

  // The classification test decides at this level.
  static constexpr int32_t kClassifyLevel = 6;
  struct Classification {
    std::string event;              // "ID_player_A" ...
    std::optional<int32_t> divide;  // the value for GameData::SetDivideClassifyPlayer, if any
  };
  // At level 6, from the summed time of levels 1 to 6: Indonesian players at most 118507 ms are
  // A (divide 0), Spanish at most 69142 ms A (divide 1); the others B (nothing stored).
  static Classification ClassifyPlayer(bool indonesian, int64_t totalMs);

  // The Brazilian-Portuguese group from the total time of levels 1 to 6: below 72372 ms group 4
  // ("BR_playerOLD_A"), below 155264 ms group 5 ("BR_playerOLD_B"), else 6 ("BR_playerOLD_C").
  struct Split {
    int32_t group = 0;
    std::string event;
  };
  static Split PtBrSplit(int64_t allLevelFinishTimeMs);
};

}  // namespace MainGame
