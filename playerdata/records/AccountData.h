#pragma once
// The player profile: display name, worn avatar and frame (sprite names), and the avatars and
// frames owned. Cloud key "m_AccountData_Handler".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class AccountData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.AccountData";

  int32_t userId = 0;                         // the own leaderboard entry's id; always 0
  std::optional<std::string> name;            // given a made-up name at start-up when empty
  std::optional<std::string> headImg;         // worn avatar; given a default one when none
  std::optional<std::string> headBoard;       // worn frame; none or empty: no frame
  std::vector<std::string> getHeads;          // avatars of the older profile grid
  std::vector<std::string> getHeadBoards;     // frames won, in order; may repeat
  std::vector<std::string> getFestivalHeads;  // seasonal avatars won, in order; may repeat
  bool hasNewFestivalHead = false;  // a seasonal avatar came in since its tab was last opened

  void InitWithDefaultData() override { userId = 0; }
  // A file written before the seasonal avatars existed reads with an empty list (the member's
  // default), so nothing is left to mend after a load.
  std::string ToString() const override { return DescribeFields(*this); }

  // Every setter marks the record dirty. None checks its argument.
  // The name also goes into the own weekly tournament entry; reports "profile_change_name" and
  // sends OnAccountChange.
  void SetName(std::optional<std::string> value);
  // Sends OnAccountChange.
  void SetHeadImg(std::optional<std::string> head);
  // Reports "profile_change_frame" and sends OnAccountChange.
  void SetHeadBoard(std::optional<std::string> board);
  // The lists grow without a check for repeats and send no event: a screen that shows them
  // refreshes when its own caller says so.
  void AddNewHead(const std::string& head);
  void AddNewBoard(const std::string& board);
  // Also lights the seasonal avatar tab's red dot.
  void AddGetFestivalHead(const std::string& head);
  void ResetNewFestivalHead();
  void SetUserId(int32_t id);

  static void DescribeJson(base::JsonFields<AccountData>& f) {
    f.Field("userId", &AccountData::userId);
    f.Field("name", &AccountData::name);
    f.Field("headImg", &AccountData::headImg);
    f.Field("headBoard", &AccountData::headBoard);
    f.Field("getHeads", &AccountData::getHeads);
    f.Field("getHeadBoards", &AccountData::getHeadBoards);
    f.Field("getFestivalHeads", &AccountData::getFestivalHeads);
    f.Field("hasNewFestivalHead", &AccountData::hasNewFestivalHead);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in AccountData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::AccountData);
