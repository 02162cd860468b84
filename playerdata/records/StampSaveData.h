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

  static void DescribeJson(base::JsonFields<StampSaveData>& f);
};

}  // namespace MainGame

// The JSON conversions are compiled once, in StampSaveData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::StampSaveData);
