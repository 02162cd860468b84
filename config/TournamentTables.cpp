#include "config/TournamentTables.h"

#include <array>
#include <cstdio>

namespace MainGame {
namespace {

// Gems each crown of a season's run needs, in unlocking order.
constexpr std::array<int32_t, 12> kCrownNeedGems{10,  30,  50,  70,  90,  110,
                                                 140, 170, 200, 250, 300, 350};
// The session number in the crown pictures of each run ("crown_201" ...): runs follow the season
// ids 0 to 3, whose sessions are summer (2), autumn (3), winter (4) and spring (1).
constexpr std::array<int32_t, 4> kRunSessions{2, 3, 4, 1};

}  // namespace

TournamentDataConfig::Dictionary TournamentDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/TournamentDataConfig.inc"
      },
      &TournamentDataConfigClass::tournamentId);
}

TournamentCrownItemDataConfig::Dictionary TournamentCrownItemDataConfig::GetData() {
  std::vector<TournamentCrownItemDataConfigClass> crowns;
  for (int32_t session : kRunSessions) {
    for (size_t position = 0; position < kCrownNeedGems.size(); ++position) {
      char icon[32];
      std::snprintf(icon, sizeof icon, "crown_%d%02d", session, static_cast<int>(position) + 1);
      crowns.push_back({static_cast<int32_t>(crowns.size()) + 1, kCrownNeedGems[position], icon});
    }
  }
  return MakeDictionary(std::move(crowns), &TournamentCrownItemDataConfigClass::id);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::TournamentDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::TournamentCrownItemDataConfigClass);
