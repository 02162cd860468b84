/*
 * Builds the two mission reward tables, each on its first use, and hands out references to the
 * same constant copies from then on.
 */
#include "flow/features/NewMissionConfig.h"

namespace MainGame {

const std::vector<NewMissionConfig>& NewMissionConfig::missionLoopConfigs() {
  static const std::vector<NewMissionConfig> kConfigs = {
      {1, 15, {{PropEnum::Coin, 100}, {PropEnum::Shuffle, 1}, {PropEnum::Search, 1}}},
      {2, 20, {{PropEnum::Coin, 150}, {PropEnum::Search, 1}, {PropEnum::Tip, 1}}},
      {3, 30, {{PropEnum::Coin, 200}, {PropEnum::Search, 1}, {PropEnum::Tip, 1}}},
  };
  return kConfigs;
}

const std::vector<std::vector<PropItem>>& NewMissionConfig::rewardBadges() {
  static const std::vector<std::vector<PropItem>> kBadges = [] {
    std::vector<std::vector<PropItem>> sets;
    const auto first = static_cast<int32_t>(PropEnum::Pumpkin);
    const auto last = static_cast<int32_t>(PropEnum::SailboatPro);
    for (int32_t prop = first; prop <= last; ++prop) {
      const auto badge = static_cast<PropEnum>(prop);
      // Relies on the enum values running without a gap in loop order: 5 to 18 gives 14 sets, with
      // loop 1 at index 0. Within a set, stage 2 is index 1 and has count 2.
      sets.push_back({{badge, 1}, {badge, 2}, {badge, 3}});
    }
    return sets;
  }();
  return kBadges;
}

}  // namespace MainGame
