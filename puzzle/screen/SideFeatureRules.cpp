/*
 * Pure functions of their arguments, with no state and no call to the screen.
 */
#include "puzzle/screen/SideFeatureRules.h"

#include <cmath>

namespace MainGame {

bool SideFeatureRules::ShowTicketBar(int32_t levelTickets, bool elderlyAnimation, bool stampPeriod,
                                     bool stampActive) {
  if (levelTickets <= 0) return false;
  // The two groups exclude each other: inside the stamp period elderlyAnimation has no say, and
  // only an active event shows the bar.
  return (elderlyAnimation && !stampPeriod) || (stampPeriod && stampActive);
}

// Progress is not clamped: 0.375 gives 37.5 and reads "38%", 1.25 reads "125%".
std::string SideFeatureRules::MissionPercentText(float progress) {
  // Banker's rounding, as the progress text has always shown it.
  const double percent = std::nearbyint(static_cast<double>(progress * 100.0f));
  return std::to_string(static_cast<int64_t>(percent)) + "%";
}

// From (0,0,0) to (100,0,0) the bend is (0,-1,0), so an offset of -100 gives (50,100,0), above the
// middle. Swapping the ends flips the side.
engine::Vector3 SideFeatureRules::CurveControlPoint(engine::Vector3 start, engine::Vector3 end,
                                                    float offset) {
  const engine::Vector3 bend =
      engine::Vector3{end.y - start.y, start.x - end.x, start.z}.normalized();
  return (start + end) / 2 + bend * offset;
}

std::optional<std::string> SideFeatureRules::WordLineSpriteName(int32_t type) {
  switch (type) {
    case 2:
      return "ic_candy";
    case 3:
      return "reward_santa_hat";
    case 4:
      return "reward_coin";
    case 5:
      return "reward_ruby";
    default:
      return std::nullopt;
  }
}

}  // namespace MainGame
