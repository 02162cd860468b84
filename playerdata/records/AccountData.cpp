// The JSON conversions of AccountData, compiled once for every source that reads or writes it,
// and the profile's setters.
#include "playerdata/records/AccountData.h"

#include <utility>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/TournamentSaveData.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

// Listeners get the event id alone, so each setter stores the new value before calling this; a
// listener that reads the record then finds the change.
void SendAccountChange() {
  TesselFramework::EnumEventSystem::S().Send(EventID::OnAccountChange);
}

}  // namespace

void AccountData::SetName(std::optional<std::string> value) {
  name = std::move(value);
  SetDataDirty();
  EventReportMgr::S().ReportEvent("profile_change_name", EventPlatform::Firebase);
  // Passes the member, not the parameter: value was moved from above and no longer reliably holds
  // the name. An unset name is handed on unset.
  SaveDataMgr::S().GetTournamentSaveData().SetSelfName(name);
  SendAccountChange();
}

void AccountData::SetHeadImg(std::optional<std::string> head) {
  headImg = std::move(head);
  SetDataDirty();
  SendAccountChange();
}

void AccountData::SetHeadBoard(std::optional<std::string> board) {
  headBoard = std::move(board);
  EventReportMgr::S().ReportEvent("profile_change_frame", EventPlatform::Firebase);
  SetDataDirty();
  SendAccountChange();
}

void AccountData::AddNewHead(const std::string& head) {
  getHeads.push_back(head);
  SetDataDirty();
}

void AccountData::AddNewBoard(const std::string& board) {
  getHeadBoards.push_back(board);
  SetDataDirty();
}

// The flag goes up for a repeated avatar too, and stays up until ResetNewFestivalHead lowers it.
void AccountData::AddGetFestivalHead(const std::string& head) {
  getFestivalHeads.push_back(head);
  hasNewFestivalHead = true;
  SetDataDirty();
}

// Lowers the flag only; the avatars won stay in getFestivalHeads.
void AccountData::ResetNewFestivalHead() {
  hasNewFestivalHead = false;
  SetDataDirty();
}

// Stores the id without sending OnAccountChange, unlike the setters for name, avatar and frame.
void AccountData::SetUserId(int32_t id) {
  userId = id;
  SetDataDirty();
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::AccountData);
