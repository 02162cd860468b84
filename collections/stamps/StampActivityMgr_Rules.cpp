// The rules of stamp collecting: the activity and its calendar, tickets and boxes, draws, the
// duplicate trade, collection state, theme opening, guides and the first-week events.
#include <algorithm>

#include "base/Random.h"
#include "collections/stamps/StampActivityMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/GameUtility.h"
#include "framework/logging/Log.h"
#include "playerdata/Define.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/StampCalendar.h"
#include "playerdata/records/StampSaveData.h"
#include "services/EventReportMgr.h"
#include "tasks/DailyTaskMgr.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

// Asks the save manager each time, so no reference to the record is kept between calls.
StampSaveData& Record() {
  return SaveDataMgr::S().GetStampSaveData();
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

// ----- activity and calendar -------------------------------------------------------------------

void StampActivityMgr::TryActiveStamp(bool /*isFirst*/) {
  DailyTaskMgr& tasks = DailyTaskMgr::S();
  DailyTaskData& taskData = SaveDataMgr::S().GetDailyTaskData();
  // isActiveStamp is set on both paths before the daily tasks are built, so code that reads the
  // flag from there sees the new state. InitDailyTask precedes UpdateStampTask on both paths as
  // well.
  if (!IsActiveStamp()) {
    isActiveStamp = false;
    tasks.InitDailyTask();
    taskData.UpdateStampTask();
    return;
  }
  isActiveStamp = true;
  // The week's theme and the period's end are put into the record before the tasks are set up.
  SetCurActivityThemeId();
  StampSaveData& record = Record();
  record.SetPeriodEndTime();
  tasks.InitDailyTask();
  taskData.UpdateStampTask();
  // MinValue means that no first period has been recorded. The value is set once and then kept, so
  // that IsStampPeriodTipDue can tell later periods from the first.
  if (record.GetFirstEndTime() == base::DateTime::MinValue()) record.SetFirstEndTime();
}

bool StampActivityMgr::IsActiveStamp() const {
  // The unlock is required even with the testers' override, which lifts only the weekend rule.
  if (!Record().activityUnlock) return false;
  if (GMOPENACTIVTY) return true;
  return !StampCalendar::IsWeekend(base::DateTime::Now());
}

bool StampActivityMgr::IsActivityUnlocked() const {
  return Record().activityUnlock;
}

void StampActivityMgr::SetCurActivityThemeId() {
  if (configs.empty()) return;  // no theme: the stored one stays
  const base::DateTime now = base::DateTime::Now();
  size_t index = 0;
  // A clock set before the activity's start takes the first theme, so WeekIndex is not asked about
  // a time before its origin.
  if (now < StampCalendar::ActivityStartTime()) {
    Log::e("stamp邮票活动开启时间晚于当前时间!");
  } else {
    // The themes rotate by week: with 5 themes, week index 12 gives 12 % 5 = 2, the third theme.
    // The result depends on the catalogue's size, so a merge that adds themes can change the
    // week's theme at the next call.
    index = static_cast<size_t>(StampCalendar::WeekIndex(now)) % configs.size();
  }
  StampSaveData& record = Record();
  record.curActivityThemeId = configs[index].id;
  record.SetDataDirty();
}

int32_t StampActivityMgr::GetCurThemeId() const {
  return Record().curActivityThemeId;
}

// Renews the period's end only when the stored one has passed and it is not the weekend. A start
// on Saturday leaves the old end in place; a start on the following Monday sets a new one.
void StampActivityMgr::CheckStampPeriodTime() {
  StampSaveData& record = Record();
  if (!GameUtility::IsTestStampPeriod() || !record.activityUnlock) return;
  const base::DateTime now = base::DateTime::Now();
  if (now > record.GetPeriodEndDateTime() && !StampCalendar::IsWeekend(now))
    record.SetPeriodEndTime();
}

base::DateTime StampActivityMgr::GetCurActivityOverTime() const {
  return Record().GetPeriodEndDateTime();
}

bool StampActivityMgr::CanShowStampPeriodIcon() const {
  const StampSaveData& record = Record();
  // The unlock, the finished ticket guide and a weekday are all needed, plus either the finished
  // period guide or a level past the unlock level. With an unlock level of 20, level 21 is the
  // first to do without the period guide.
  const bool open = record.activityUnlock && record.ticketGuideFinish &&
                    !StampCalendar::IsWeekend(base::DateTime::Now()) &&
                    (record.stampPeriodGuideFinish ||
                     GameProgressMgr::S().CurrentLevelNum() > Define::stampUnlockLevel());
  // Unlike in IsActiveStamp, the testers' override skips all of these conditions, the unlock
  // included.
  return open || GMOPENACTIVTY;
}

bool StampActivityMgr::IsStampPeriodTipDue() const {
  if (!GameUtility::IsTestStampPeriod()) return false;
  const StampSaveData& record = Record();
  const base::DateTime periodEnd = record.GetPeriodEndDateTime();
  const base::DateTime firstEnd = record.GetFirstEndTime();
  // A pre-end time below the period's end means this period has not been announced yet. The
  // first-end tests leave out the player's first period: a first end must be recorded and lie
  // before the current end. A timestamp of -1 stands for no period end.
  return CanShowStampPeriodIcon() && record.avatarGuideFinish &&
         record.GetPreEndTime() < periodEnd && firstEnd != base::DateTime::MinValue() &&
         firstEnd < periodEnd && record.periodEndTimeStamp != -1;
}

bool StampActivityMgr::TryShowStampPeriodTip() {
  if (!IsStampPeriodTipDue()) return false;
  // Changes the record, so call this method only when the dialog can really be shown: the period
  // then counts as announced. To ask without side effects, use IsStampPeriodTipDue.
  Record().SetPreEndTime();
  // The start dialog (StampStartDialogPanel with the week's theme) comes with the stamp screens.
  Log::Log_Game(std::string(m_LogTag) + "period start dialog due, theme " +
                std::to_string(GetCurThemeId()));
  return true;
}

// ----- tickets and boxes -----------------------------------------------------------------------

int32_t StampActivityMgr::CreateTicketCount() {
  StampSaveData& record = Record();
  // The first call for a record gives 3 tickets, as many as the first box costs
  // (stampCountForTickets). The flag is used up by the call itself, whether or not the level is
  // finished.
  if (record.firstCreateTicket) {
    record.firstCreateTicket = false;
    record.SetDataDirty();
    return 3;
  }
  // 70% give 2 tickets and 30% give 3, on average 2.3 a level.
  return base::Random::Global().NextDouble() < 0.7 ? 2 : 3;
}

// The first box costs 3 tickets, later ones 10.
int32_t StampActivityMgr::StampNeedTicketCount() const {
  return Record().firstStamp ? stampCountForTickets : stampNeedTicket;
}

// How many boxes the tickets held can pay for, with the cheaper first box counted apart. While the
// first is still open, 2 tickets give 0, 3 give 1, 12 still give 1 (9 left over) and 13 give 1 +
// 10 / 10 = 2. Afterwards 25 tickets give 25 / 10 = 2.
int32_t StampActivityMgr::GetCurCanGetStampCount() const {
  const int32_t tickets = PropMgr::S().GetPropCount(PropEnum::Ticket);
  if (Record().firstStamp) {
    if (tickets < stampCountForTickets) return 0;
    return 1 + (tickets - stampCountForTickets) / stampNeedTicket;
  }
  return tickets / stampNeedTicket;
}

int32_t StampActivityMgr::GetLevelAllTicketCount() const {
  const auto progress = GameProgressMgr::S().LevelProgress();
  if (!progress) return 0;
  // The weekly activity puts a list of tickets into a level, the album at most one.
  if (isActiveStamp) return static_cast<int32_t>(progress->stampTickets.size());
  return progress->stampTicket ? 1 : 0;
}

int32_t StampActivityMgr::GetLevelFindTicketCount() const {
  const auto progress = GameProgressMgr::S().LevelProgress();
  if (!progress) return 0;
  if (GameUtility::IsTestStampPeriod()) {
    // A ticket counts as found once its word is among the found words; two tickets on the same
    // word would both count.
    return static_cast<int32_t>(std::count_if(
        progress->stampTickets.begin(), progress->stampTickets.end(),
        [&](const auto& ticket) { return Contains(progress->findWords, ticket.word); }));
  }
  return progress->stampTicket && Contains(progress->findWords, progress->stampTicket->word) ? 1
                                                                                             : 0;
}

// ----- draws and duplicates --------------------------------------------------------------------

const StampConfig* StampActivityMgr::DrawOfRarity(const StampThemeConfig& theme,
                                                  int32_t level) const {
  const std::vector<StampConfig>& ofLevel = theme.GetLevelStamps(level);
  // No other rarity is tried in its place: callers must expect null.
  if (ofLevel.empty()) return nullptr;
  const StampConfig& drawn = ofLevel[static_cast<size_t>(
      base::Random::Global().Range(0, static_cast<int>(ofLevel.size())))];
  // The scratch list is refilled by the next call: answer with the catalogue's own stamp.
  for (const StampConfig& stamp : theme.stamps) {
    if (stamp.id == drawn.id) return &stamp;
  }
  return nullptr;
}

// Rarity 1, 2 and 3 come with 50%, 30% and 20%: v = 0.65 is not below 0.5 but below 0.8, so rarity
// 2 is drawn. Null when the theme is unknown or has no stamp of the drawn rarity.
const StampConfig* StampActivityMgr::UnlockStampByRate(int32_t themeId) const {
  const StampThemeConfig* theme = GetStampThemeConfigById(themeId);
  if (!theme) return nullptr;
  const double v = base::Random::Global().NextDouble();
  return DrawOfRarity(*theme, v < 0.5 ? 1 : v < 0.8 ? 2 : 3);
}

// Has its own odds, 60%, 30% and 10%, so v = 0.55 gives rarity 1 here but rarity 2 in
// UnlockStampByRate. Answers -1 where that method gives null.
int32_t StampActivityMgr::RandGetStampInTheme(int32_t themeId) const {
  const StampThemeConfig* theme = GetStampThemeConfigById(themeId);
  if (!theme) return -1;
  const double v = base::Random::Global().NextDouble();
  const StampConfig* stamp = DrawOfRarity(*theme, v < 0.6 ? 1 : v < 0.9 ? 2 : 3);
  return stamp ? stamp->id : -1;
}

std::vector<int32_t> StampActivityMgr::RandGetStampInTheme(int32_t themeId, int32_t count,
                                                           bool isSame) const {
  std::vector<int32_t> ids;
  if (count <= 0) return ids;
  // Tested once up front, so an unknown theme gives an empty list and not `count` times -1.
  if (!GetStampThemeConfigById(themeId)) {
    Log::e("随机邮票出错");
    return ids;
  }
  if (isSame) {
    // One draw, repeated: a count of 3 may give 1004, 1004, 1004. Without isSame each piece is
    // drawn on its own, and repeats can still happen by chance.
    ids.assign(static_cast<size_t>(count), RandGetStampInTheme(themeId));
    return ids;
  }
  for (int32_t i = 0; i < count; ++i)
    ids.push_back(RandGetStampInTheme(themeId));
  return ids;
}

// A stamp is worth as many duplicates as its rarity number, so one of rarity 3 gives 3; an unknown
// id gives 0.
int32_t StampActivityMgr::GetDuplicatesForStamp(int32_t id) const {
  const StampConfig* stamp = GetStampConfigById(id);
  return stamp ? stamp->level : 0;
}

// Picks the stamp closest to completion: the first with 2 pieces, else the first with 1, else the
// first with none. Piece counts of 3, 1, 2, 0 select the third stamp. Answers -1 when every stamp
// has three or more pieces or the theme is unknown.
int32_t StampActivityMgr::GetStampForDuplicates(int32_t themeId) const {
  const StampThemeConfig* theme = GetStampThemeConfigById(themeId);
  if (!theme) return -1;
  const StampSaveData& record = Record();
  for (int32_t pieces : {2, 1, 0}) {
    for (const StampConfig& stamp : theme->stamps) {
      if (record.GetCollectStampCount(stamp.id) == pieces) return stamp.id;
    }
  }
  return -1;
}

// ----- collection state ------------------------------------------------------------------------

bool StampActivityMgr::IsCollected(int32_t id) const {
  // The third piece completes a stamp; further ones do not change the answer.
  return Record().GetCollectStampCount(id) > 2;
}

// Counts completed stamps, not pieces. IsThemeCollected compares the result with exactly 9, so it
// relies on themes having nine stamps.
int32_t StampActivityMgr::ThemeCollectState(int32_t themeId) const {
  const StampThemeConfig* theme = GetStampThemeConfigById(themeId);
  if (!theme) return 0;
  return static_cast<int32_t>(
      std::count_if(theme->stamps.begin(), theme->stamps.end(),
                    [&](const StampConfig& s) { return IsCollected(s.id); }));
}

// Empty for a completed theme and for an unknown one, so an empty list alone does not prove
// completion.
std::vector<int32_t> StampActivityMgr::GetThemeUnCollectList(int32_t themeId) const {
  std::vector<int32_t> ids;
  if (const StampThemeConfig* theme = GetStampThemeConfigById(themeId)) {
    for (const StampConfig& stamp : theme->stamps) {
      if (!IsCollected(stamp.id)) ids.push_back(stamp.id);
    }
  }
  return ids;
}

// ----- album -----------------------------------------------------------------------------------

void StampActivityMgr::CheckThemeUnlock() {
  StampSaveData& record = Record();
  if (!record.unlocked) return;
  const int32_t level = GameProgressMgr::S().CurrentLevelNum();
  for (const StampThemeConfig& theme : configs) {
    // Opens themes one level ahead: at level 19 a theme with unlockLevel 20 opens, one with 21
    // does not. Themes opened earlier are passed again on each call, so SetThemeUnlock has to
    // accept an id it already has.
    if (theme.unlockLevel <= level + 1) record.SetThemeUnlock(theme.id);
  }
}

void StampActivityMgr::AddNewStamp(int32_t newStampId) {
  // The record decides what counts as new; newStamps is only the list for this run and may hold an
  // id twice.
  if (Record().IsNewStamp(newStampId)) newStamps.push_back(newStampId);
}

bool StampActivityMgr::IsNewStamp(int32_t stampId) const {
  return std::find(newStamps.begin(), newStamps.end(), stampId) != newStamps.end();
}

// Removes one entry per call; an id that is not listed is ignored.
void StampActivityMgr::RemoNewStamps(int32_t stampId) {
  auto it = std::find(newStamps.begin(), newStamps.end(), stampId);
  if (it != newStamps.end()) newStamps.erase(it);
}

// ----- display values --------------------------------------------------------------------------

float StampActivityMgr::GetStampAlpha(float value) {
  // Zero and below give full opacity, not the faintest step. Above that the value rises in steps
  // whose lower bounds are included: 0.2 gives 0.3, 0.4 gives 0.6 and 0.8 gives 1.
  if (value <= 0) return 1.0f;
  if (value < 0.4f) return 0.3f;
  if (value < 0.8f) return 0.6f;
  return 1.0f;
}

// Any level other than 2 or 3 gets the copper frame, 0 included.
std::string StampActivityMgr::GetStampRewardBorderSpriteName(int32_t level) {
  if (level == 3) return "gold_stamp_frame_1";
  if (level == 2) return "silver_stamp_frame_1";
  return "copper_stamp_frame_1";
}

// ----- guides ----------------------------------------------------------------------------------

void StampActivityMgr::CheckShowGotTicketGuide() {
  const StampSaveData& record = Record();
  // The guide is for the album variant: players in the weekly group leave at the first test.
  if (GameUtility::IsTestStampPeriod() || record.ticketGuideShowed || !record.unlocked) return;
  // The guide panel comes with the stamp screens.
  Log::Log_Game(std::string(m_LogTag) + "got-ticket guide due");
}

// ----- first-week analytics --------------------------------------------------------------------

void StampActivityMgr::ReportFirstWeekEvent(const char* name, bool onlyBeforeTickets) {
  // Uses the flag from TryActiveStamp, so events stop once that has found the activity closed.
  // With onlyBeforeTickets an event also needs an empty getTicketLevels, which ties it to the time
  // before the first recorded ticket level.
  if (!isActiveStamp) return;
  const StampSaveData& record = Record();
  if (!record.IsInFirstActivity(base::DateTime::Now())) return;
  if (onlyBeforeTickets && !record.getTicketLevels.empty()) return;
  EventReportMgr::S().ReportEvent(name, EventPlatform::Firebase, true);
}

// This event and the next belong to the player's first ticket level, hence `true`; the four after
// them can also come once tickets were earned.
void StampActivityMgr::StampFirstLevelHalf() {
  ReportFirstWeekEvent("ticket_guide_halfway", true);
}
void StampActivityMgr::StampFirstTicketLevelClean() {
  ReportFirstWeekEvent("ticket_guide_complete", true);
}
void StampActivityMgr::StampFirstInActivityPanel() {
  ReportFirstWeekEvent("click_stamp_icon_first", false);
}
void StampActivityMgr::StampFirstFragment() {
  ReportFirstWeekEvent("redeem_fragments_first", false);
}
void StampActivityMgr::StampFirstPageClickPlay() {
  ReportFirstWeekEvent("click_stamp_page_play_first", false);
}
void StampActivityMgr::StampFirstPageExit() {
  ReportFirstWeekEvent("click_stamp_page_exit_first", false);
}

}  // namespace MainGame
