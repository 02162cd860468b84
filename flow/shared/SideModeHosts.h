#pragma once
// What the game flow needs of the side modes and events that sit beside it: the tournament, the
// daily tasks, the seasonal and stamp events, the daily challenge's monthly data and the
// word-search mode. One small interface each, read through its slot (base/Service.h).
//
//   if (TournamentHost::Current().IsTournamentActive()) ...;
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Service.h"
#include "engine/Routine.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

// TournamentMgr.
class TournamentHost {
 public:
  virtual ~TournamentHost() = default;
  static TournamentHost& Current() { return base::Service<TournamentHost>::Get(); }

  virtual bool IsTournamentActive() const = 0;
  // Unlocks the tournament (the player record's flag is set).
  virtual void TournamentOnUnlock() = 0;
  virtual int32_t GetCurSeasonId() const = 0;
  // MinValue for a season it does not know.
  virtual base::DateTime GetSeasonStartTime(int32_t seasonId) const = 0;
  // TournamentSaveData.UpNewTour: an old player's tournament record moves to the new rules.
  virtual void UpNewTour() = 0;
};

// DailyTaskMgr.
class DailyTaskHost {
 public:
  virtual ~DailyTaskHost() = default;
  static DailyTaskHost& Current() { return base::Service<DailyTaskHost>::Get(); }

  // DailyTaskMgr.Init: the start-up's step of the daily tasks.
  virtual void Init() = 0;
  // DailyTaskMgr.UnlockDailyTask, and the task-button guide of the in-level screen.
  virtual void UnlockDailyTask() = 0;
  virtual void ShowTaskGuide() = 0;
};

// AccountMgr and StampActivityMgr: the collections' steps of the start-up, of the word game's
// start and of a cleared main level.
class CollectionsHost {
 public:
  virtual ~CollectionsHost() = default;
  static CollectionsHost& Current() { return base::Service<CollectionsHost>::Get(); }

  // AccountMgr.Init and StampActivityMgr.Init, in the start-up's order.
  virtual void InitAccount() = 0;
  virtual void InitStamps() = 0;
  // StampActivityMgr.TryActiveStamp: whether the weekly stamp activity runs in this run.
  virtual void TryActiveStamp() = 0;
  // StampActivityMgr.isActiveStamp: the weekly activity runs in this run.
  virtual bool IsActiveStamp() const = 0;
  // A cleared main level (before the feature unlocks): while the activity runs, its first-week
  // event and the level's `tickets` granted for `level`.
  virtual void OnMainLevelCleaned(int32_t tickets, int32_t level) = 0;
  // After a cleared main level: album themes open by level, the weekly activity unlocks at its
  // level.
  virtual void OnActivityNextLevel(int32_t level) = 0;
};

// ChristmasMgr and StampActivityMgr.
class SeasonalEventsHost {
 public:
  virtual ~SeasonalEventsHost() = default;
  static SeasonalEventsHost& Current() { return base::Service<SeasonalEventsHost>::Get(); }

  // ChristmasMgr.GetChristmasCount: the words that get Christmas items in a new level (2 or 3).
  virtual int32_t GetChristmasCount() const = 0;
  // StampActivityMgr.CreateTicketCount (tickets of a new level in the stamp-period test) and
  // GMOPENACTIVTY (a tester opened the stamp event on a weekend).
  virtual int32_t CreateStampTicketCount() const = 0;
  virtual bool IsStampActivityGmOpen() const = 0;
};

// DCConfigMgr.IsToday for a date: the daily challenge's days follow the local clock.
inline bool IsDcToday(const base::DateTime& d) {
  const base::DateTime now = base::DateTime::Now();
  return d.Year() == now.Year() && d.Month() == now.Month() && d.Day() == now.Day();
}

// One day's level of the daily challenge, as its month's configuration gives it.
struct DcDayLevel {
  std::string topicWord;               // the title's key word, a word to find
  std::vector<std::string> hintWords;  // found from the start
  std::vector<std::string> words;      // the other answer words, deciphered
  std::string dcTopic;                 // the title, words separated by single spaces
  base::DateTime date;                 // the level's day, at midnight
};

// DCConfigMgr and SearchGameSystem.
class SideModesHost {
 public:
  virtual ~SideModesHost() = default;
  static SideModesHost& Current() { return base::Service<SideModesHost>::Get(); }

  // DCConfigMgr.Init: the pre-load waits for it (the month downloads go on in the background).
  virtual engine::Routine InitDc() = 0;
  // DCConfigMgr.LoadDcConfig: the cached current month of a newly chosen game language.
  virtual void LoadDcConfig(AllLanguage language) = 0;
  // DCConfigMgr.GetDcNetInfo(yearMonth) exists: the month's daily challenge is loaded.
  virtual bool HasDcNetInfo(const std::string& yearMonth) const = 0;
  // DCConfigMgr.GetDcLevelInfoByDay: none when the month is not loaded or has no such day.
  virtual std::optional<DcDayLevel> GetDcDayLevel(const std::string& yearMonth, int day) const = 0;
  // SearchGameSystem.OnUnlock: the word-search mode's first unlock.
  virtual void OnSearchGameUnlock() = 0;
};

}  // namespace MainGame
