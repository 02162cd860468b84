#pragma once
// Placeholders for the features the home screen and the player data reach that the game does
// not have yet. Each says so when wired and on every call (base::ServicePlaceholders), and
// answers the way the game plays on without the feature: nothing due, nothing shown, nothing
// sent.
#include <cstdint>
#include <memory>
#include <vector>

#include "home/HomeFeatureEntries.h"
#include "home/HomeHost.h"
#include "playerdata/FeatureServices.h"

namespace app::placeholders {

// No daily tasks: the boxes need 20, 40 ... 140 stars, their states are the record's, none has
// rewards, so none can be claimed; no stars are pending; tasks and achievements are not counted.
class DailyTasksPlaceholder final : public MainGame::DailyTasks {
 public:
  DailyTasksPlaceholder();
  int32_t GetBoxNeedStar(int32_t index) const override;
  std::vector<int32_t> GetTaskBoxState() const override;
  std::vector<MainGame::PropItem> GetBoxRewards(int32_t index) const override;
  bool IsCanClaimBox(int32_t index) const override;
  int32_t GetStarNums() const override;
  void SetStarNums(int32_t value) override;
  void CollectStarTaskBox(int32_t index) override;
  void CheckAchieve(int32_t achieveType) override;
  void CompleteTask(int32_t taskType, int32_t errorTimes, int32_t continues) override;
};

// No tournament: gems are not counted.
class TournamentGemsPlaceholder final : public MainGame::TournamentGems {
 public:
  TournamentGemsPlaceholder();
  void AddTournamentGems(int32_t count) override;
};

// No notifications: the switch is not sent anywhere.
class NotificationBridgePlaceholder final : public MainGame::NotificationBridge {
 public:
  NotificationBridgePlaceholder();
  void SetDcOpenState(bool open) override;
};

// No sunlight booster: it never runs.
class SunLightBoosterPlaceholder final : public MainGame::SunLightBooster {
 public:
  SunLightBoosterPlaceholder();
  bool IsSunLightActing() const override;
};

// No stamp album: a stamp reward has no picture.
class StampAlbumPlaceholder final : public MainGame::StampAlbum {
 public:
  StampAlbumPlaceholder();
  std::shared_ptr<engine::Sprite> GetThemeStampSprite(int32_t stampId) const override;
};

// None of the features that leave level rewards for the home screen (stamps, tournament, garden,
// pet, hidden temple): every counter is 0.
class HomeLevelRewardsPlaceholder final : public MainGame::HomeLevelRewards {
 public:
  HomeLevelRewardsPlaceholder();
  int32_t TakeLevelReward(MainGame::PropEnum prop) override;
};

// The features behind the home screen's feature buttons not built yet (daily challenge, stamps,
// tournament, daily tasks, garden race): a tap opens nothing and the home screen stays. The
// game's entries (GameHomeFeatureEntries) derive from it and open the built ones.
class HomeFeatureEntriesPlaceholder : public MainGame::HomeFeatureEntries {
 public:
  HomeFeatureEntriesPlaceholder();
  bool OpenDailyChallenge() override;
  bool OpenStamps() override;
  bool OpenTournament() override;
  bool OpenDailyTasks() override;
  bool OpenGardenRace() override;
};

// The home screen's and the player data's feature slots that still have a placeholder, in one
// table: the game's composition root and the template viewer wire (and unwire) the same list,
// so a feature that lands leaves both at once.
void WireHomeFeaturePlaceholders();
void UnwireHomeFeaturePlaceholders();

}  // namespace app::placeholders
