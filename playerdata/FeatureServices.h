#pragma once
// The features the player data and the screens on it reach that have their own subsystems: the
// daily star tasks, the tournament, the notifications, the sunlight booster, the store and the
// stamp album. One small interface each, so the composition root can wire a placeholder for a
// feature the game does not have yet and the real manager once it lands.
//
//   DailyTasks::Current().GetBoxNeedStar(0);
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Service.h"
#include "playerdata/PropItem.h"

namespace engine {
class Sprite;
}

namespace MainGame {

// The daily star tasks (DailyTaskMgr and its record).
class DailyTasks {
 public:
  virtual ~DailyTasks() = default;
  static DailyTasks& Current() { return base::Service<DailyTasks>::Get(); }

  // The stars box index needs (20, 40 ... 140).
  virtual int32_t GetBoxNeedStar(int32_t index) const = 0;
  // The states of the seven boxes (1 collected).
  virtual std::vector<int32_t> GetTaskBoxState() const = 0;
  // The box's rewards, in order.
  virtual std::vector<PropItem> GetBoxRewards(int32_t index) const = 0;
  // Enough stars for box index, and not collected.
  virtual bool IsCanClaimBox(int32_t index) const = 0;
  // DailyTaskMgr.GetStarNums: stars earned and not yet shown flying into the home star box.
  virtual int32_t GetStarNums() const = 0;
  virtual void SetStarNums(int32_t value) = 0;
  // DailyTaskMgr.CollectStarTaskBox(index): the star-task box of that index is collected.
  virtual void CollectStarTaskBox(int32_t index) = 0;
  // DailyTaskData.CheckAchieve(type) and DailyTaskMgr.CompleteTask(type, errorTimes, continues).
  virtual void CheckAchieve(int32_t achieveType) = 0;
  virtual void CompleteTask(int32_t taskType, int32_t errorTimes, int32_t continues) = 0;
};

// TournamentMgr.AddGem(count): the gems a level's rewards carry.
class TournamentGems {
 public:
  virtual ~TournamentGems() = default;
  static TournamentGems& Current() { return base::Service<TournamentGems>::Get(); }
  virtual void AddTournamentGems(int32_t count) = 0;
};

// NotificationMgr.AndroidSetDCOpenState(open): the daily-challenge reminder's switch.
class NotificationBridge {
 public:
  virtual ~NotificationBridge() = default;
  static NotificationBridge& Current() { return base::Service<NotificationBridge>::Get(); }
  virtual void SetDcOpenState(bool open) = 0;
};

// SunLightBTMgr.IsActing: the sunlight booster runs (its bonus tag shows on sunlight flights).
class SunLightBooster {
 public:
  virtual ~SunLightBooster() = default;
  static SunLightBooster& Current() { return base::Service<SunLightBooster>::Get(); }
  virtual bool IsSunLightActing() const = 0;
};

// PetMgr.TryAddSunLightOfCleanLevel: the SunLight a cleared level of the main progression gives
// while the pet feature is active (5, and 15 more while the sunlight booster runs).
class PetLevelRewards {
 public:
  virtual ~PetLevelRewards() = default;
  static PetLevelRewards& Current() { return base::Service<PetLevelRewards>::Get(); }
  virtual void TryAddSunLightOfCleanLevel() = 0;
};

// The store: GameUtility.IsTestStore, and GameUtility.GoToStore with no arguments (the store
// panel). Without the store test the top bar's add button opens the free-coins dialog.
class StoreEntry {
 public:
  virtual ~StoreEntry() = default;
  static StoreEntry& Current() { return base::Service<StoreEntry>::Get(); }
  virtual bool IsTestStore() const = 0;
  virtual void GoToStore() = 0;
};

// StampActivityMgr.GetThemeStampSprite(stampId): a stamp reward's picture; null when none.
class StampAlbum {
 public:
  virtual ~StampAlbum() = default;
  static StampAlbum& Current() { return base::Service<StampAlbum>::Get(); }
  virtual std::shared_ptr<engine::Sprite> GetThemeStampSprite(int32_t stampId) const = 0;
};

}  // namespace MainGame
