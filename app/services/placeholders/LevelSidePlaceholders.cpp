#include "app/services/placeholders/LevelSidePlaceholders.h"

#include "base/ServicePlaceholders.h"
#include "home/dialogs/FeedBackPanel.h"
#include "home/themes/ThemeMgr.h"
#include "playerdata/economy/FreeCoinsDialogs.h"
#include "presentation/panels/UIMgr.h"
#include "services/NotificationMgr.h"
#include "tasks/DailyTaskMgr.h"

namespace app {
namespace {

constexpr const char* kStamp = "StampActivityMgr";
constexpr const char* kTournament = "TournamentMgr";

void Used(const char* name) {
  base::ServicePlaceholders::Used(name);
}

}  // namespace

ProgramLevelScreenHost::ProgramLevelScreenHost() {
  for (const char* name : {kStamp, kTournament})
    base::ServicePlaceholders::Wired(name);
}

bool ProgramLevelScreenHost::WordListColorDark() const {
  const auto& theme = MainGame::ThemeMgr::S().CurrentTheme();
  return theme && theme->wordListColor != 0;
}

void ProgramLevelScreenHost::CompleteDailyTask(int32_t type, int32_t errorTimes,
                                               int32_t continues) {
  MainGame::DailyTaskMgr::S().CompleteTask(static_cast<MainGame::CompleteTaskType>(type),
                                           errorTimes, continues);
}
int32_t ProgramLevelScreenHost::DailyTaskCanCollectNum() const {
  return MainGame::DailyTaskMgr::S().CanCollectNum();
}
void ProgramLevelScreenHost::ShowStampGuides() {
  Used(kStamp);
}
int32_t ProgramLevelScreenHost::LevelTicketCount() const {
  Used(kStamp);
  return 0;
}
int32_t ProgramLevelScreenHost::LevelFoundTicketCount() const {
  Used(kStamp);
  return 0;
}
bool ProgramLevelScreenHost::IsActiveStamp() const {
  Used(kStamp);
  return false;
}
void ProgramLevelScreenHost::RefreshTicket(int32_t, int32_t) {
  Used(kStamp);
}
bool ProgramLevelScreenHost::IsTournamentShown() const {
  Used(kTournament);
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
  SdkAdapter::NotificationMgr::S().SetOpenType();
}
void ProgramLevelScreenHost::OpenFeedBackPanel() {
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
  tasks.CompleteAchieve(static_cast<int32_t>(MainGame::CompleteAchieveType::CollectXBonusWords));
  tasks.CompleteStarTaskById(301);
}

}  // namespace app
