/*
 * Completes the level screen's and the bonus words' hosts, mostly by passing each call to the
 * manager in charge: tasks, stamps, themes, notifications or panels. Only the stamp guides and the
 * tournament badges have no subsystem behind them; those methods report their use and then answer
 * false or do nothing. The methods here keep no state of their own, so each answer is read anew.
 */
#include "app/services/placeholders/LevelSidePlaceholders.h"

#include "base/ServicePlaceholders.h"
#include "collections/stamps/StampActivityMgr.h"
#include "home/dialogs/FeedBackPanel.h"
#include "home/themes/ThemeMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/economy/FreeCoinsDialogs.h"
#include "playerdata/records/StampSaveData.h"
#include "presentation/panels/UIMgr.h"
#include "services/NotificationMgr.h"
#include "tasks/DailyTaskMgr.h"

namespace app {
namespace {

// The stamp guides' panel comes with the stamp screens.
constexpr const char* kStampGuide = "StampFirstUnlockGuidePanel";
constexpr const char* kTournament = "TournamentMgr";

void Used(const char* name) {
  base::ServicePlaceholders::Used(name);
}

}  // namespace

ProgramLevelScreenHost::ProgramLevelScreenHost() {
  for (const char* name : {kStampGuide, kTournament})
    base::ServicePlaceholders::Wired(name);
}

bool ProgramLevelScreenHost::WordListColorDark() const {
  const auto& theme = MainGame::ThemeMgr::S().CurrentTheme();
  // The null test has to come first: with no current theme the answer is false, the same as for a
  // theme whose wordListColor is 0.
  return theme && theme->wordListColor != 0;
}

void ProgramLevelScreenHost::CompleteDailyTask(int32_t type, int32_t errorTimes,
                                               int32_t continues) {
  // The cast does not check the number, so callers have to pass the value of a CompleteTaskType
  // enumerator.
  MainGame::DailyTaskMgr::S().CompleteTask(static_cast<MainGame::CompleteTaskType>(type),
                                           errorTimes, continues);
}
int32_t ProgramLevelScreenHost::DailyTaskCanCollectNum() const {
  return MainGame::DailyTaskMgr::S().CanCollectNum();
}
void ProgramLevelScreenHost::ShowStampGuides() {
  Used(kStampGuide);
}
int32_t ProgramLevelScreenHost::LevelTicketCount() const {
  return MainGame::StampActivityMgr::S().GetLevelAllTicketCount();
}
int32_t ProgramLevelScreenHost::LevelFoundTicketCount() const {
  return MainGame::StampActivityMgr::S().GetLevelFindTicketCount();
}
bool ProgramLevelScreenHost::IsActiveStamp() const {
  return MainGame::StampActivityMgr::S().isActiveStamp;
}
void ProgramLevelScreenHost::RefreshTicket(int32_t count, int32_t level) {
  MainGame::SaveDataMgr::S().GetStampSaveData().RefreshTicket(count, level);
}
bool ProgramLevelScreenHost::IsTournamentShown() const {
  Used(kTournament);
  // False here and in IsBadgeLevel, so a caller that asks first has no reason to reach
  // AddSelfBadge.
  return false;
}
bool ProgramLevelScreenHost::IsBadgeLevel() const {
  Used(kTournament);
  return false;
}
void ProgramLevelScreenHost::AddSelfBadge(engine::Vector3) {
  Used(kTournament);
}
int32_t ProgramLevelScreenHost::NotificationOpenType() const {
  return SdkAdapter::NotificationMgr::S().GetOpenType();
}
void ProgramLevelScreenHost::ResetNotificationOpenType() {
  // Called without an argument, so the value the type goes back to is chosen in NotificationMgr,
  // not here.
  SdkAdapter::NotificationMgr::S().SetOpenType();
}
void ProgramLevelScreenHost::OpenFeedBackPanel() {
  // UIMgr::S() gives a pointer, unlike the managers above, and may be null; the request is then
  // dropped. The form opens as a top panel, while the free coins dialog below opens as an ordinary
  // one.
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenTopPanel<MainGame::FeedBackPanel>();
}
void ProgramLevelScreenHost::OpenFreeCoinsDialog() {
  if (TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S())
    ui->OpenPanel<MainGame::FreeCoinsDialogPanel>();
}

ProgramWordFeatureHost::ProgramWordFeatureHost() = default;

void ProgramWordFeatureHost::OnBonusWordCounted() {
  // ExtraWordMgr.AddExtra: the bonus-word achievement and star task.
  MainGame::DailyTaskMgr& tasks = MainGame::DailyTaskMgr::S();
  // Each counted word has to reach both the achievement and the star task, so this must run
  // exactly once per word.
  tasks.CompleteAchieve(static_cast<int32_t>(MainGame::CompleteAchieveType::CollectXBonusWords));
  tasks.CompleteStarTaskById(301);
}

}  // namespace app
