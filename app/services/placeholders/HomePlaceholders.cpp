#include "app/services/placeholders/HomePlaceholders.h"

#include <memory>

#include "app/services/GameHomeFeatureEntries.h"
#include "app/services/GameThemePageHost.h"
#include "app/services/placeholders/ThemePlaceholders.h"
#include "base/Service.h"
#include "base/ServicePlaceholders.h"
#include "config/PetTables.h"
#include "config/TableMgr.h"
#include "framework/extensions/DateHelper.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/GardenData.h"
#include "playerdata/records/HiddenTempleData.h"
#include "playerdata/records/PetData.h"

namespace app::placeholders {
namespace {

constexpr const char* kDailyTasks = "DailyTaskStarPanel";
constexpr const char* kTournament = "TournamentMgr";
constexpr const char* kSunLight = "SunLightBTMgr";
constexpr const char* kStamps = "StampActivityMgr";
constexpr const char* kLevelRewards = "FeatureLevelRewards";
constexpr const char* kDailyChallenge = "DailyChallenge";
constexpr const char* kGarden = "GardenMissionMgr";
constexpr const char* kThemes = "GameThemePanel";
constexpr const char* kTopics = "LevelThemeNewPanel";
constexpr const char* kWordPass = "WordPassPanel";
constexpr const char* kHiddenTemple = "HiddenTempleSystem";
constexpr const char* kHangman = "HangManSystem";
constexpr const char* kXmasPet = "XmasPetPanel";
constexpr const char* kProfile = "AccountPanel";
constexpr const char* kPrePermission = "NotificationMgr";
constexpr const char* kAchievements = "NewAchieveMgr";
constexpr const char* kChristmas = "ChristmasMgr";
constexpr const char* kPets = "PetMgr";

void Used(const char* name) {
  base::ServicePlaceholders::Used(name);
}

}  // namespace

TournamentGemsPlaceholder::TournamentGemsPlaceholder() {
  base::ServicePlaceholders::Wired(kTournament);
}
void TournamentGemsPlaceholder::AddTournamentGems(int32_t /*count*/) {
  Used(kTournament);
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
  for (const char* name : {kDailyChallenge, kStamps, kTournament, kDailyTasks, kGarden, kWordPass,
                           kHiddenTemple, kHangman, kXmasPet, kProfile, kAchievements, kChristmas})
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
bool HomeFeatureEntriesPlaceholder::OpenThemes() {
  Used(kThemes);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenTopics() {
  Used(kTopics);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenWordPass(bool /*guideShowed*/) {
  Used(kWordPass);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenHiddenTemple() {
  Used(kHiddenTemple);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenHangman() {
  Used(kHangman);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenXmasPet() {
  Used(kXmasPet);
  return false;
}
bool HomeFeatureEntriesPlaceholder::OpenProfile() {
  Used(kProfile);
  return false;
}
bool HomeFeatureEntriesPlaceholder::TryShowPrePermission() {
  Used(kPrePermission);
  return false;
}
bool HomeFeatureEntriesPlaceholder::TryShowAchieveRewardPop() {
  Used(kAchievements);
  return false;
}
bool HomeFeatureEntriesPlaceholder::TryOpenChristmasDialog() {
  Used(kChristmas);
  return false;
}
bool HomeFeatureEntriesPlaceholder::TryShowStampPeriodTip() {
  Used(kStamps);
  return false;
}
bool HomeFeatureEntriesPlaceholder::TryShowGardenStarDialog() {
  Used(kGarden);
  return false;
}

HomeFeatureStatusPlaceholder::HomeFeatureStatusPlaceholder() {
  for (const char* name : {kGarden, kHiddenTemple, kTournament, kPets})
    base::ServicePlaceholders::Wired(name);
}
int32_t HomeFeatureStatusPlaceholder::GardenRank() const {
  // The player's place among the saved racers: one more than those ahead.
  Used(kGarden);
  const auto* garden = &MainGame::SaveDataMgr::S().GetGardenData();
  if (!garden) return 1;
  int32_t rank = 1;
  for (const auto& robot : garden->robotItemDatas)
    if (robot.passLevel > garden->curPassLevel) ++rank;
  return rank;
}
base::DateTime HomeFeatureStatusPlaceholder::GardenEndTime() const {
  Used(kGarden);
  const auto* garden = &MainGame::SaveDataMgr::S().GetGardenData();
  if (!garden || garden->curMissionTimeTag <= 0) return base::DateTime::MinValue();
  return TesselFramework::DateHelper::GetLocalZoneDateTimeFromStampMil(garden->curMissionTimeTag);
}
bool HomeFeatureStatusPlaceholder::HiddenTempleRedPoint() const {
  Used(kHiddenTemple);
  return false;
}
bool HomeFeatureStatusPlaceholder::HiddenTempleAllPass() const {
  Used(kHiddenTemple);
  const auto* temple = MainGame::SaveDataMgr::Data<MainGame::HiddenTempleData>();
  return temple && temple->levelInfo && temple->levelInfo->curLevel >= 5;
}
bool HomeFeatureStatusPlaceholder::HasTournamentConfig(int32_t /*seasonId*/) const {
  Used(kTournament);
  return false;
}
bool HomeFeatureStatusPlaceholder::IsNextTournamentWeek() const {
  Used(kTournament);
  return false;
}
int32_t HomeFeatureStatusPlaceholder::TournamentRewardGems(int32_t /*rank*/) const {
  Used(kTournament);
  return 0;
}
int32_t HomeFeatureStatusPlaceholder::ReindeerLevel() const {
  // The highest level whose pieces the saved copies reach; 0 while not owned.
  Used(kPets);
  const auto* pets = &MainGame::SaveDataMgr::S().GetPetData();
  if (!pets) return 0;
  auto owned = pets->petCount.find(MainGame::PetTypeEnum::Reindeer);
  if (owned == pets->petCount.end()) return 0;
  auto table = MainGame::TableMgr::GetDataConfig<MainGame::PetDataConfig>();
  const auto* row = table ? table->Get(MainGame::PetTypeEnum::Reindeer) : nullptr;
  if (!row) return 0;
  int32_t level = 0;
  for (const auto& step : row->levelConfig)
    if (owned->second >= step.levelCount) ++level;
  return level;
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

using HomeFeatureSlots = SlotTable<Slot<MainGame::TournamentGems, TournamentGemsPlaceholder>,
                                   Slot<MainGame::SunLightBooster, SunLightBoosterPlaceholder>,
                                   Slot<MainGame::StampAlbum, StampAlbumPlaceholder>,
                                   Slot<MainGame::HomeLevelRewards, HomeLevelRewardsPlaceholder>,
                                   Slot<MainGame::ThemePageHost, GameThemePageHost>,
                                   Slot<MainGame::HomeFeatureEntries, GameHomeFeatureEntries>,
                                   Slot<MainGame::HomeFeatureStatus, HomeFeatureStatusPlaceholder>>;

}  // namespace

void WireHomeFeaturePlaceholders() {
  HomeFeatureSlots::Wire();
}

void UnwireHomeFeaturePlaceholders() {
  HomeFeatureSlots::Unwire();
}

}  // namespace app::placeholders
