#pragma once
// What the home screen's icons ask of the features behind them that keep their own managers:
// the garden race, the hidden temple, the tournament's week and the reindeer's level. Each
// feature answers from its manager; the composition root wires the feature's answer, or, while
// a feature is not part of the game, one that reads its saved record the way the manager would.
//
//   if (HomeFeatureStatus::Current().HiddenTempleRedPoint()) ...
//
// Main thread only.
#include <cstdint>

#include "base/DateTime.h"
#include "base/Service.h"

namespace MainGame {

class HomeFeatureStatus {
 public:
  virtual ~HomeFeatureStatus() = default;
  static HomeFeatureStatus& Current() { return base::Service<HomeFeatureStatus>::Get(); }

  // GardenMissionMgr.GetRank (the player's place, from 1) and GetEndTime (device clock).
  virtual int32_t GardenRank() const = 0;
  virtual base::DateTime GardenEndTime() const = 0;
  // HiddenTempleSystem.IsRedPoint and IsAllPass(-1).
  virtual bool HiddenTempleRedPoint() const = 0;
  virtual bool HiddenTempleAllPass() const = 0;
  // TournamentMgr.GetNetTournamentConfig(curSeasonId) exists, IsNextWeek, GetRewardGems(rank).
  virtual bool HasTournamentConfig(int32_t seasonId) const = 0;
  virtual bool IsNextTournamentWeek() const = 0;
  virtual int32_t TournamentRewardGems(int32_t rank) const = 0;
  // PetMgr.GetPetLevel(Reindeer): 0 while not owned.
  virtual int32_t ReindeerLevel() const = 0;
};

}  // namespace MainGame
