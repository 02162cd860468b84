#pragma once
// Stamps: unlock state, tickets granted per level, the album's stamps and duplicates, the
// weekly activity's pieces and period, first-time flags and the guides of the stamp screens.
// Cloud key "m_StampSaveData_Handler".
//
// Tickets, rubies and duplicates are inventory props; the legacy counters here move into them
// when an older file loads.
#include <cstdint>
#include <map>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class StampSaveData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.StampSaveData";

  bool unlocked = false;                 // stamps unlocked for the player
  bool headSystemUnlock = false;         // the first stamp got was made the avatar
  bool tip = false;                      // red dot on the home screen's stamp button
  int32_t ticketCount = 0;               // legacy; moved into the Ticket prop at load
  bool homeStampHeadTip = false;         // red dot on the profile button for a new stamp avatar
  int32_t diamondCount = 0;              // legacy; moved into the Diamond prop at load
  std::vector<int32_t> unlockThemes;     // album themes opened, in order
  std::vector<int32_t> unlockStamps;     // one entry per stamp copy got
  std::vector<int32_t> getTicketLevels;  // levels whose tickets were granted
  int32_t newThemeUnlock = -1;           // the theme opened last
  int32_t stampHeadId = 0;               // stamp of the stamp avatar in use
  bool wordLineGuideShowed = false;
  bool ticketGuideShowed = false;
  bool stampPanelGuideShowed = false;
  bool divideGuideShowed = false;
  bool divideBtnGuideShowed = false;
  bool diamondGuideShowed = false;
  std::vector<int32_t> repeatStamps;      // duplicate copies not yet converted
  std::vector<int32_t> completeThemeIds;  // completed album themes, each once
  bool isAllCollected = false;            // the event theme's completion reward was given
  std::map<int32_t, int32_t> stampState;  // weekly activity: pieces per stamp id
  int32_t duplicates = 0;                 // legacy; moved into the Duplicate prop at load
  int32_t curActivityThemeId = 1;
  bool activityUnlock = false;
  bool ticketGuideFinish = false;
  bool stampPeriodGuideFinish = false;
  bool avatarGuideFinish = false;
  bool firstCreateTicket = true;    // the next level with activity tickets gets 3
  bool firstStamp = true;           // the first box or draw is still to come
  int64_t periodEndTimeStamp = -1;  // end of the activity period, Unix ms; -1 none
  int64_t fristEndTime = -1;        // end of the first activity period, Unix ms (name as stored)
  int64_t preEndTime = -1;          // end of the last period whose start dialog was shown
  bool isShowAvatarGuide = false;   // the stamp avatar guide is pending

  // Moves the legacy counters into their props.
  void OnDataLoadFinish() override { InitNewProp(); }
  std::string ToString() const override { return DescribeFields(*this); }

  // Each legacy counter above 0 is added to its prop and cleared; the record is marked dirty.
  void InitNewProp();

  // Every operation below that changes a field marks the record dirty. The ones that reach the
  // catalogue or the activity go through StampRecordHost.

  // --- Unlocks and themes ---
  // A theme not opened yet: opened last, the stamp button's red dot lit.
  void SetThemeUnlock(int32_t id);
  bool IsThemeUnlocked(int32_t themeId) const;
  // Stamps unlock: the native property "stamp_unlock" = 1, every catalogue theme with
  // unlockLevel <= level + 1 opens, then the got-ticket guide.
  void FirstUnlock(int32_t level);
  // The weekly activity unlocks (for good), then the activity decision runs.
  void SetActivityUnlock();
  void SetTip(bool value);

  // --- Tickets ---
  // delta tickets into the Ticket prop (no prop events) and the level recorded, also for 0;
  // a positive delta unlocks stamps the first time, afterwards it is the home screen's "+N";
  // the red dot is lit outside the elderly-animation group.
  void RefreshTicket(int32_t delta, int32_t level);
  void SetNotFirstTicket();

  // --- Stamps of the album ---
  bool IsNewStamp(int32_t stampId) const;
  // A drawn stamp: a copy kept (a repeat also as a duplicate); the first stamp ever becomes the
  // avatar; OnGetStamp is sent.
  void OnGetStamp(int32_t id);
  void SetNotFirstStamp();
  // A duplicate converted: one copy and one duplicate fewer.
  void OnBreakDownStamp(int32_t id);
  bool HasRepeatStamp() const { return !repeatStamps.empty(); }
  int32_t GetStampCount(int32_t stampId) const;
  // Distinct stamps got of the theme's id range.
  int32_t GetThemeUnlockedStamps(int32_t themeId) const;
  // Catalogue stamps of the theme that were got (0 for an unknown theme); `stampIds` are the
  // theme's stamps as the catalogue lists them.
  int32_t GetUnlockStampCount(const std::vector<int32_t>& stampIds) const;
  // False when the theme was already complete.
  bool AddCompleteTheme(int32_t themeId);

  // --- Pieces of the weekly activity ---
  void CollectStamp(int32_t id, int32_t count);
  int32_t GetCollectStampCount(int32_t id) const;
  void RefreshIsAllCollected(bool isCollect);

  // --- Avatar, red dots and guides ---
  void SetHomeHeadRedDotTip(bool value);  // also sends OnAccountChange
  void SetStampHeadId(int32_t id);
  void SetIsShowAvatarGuide(bool value);
  void SetWordLineGuideShowed();
  void SetTicketGuideShowed();
  void SetStampPanelGuideShowed();
  void SetDivideGuideShowed();
  void SetDivideBtnGuideShowed();
  void SetDiamondGuideShowed();
  void SetTicketGuideFinish();
  void SetStampPeriodGuideFinish();
  void SetAvatarGuideFinish();

  // --- The activity week and period (local times; see StampCalendar) ---
  void RefreshCurActivityThemeId(int32_t id);
  // The running period's end; today 00:00 while none is stored.
  base::DateTime GetPeriodEndDateTime() const;
  // The period ends on this week's Friday 00:00.
  void SetPeriodEndTime();
  // The first period's end; the minimum date while none.
  base::DateTime GetFirstEndTime() const;
  void SetFirstEndTime();
  // The end of the last period whose start dialog showed; the minimum date while none.
  base::DateTime GetPreEndTime() const;
  // Records the running period as announced and clears the tickets and duplicates still held:
  // what is left of the last period is lost.
  void SetPreEndTime();
  void ClearPreData();
  // Before the end of the first period (false while none was recorded).
  bool IsInFirstActivity(const base::DateTime& localTime) const;

  static void DescribeJson(base::JsonFields<StampSaveData>& f);
};

}  // namespace MainGame

// The JSON conversions are compiled once, in StampSaveData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::StampSaveData);
