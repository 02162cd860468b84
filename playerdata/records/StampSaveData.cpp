/*
 * Keeps the player's stamp album, theme unlocks, guide flags and activity dates. Ticket and
 * duplicate amounts live in PropMgr, and the counters held here are only emptied into it. The
 * first ticket gain unlocks the event and its themes; each stamp gained is then added to
 * unlockStamps, which holds one entry per copy. The activity dates are Unix milliseconds with -1
 * for unset, and the first and previous end times are copied from the period end, so
 * SetPeriodEndTime has to run before them.
 */
#include "playerdata/records/StampSaveData.h"

#include <algorithm>
#include <set>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/StampCalendar.h"
#include "playerdata/records/StampRecordHost.h"
#include "services/EventReportMgr.h"
#include "services/NativeMgr.h"

namespace MainGame {

// Moves the old counters into PropMgr. Each is zeroed once it is handed over, so a second call
// adds nothing: a ticketCount of 12 becomes 12 Ticket props and 0 here.
void StampSaveData::InitNewProp() {
  // The counter comes in by reference, since zeroing a copy would let the same amount be added
  // again on the next call.
  auto move = [](int32_t& legacy, PropEnum prop) {
    if (legacy <= 0) return;
    PropMgr::S().AddProp(prop, legacy, false);
    legacy = 0;
  };
  move(ticketCount, PropEnum::Ticket);
  move(diamondCount, PropEnum::Diamond);
  move(duplicates, PropEnum::Duplicate);
  SetDataDirty();
}

namespace {

bool Has(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Takes out a single copy and leaves the others: 1001, 1001 becomes 1001. The end test is needed
// because erasing end() is undefined.
void EraseFirst(std::vector<int32_t>& list, int32_t value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// ----- unlocks and themes ----------------------------------------------------------------------

void StampSaveData::SetThemeUnlock(int32_t id) {
  // A theme already open leaves the tip and newThemeUnlock alone, so only a real unlock raises
  // them.
  if (Has(unlockThemes, id)) return;
  tip = true;
  // Holds just the latest id: when FirstUnlock opens several themes in a row, the last of them
  // remains here.
  newThemeUnlock = id;
  unlockThemes.push_back(id);
  SetDataDirty();
}

bool StampSaveData::IsThemeUnlocked(int32_t themeId) const {
  return Has(unlockThemes, themeId);
}

void StampSaveData::FirstUnlock(int32_t level) {
  // Set before the host is called, so whatever the host reads from this record already shows the
  // event as unlocked.
  unlocked = true;
  SetDataDirty();
  SdkAdapter::NativeMgr::S().SaveProperty("stamp_unlock", 1);
  StampRecordHost& host = StampRecordHost::Current();
  for (const auto& [id, unlockLevel] : host.ThemeUnlockLevels()) {
    // Themes of the following level count as well: at level 9 a theme with unlockLevel 10 opens.
    if (unlockLevel <= level + 1) SetThemeUnlock(id);
  }
  host.CheckShowGotTicketGuide();
}

void StampSaveData::SetActivityUnlock() {
  activityUnlock = true;
  SetDataDirty();
  StampRecordHost::Current().TryActiveStamp();
}

void StampSaveData::SetTip(bool value) {
  tip = value;
  SetDataDirty();
}

// ----- tickets ---------------------------------------------------------------------------------

void StampSaveData::RefreshTicket(int32_t delta, int32_t level) {
  PropMgr::S().AddProp(PropEnum::Ticket, delta, false);
  // The level is noted for each call, even when delta is 0 or negative.
  getTicketLevels.push_back(level);
  StampRecordHost& host = StampRecordHost::Current();
  // The first positive gain unlocks the event; later ones tell the host the number added instead.
  // Because FirstUnlock sets unlocked, one call never does both.
  if (delta > 0 && !unlocked) {
    FirstUnlock(level);
  } else if (delta > 0) {
    host.SetStampAddTickets(delta);
  }
  // The test group gets no dot from this line, but a theme opened by FirstUnlock above may already
  // have raised it.
  if (!host.IsTestElderlyAnimation()) tip = true;
  SetDataDirty();
}

void StampSaveData::SetNotFirstTicket() {
  firstCreateTicket = false;
  SetDataDirty();
}

// ----- stamps of the album ---------------------------------------------------------------------

bool StampSaveData::IsNewStamp(int32_t stampId) const {
  return !Has(unlockStamps, stampId);
}

// Adds one copy of a stamp. A repeat is listed in repeatStamps as well, while a new one is
// reported and passed to the daily task; the first stamp also opens the avatar system.
void StampSaveData::OnGetStamp(int32_t id) {
  SetNotFirstStamp();
  // Has to be asked before the id is appended below, or each stamp would look like a repeat.
  if (Has(unlockStamps, id)) {
    repeatStamps.push_back(id);
  } else {
    static constexpr const char* kNewStampEvents[] = {"get_new_forest_stamp", "get_new_sea_stamp",
                                                      "get_new_grassland_stamp"};
    // The thousands of an id are its theme: 2005 / 1000 is 2, which reports "get_new_sea_stamp". A
    // theme outside 1 to 3 reports no event, but still reaches the daily-task check.
    const int32_t theme = id / 1000;
    if (theme >= 1 && theme <= 3) EventReportMgr::S().ReportEvent(kNewStampEvents[theme - 1]);
    SaveDataMgr::S().GetDailyTaskData().CheckAchieve(DailyTaskData::AchieveType::Stamp);
  }
  // Repeats are appended too, because GetStampCount finds the number of copies by counting equal
  // entries.
  unlockStamps.push_back(id);
  // Runs once per record: the stamp that opens the avatar system becomes the avatar at the same
  // time. Later stamps leave the chosen avatar alone.
  if (!headSystemUnlock) {
    headSystemUnlock = true;
    SetHomeHeadRedDotTip(true);
    SaveDataMgr::S().GetAccountData().SetHeadImg(StampRecordHost::Current().GetStampHeadImg(id));
    stampHeadId = id;
  }
  // Sent after the lists and the avatar are updated, so that listeners read the new state.
  TesselFramework::EnumEventSystem::S().Send(EventID::OnGetStamp);
  SetDataDirty();
}

void StampSaveData::SetNotFirstStamp() {
  // The guard asks for the avatar guide once; without it each further stamp would bring the guide
  // back.
  if (!firstStamp) return;
  firstStamp = false;
  isShowAvatarGuide = true;
  SetDataDirty();
}

// Gives up one copy. With two copies of 1001 the repeat entry goes and one copy stays; with a
// single copy the stamp leaves the album and IsNewStamp is true for it again.
void StampSaveData::OnBreakDownStamp(int32_t id) {
  if (!Has(unlockStamps, id)) return;
  EraseFirst(repeatStamps, id);
  EraseFirst(unlockStamps, id);
  SetDataDirty();
}

int32_t StampSaveData::GetStampCount(int32_t stampId) const {
  return static_cast<int32_t>(std::count(unlockStamps.begin(), unlockStamps.end(), stampId));
}

// Counts different stamps, not copies: 2001, 2001 and 2005 make 2 for theme 2, whose ids run from
// 2000 to 2999.
int32_t StampSaveData::GetThemeUnlockedStamps(int32_t themeId) const {
  const std::set<int32_t> distinct(unlockStamps.begin(), unlockStamps.end());
  // Widened before multiplying, so that a large theme id cannot overflow 32 bits.
  const int64_t low = int64_t{themeId} * 1000;
  return static_cast<int32_t>(std::count_if(
      distinct.begin(), distinct.end(), [&](int32_t id) { return id >= low && id < low + 1000; }));
}

int32_t StampSaveData::GetUnlockStampCount(const std::vector<int32_t>& stampIds) const {
  // Counts entries of the given list, so an id listed twice there counts twice, while extra copies
  // in the album change nothing.
  return static_cast<int32_t>(std::count_if(stampIds.begin(), stampIds.end(),
                                            [&](int32_t id) { return Has(unlockStamps, id); }));
}

// True just the first time a theme is added, which lets a caller act once per theme.
bool StampSaveData::AddCompleteTheme(int32_t themeId) {
  if (Has(completeThemeIds, themeId)) return false;
  completeThemeIds.push_back(themeId);
  SetDataDirty();
  return true;
}

// ----- pieces of the weekly activity -----------------------------------------------------------

void StampSaveData::CollectStamp(int32_t id, int32_t count) {
  // The subscript creates a missing entry at 0 before adding, so the first pieces of a stamp need
  // no set-up.
  stampState[id] += count;
  SetDataDirty();
}

int32_t StampSaveData::GetCollectStampCount(int32_t id) const {
  // Uses find because the subscript would insert an entry, which a const method cannot do.
  auto it = stampState.find(id);
  return it == stampState.end() ? 0 : it->second;
}

void StampSaveData::RefreshIsAllCollected(bool isCollect) {
  isAllCollected = isCollect;
  SetDataDirty();
}

// ----- avatar, red dots and guides -------------------------------------------------------------

void StampSaveData::SetHomeHeadRedDotTip(bool value) {
  // Stored before the event goes out, so listeners that read the flag see the new value.
  homeStampHeadTip = value;
  TesselFramework::EnumEventSystem::S().Send(EventID::OnAccountChange);
  SetDataDirty();
}

void StampSaveData::SetStampHeadId(int32_t id) {
  stampHeadId = id;
  SetDataDirty();
}

void StampSaveData::SetIsShowAvatarGuide(bool value) {
  isShowAvatarGuide = value;
  SetDataDirty();
}

// This and the guide setters below switch their flags one way; calling one again changes nothing
// but the dirty mark.
void StampSaveData::SetWordLineGuideShowed() {
  wordLineGuideShowed = true;
  SetDataDirty();
}
void StampSaveData::SetTicketGuideShowed() {
  ticketGuideShowed = true;
  SetDataDirty();
}
void StampSaveData::SetStampPanelGuideShowed() {
  stampPanelGuideShowed = true;
  SetDataDirty();
}
void StampSaveData::SetDivideGuideShowed() {
  divideGuideShowed = true;
  SetDataDirty();
}
void StampSaveData::SetDivideBtnGuideShowed() {
  divideBtnGuideShowed = true;
  SetDataDirty();
}
void StampSaveData::SetDiamondGuideShowed() {
  diamondGuideShowed = true;
  SetDataDirty();
}
void StampSaveData::SetTicketGuideFinish() {
  ticketGuideFinish = true;
  SetDataDirty();
}
void StampSaveData::SetStampPeriodGuideFinish() {
  stampPeriodGuideFinish = true;
  SetDataDirty();
}
void StampSaveData::SetAvatarGuideFinish() {
  avatarGuideFinish = true;
  SetDataDirty();
}

// ----- the activity week and period ------------------------------------------------------------

void StampSaveData::RefreshCurActivityThemeId(int32_t id) {
  curActivityThemeId = id;
  SetDataDirty();
}

base::DateTime StampSaveData::GetPeriodEndDateTime() const {
  // Without a period the end is today at 00:00, a moment that moves with the calendar until
  // SetPeriodEndTime stores a fixed one.
  if (periodEndTimeStamp == -1) return base::DateTime::Today();
  return StampCalendar::FromStampMs(periodEndTimeStamp);
}

void StampSaveData::SetPeriodEndTime() {
  periodEndTimeStamp = StampCalendar::ToStampMs(StampCalendar::ComingFriday(base::DateTime::Now()));
  SetDataDirty();
}

base::DateTime StampSaveData::GetFirstEndTime() const {
  // The smallest date-time makes an unset end lie before any real moment, which IsInFirstActivity
  // relies on.
  if (fristEndTime == -1) return base::DateTime::MinValue();
  return StampCalendar::FromStampMs(fristEndTime);
}

void StampSaveData::SetFirstEndTime() {
  // Copies the current period's end, so a later SetPeriodEndTime does not move it. With no period
  // set, today's 00:00 is stored.
  fristEndTime = StampCalendar::ToStampMs(GetPeriodEndDateTime());
  SetDataDirty();
}

base::DateTime StampSaveData::GetPreEndTime() const {
  if (preEndTime == -1) return base::DateTime::MinValue();
  return StampCalendar::FromStampMs(preEndTime);
}

void StampSaveData::SetPreEndTime() {
  // Records the end of the period on hand, so call it before SetPeriodEndTime replaces that with
  // the next one.
  preEndTime = StampCalendar::ToStampMs(GetPeriodEndDateTime());
  ClearPreData();
  SetDataDirty();
}

// Tickets and duplicates do not carry over to another period; diamonds are left untouched.
void StampSaveData::ClearPreData() {
  PropMgr::S().SetProp(PropEnum::Ticket, 0);
  PropMgr::S().SetProp(PropEnum::Duplicate, 0);
}

bool StampSaveData::IsInFirstActivity(const base::DateTime& localTime) const {
  // The end moment itself is already outside. While no first end is stored the answer is false,
  // since nothing is earlier than the smallest date-time.
  return localTime < GetFirstEndTime();
}

// The strings are keys of stored records, so even an odd spelling such as "fristEndTime" must
// stay. The old counters remain listed so that InitNewProp can find amounts in a loaded record.
void StampSaveData::DescribeJson(base::JsonFields<StampSaveData>& f) {
  f.Field("unlocked", &StampSaveData::unlocked);
  f.Field("headSystemUnlock", &StampSaveData::headSystemUnlock);
  f.Field("tip", &StampSaveData::tip);
  f.Field("ticketCount", &StampSaveData::ticketCount);
  f.Field("homeStampHeadTip", &StampSaveData::homeStampHeadTip);
  f.Field("diamondCount", &StampSaveData::diamondCount);
  f.Field("unlockThemes", &StampSaveData::unlockThemes);
  f.Field("unlockStamps", &StampSaveData::unlockStamps);
  f.Field("getTicketLevels", &StampSaveData::getTicketLevels);
  f.Field("newThemeUnlock", &StampSaveData::newThemeUnlock);
  f.Field("stampHeadId", &StampSaveData::stampHeadId);
  f.Field("wordLineGuideShowed", &StampSaveData::wordLineGuideShowed);
  f.Field("ticketGuideShowed", &StampSaveData::ticketGuideShowed);
  f.Field("stampPanelGuideShowed", &StampSaveData::stampPanelGuideShowed);
  f.Field("divideGuideShowed", &StampSaveData::divideGuideShowed);
  f.Field("divideBtnGuideShowed", &StampSaveData::divideBtnGuideShowed);
  f.Field("diamondGuideShowed", &StampSaveData::diamondGuideShowed);
  f.Field("repeatStamps", &StampSaveData::repeatStamps);
  f.Field("completeThemeIds", &StampSaveData::completeThemeIds);
  f.Field("isAllCollected", &StampSaveData::isAllCollected);
  f.Field("stampState", &StampSaveData::stampState);
  f.Field("duplicates", &StampSaveData::duplicates);
  f.Field("curActivityThemeId", &StampSaveData::curActivityThemeId);
  f.Field("activityUnlock", &StampSaveData::activityUnlock);
  f.Field("ticketGuideFinish", &StampSaveData::ticketGuideFinish);
  f.Field("stampPeriodGuideFinish", &StampSaveData::stampPeriodGuideFinish);
  f.Field("avatarGuideFinish", &StampSaveData::avatarGuideFinish);
  f.Field("firstCreateTicket", &StampSaveData::firstCreateTicket);
  f.Field("firstStamp", &StampSaveData::firstStamp);
  f.Field("periodEndTimeStamp", &StampSaveData::periodEndTimeStamp);
  f.Field("fristEndTime", &StampSaveData::fristEndTime);
  f.Field("preEndTime", &StampSaveData::preEndTime);
  f.Field("isShowAvatarGuide", &StampSaveData::isShowAvatarGuide);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::StampSaveData);
