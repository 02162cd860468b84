#pragma once
// Placeholders for the features the home screen and the player data reach that the game does
// not have yet. Each says so when wired and on every call (base::ServicePlaceholders), and
// answers the way the game plays on without the feature: nothing due, nothing shown, nothing
// sent.
#include <cstdint>
#include <memory>
#include <vector>

#include "home/HomeFeatureEntries.h"
#include "home/HomeFeatureStatus.h"
#include "home/HomeHost.h"
#include "playerdata/FeatureServices.h"

namespace app::placeholders {

// No tournament: gems are not counted.
class TournamentGemsPlaceholder final : public MainGame::TournamentGems {
 public:
  TournamentGemsPlaceholder();
  void AddTournamentGems(int32_t count) override;
};

// No sunlight booster: it never runs.
class SunLightBoosterPlaceholder final : public MainGame::SunLightBooster {
 public:
  SunLightBoosterPlaceholder();
  bool IsSunLightActing() const override;
};

// The features that leave level rewards for the home screen not built yet (stamps, tournament,
// garden): every counter is 0. The game's counters (GameHomeLevelRewards) derive from it and
// answer the built ones.
class HomeLevelRewardsPlaceholder : public MainGame::HomeLevelRewards {
 public:
  HomeLevelRewardsPlaceholder();
  int32_t TakeLevelReward(MainGame::PropEnum prop) override;
};

// The features behind the home screen's feature buttons not built yet (daily challenge, stamps,
// tournament, daily tasks, garden race ...): a tap opens nothing and the home screen stays. The
// game's entries (GameHomeFeatureEntries) derive from it and open the built ones.
class HomeFeatureEntriesPlaceholder : public MainGame::HomeFeatureEntries {
 public:
  HomeFeatureEntriesPlaceholder();
  bool OpenStamps() override;
  bool OpenTournament() override;
  bool OpenDailyTasks() override;
  bool OpenGardenRace() override;
  bool OpenThemes() override;
  bool OpenTopics() override;
  bool OpenWordPass(bool guideShowed) override;
  bool OpenHangman() override;
  bool OpenXmasPet() override;
  bool OpenProfile() override;
  bool TryShowPrePermission() override;
  bool TryShowAchieveRewardPop() override;
  bool TryOpenChristmasDialog() override;
  bool TryShowStampPeriodTip() override;
  bool TryShowGardenStarDialog() override;
};

// The managers behind the home screen's timed icons not built yet (garden race, tournament):
// each answers from its saved record the way its manager reads it, and says nothing that would
// need the manager's tables or the back-end (no tournament season). The built ones (the pets, the
// hidden temple) answer through GameHomeFeatureStatus, which derives from this.
class HomeFeatureStatusPlaceholder : public MainGame::HomeFeatureStatus {
 public:
  HomeFeatureStatusPlaceholder();
  int32_t GardenRank() const override;
  base::DateTime GardenEndTime() const override;
  bool HasTournamentConfig(int32_t seasonId) const override;
  bool IsNextTournamentWeek() const override;
  int32_t TournamentRewardGems(int32_t rank) const override;
};

// The home screen's and the player data's feature slots that still have a placeholder, in one
// table: the game's composition root and the template viewer wire (and unwire) the same list,
// so a feature that lands leaves both at once.
void WireHomeFeaturePlaceholders();
void UnwireHomeFeaturePlaceholders();

}  // namespace app::placeholders
