#pragma once
// The rules of the level screen's side features that need no screen: when the ticket bar
// shows, how the mission progress reads, where a flying ticket or badge bends, and the sprite
// of a word-line collectible.
//
//   SideFeatureRules::MissionPercentText(0.125f)   // "12%": halves go to the even neighbour
//   SideFeatureRules::CurveControlPoint(s, e, -100)
#include <cstdint>
#include <optional>
#include <string>

#include "engine/MathTypes.h"

namespace MainGame {

class SideFeatureRules {
 public:
  // The level carries tickets and either the elderly-animation group holds outside the
  // stamp-period group, or the stamp-period group holds and its event is active.
  static bool ShowTicketBar(int32_t levelTickets, bool elderlyAnimation, bool stampPeriod,
                            bool stampActive);
  // progress (0..1) x 100 rounded to the nearest whole number, halves to the even one, and "%".
  static std::string MissionPercentText(float progress);
  // The middle of start and end pushed sideways by offset along the unit bend vector
  // (end.y - start.y, start.x - end.x, start.z); no push when the ends (nearly) meet.
  static engine::Vector3 CurveControlPoint(engine::Vector3 start, engine::Vector3 end,
                                           float offset);
  // 2 "ic_candy", 3 "reward_santa_hat", 4 "reward_coin", 5 "reward_ruby"; none otherwise.
  static std::optional<std::string> WordLineSpriteName(int32_t type);
};

}  // namespace MainGame
