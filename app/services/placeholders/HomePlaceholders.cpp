#include "app/services/placeholders/HomePlaceholders.h"

#include <memory>

#include "app/services/GameHomeFeatureEntries.h"
#include "app/services/placeholders/ThemePlaceholders.h"
#include "base/Service.h"
#include "base/ServicePlaceholders.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"

namespace app::placeholders {
namespace {

constexpr const char* kDailyTasks = "DailyTaskMgr";
constexpr const char* kTournament = "TournamentMgr";
constexpr const char* kNotifications = "NotificationMgr";
constexpr const char* kSunLight = "SunLightBTMgr";
constexpr const char* kStamps = "StampActivityMgr";
constexpr const char* kLevelRewards = "FeatureLevelRewards";
constexpr const char* kDailyChallenge = "DailyChallenge";
constexpr const char* kGarden = "GardenMissionMgr";

void Used(const char* name) {
  base::ServicePlaceholders::Used(name);
}

}  // namespace

DailyTasksPlaceholder::DailyTasksPlaceholder() {
  base::ServicePlaceholders::Wired(kDailyTasks);
}
int32_t DailyTasksPlaceholder::GetBoxNeedStar(int32_t index) const {
  Used(kDailyTasks);
  return 20 * (index + 1);
}
std::vector<int32_t> DailyTasksPlaceholder::GetTaskBoxState() const {
  Used(kDailyTasks);
  const auto* record = MainGame::SaveDataMgr::Data<MainGame::DailyTaskData>();
  std::vector<int32_t> states = record ? record->TaskStarBoxStates : std::vector<int32_t>{};
  states.resize(MainGame::DailyTaskData::kBoxCount, 0);
  return states;
}
std::vector<MainGame::PropItem> DailyTasksPlaceholder::GetBoxRewards(int32_t /*index*/) const {
  Used(kDailyTasks);
  return {};
}
bool DailyTasksPlaceholder::IsCanClaimBox(int32_t /*index*/) const {
  Used(kDailyTasks);
  return false;
}
int32_t DailyTasksPlaceholder::GetStarNums() const {
  Used(kDailyTasks);
  return 0;
}
void DailyTasksPlaceholder::SetStarNums(int32_t /*value*/) {
  Used(kDailyTasks);
}
void DailyTasksPlaceholder::CollectStarTaskBox(int32_t /*index*/) {
  Used(kDailyTasks);
}
void DailyTasksPlaceholder::CheckAchieve(int32_t /*achieveType*/) {
  Used(kDailyTasks);
}
void DailyTasksPlaceholder::CompleteTask(int32_t /*taskType*/, int32_t /*errorTimes*/,
                                         int32_t /*continues*/) {
  Used(kDailyTasks);
}

TournamentGemsPlaceholder::TournamentGemsPlaceholder() {
  base::ServicePlaceholders::Wired(kTournament);
}
void TournamentGemsPlaceholder::AddTournamentGems(int32_t /*count*/) {
  Used(kTournament);
}

NotificationBridgePlaceholder::NotificationBridgePlaceholder() {
  base::ServicePlaceholders::Wired(kNotifications);
}
void NotificationBridgePlaceholder::SetDcOpenState(bool /*open*/) {
  Used(kNotifications);
}

SunLightBoosterPlaceholder::SunLightBoosterPlaceholder() {
  base::ServicePlaceholders::Wired(kSunLight);
}
bool SunLightBoosterPlaceholder::IsSunLightActing() const {
  Used(kSunLight);
  return false;
}

StampAlbumPlaceholder::StampAlbumPlaceholder() {
  base::ServicePlaceholders::Wired(kStamps);
}
std::shared_ptr<engine::Sprite> StampAlbumPlaceholder::GetThemeStampSprite(
    int32_t /*stampId*/) const {
  Used(kStamps);
  return nullptr;
}

HomeLevelRewardsPlaceholder::HomeLevelRewardsPlaceholder() {
  base::ServicePlaceholders::Wired(kLevelRewards);
}
int32_t HomeLevelRewardsPlaceholder::TakeLevelReward(MainGame::PropEnum /*prop*/) {
  Used(kLevelRewards);
  return 0;
}

HomeFeatureEntriesPlaceholder::HomeFeatureEntriesPlaceholder() {
  for (const char* name : {kDailyChallenge, kStamps, kTournament, kDailyTasks, kGarden})
    base::ServicePlaceholders::Wired(name);
}
bool HomeFeatureEntriesPlaceholder::OpenDailyChallenge() {
  Used(kDailyChallenge);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenStamps() {
  Used(kStamps);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenTournament() {
  Used(kTournament);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenDailyTasks() {
  Used(kDailyTasks);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenGardenRace() {
  Used(kGarden);
  return false;
}

namespace {

template <class Interface, class Placeholder>
struct Slot {
  static void Wire() { base::Service<Interface>::Wire(std::make_shared<Placeholder>()); }
  static void Unwire() { base::Service<Interface>::Wire(nullptr); }
};

template <class... Slots>
struct SlotTable {
  static void Wire() { (Slots::Wire(), ...); }
  static void Unwire() { (Slots::Unwire(), ...); }
};

using HomeFeatureSlots =
    SlotTable<Slot<MainGame::DailyTasks, DailyTasksPlaceholder>,
              Slot<MainGame::TournamentGems, TournamentGemsPlaceholder>,
              Slot<MainGame::NotificationBridge, NotificationBridgePlaceholder>,
              Slot<MainGame::SunLightBooster, SunLightBoosterPlaceholder>,
              Slot<MainGame::StampAlbum, StampAlbumPlaceholder>,
              Slot<MainGame::HomeLevelRewards, HomeLevelRewardsPlaceholder>,
              Slot<MainGame::ThemePageHost, ThemePagePlaceholder>,
              Slot<MainGame::HomeFeatureEntries, GameHomeFeatureEntries>>;

}  // namespace

void WireHomeFeaturePlaceholders() {
  HomeFeatureSlots::Wire();
}

void UnwireHomeFeaturePlaceholders() {
  HomeFeatureSlots::Unwire();
}

}  // namespace app::placeholders
