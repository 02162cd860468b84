/*
 * Answers for the home screen's features with fixed values or from the saved garden record, and
 * fills the home feature slots of base::Service. The table near the end turns one list of
 * interface and class pairs into both the wiring and the unwiring, so the two cannot drift apart.
 * Most slots hold the game's own classes; some of these derive from the placeholders here and fall
 * back on them for what they do not override. The slots have to be wired before the home screen
 * asks for its services.
 */
#include "app/services/placeholders/HomePlaceholders.h"

#include <memory>

#include "app/services/GameHiddenTemple.h"
#include "app/services/GameHomeFeatureEntries.h"
#include "app/services/GameHomeFeatures.h"
#include "app/services/GamePets.h"
#include "app/services/GameThemePageHost.h"
#include "app/services/placeholders/ThemePlaceholders.h"
#include "base/Service.h"
#include "base/ServicePlaceholders.h"
#include "collections/stamps/GameCollections.h"
#include "config/PetTables.h"
#include "config/TableMgr.h"
#include "framework/extensions/DateHelper.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/records/GardenData.h"
#include "playerdata/records/PetData.h"

namespace app::placeholders {
namespace {

constexpr const char* kDailyTasks = "DailyTaskStarPanel";
constexpr const char* kTournament = "TournamentMgr";
constexpr const char* kSunLight = "SunLightBTMgr";
// The stamp screens (the album and the event page) come later.
constexpr const char* kStamps = "StampPanel";
constexpr const char* kLevelRewards = "FeatureLevelRewards";
constexpr const char* kGarden = "GardenMissionMgr";
constexpr const char* kThemes = "GameThemePanel";
constexpr const char* kTopics = "LevelThemeNewPanel";
constexpr const char* kWordPass = "WordPassPanel";
constexpr const char* kHangman = "HangManSystem";
constexpr const char* kXmasPet = "XmasPetPanel";
constexpr const char* kProfile = "AccountPanel";
constexpr const char* kPrePermission = "NotificationMgr";
constexpr const char* kAchievements = "NewAchieveMgr";
constexpr const char* kChristmas = "ChristmasMgr";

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

HomeLevelRewardsPlaceholder::HomeLevelRewardsPlaceholder() {
  base::ServicePlaceholders::Wired(kLevelRewards);
}
int32_t HomeLevelRewardsPlaceholder::TakeLevelReward(MainGame::PropEnum /*prop*/) {
  Used(kLevelRewards);
  // Nothing is stored, so taking a reward changes nothing and a second call for the same prop
  // gives 0 again.
  return 0;
}

HomeFeatureEntriesPlaceholder::HomeFeatureEntriesPlaceholder() {
  // Runs for the derived GameHomeFeatureEntries too, as its base constructor. Three names used
  // below are not announced here: kThemes, kTopics and kPrePermission are reported only when a
  // call gets as far as this class.
  for (const char* name : {kStamps, kTournament, kDailyTasks, kGarden, kWordPass, kHangman,
                           kXmasPet, kProfile, kAchievements, kChristmas})
    base::ServicePlaceholders::Wired(name);
}
// This and the other Open and Try methods share one pattern: report the use, then return false for
// "nothing opened". An override that falls back on one of them passes that same answer to the home
// screen.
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
  // HomeFeatureEntriesPlaceholder announces both of these names as well, so Wired receives them
  // more than once while the home features are wired.
  for (const char* name : {kGarden, kTournament})
    base::ServicePlaceholders::Wired(name);
}
int32_t HomeFeatureStatusPlaceholder::GardenRank() const {
  // The player's place among the saved racers: one more than those ahead.
  Used(kGarden);
  // Reads the live record on each call, so the rank follows the player's progress without any
  // caching here.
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
  // A tag of 0 or less means that no end time is saved. Without this test it would be converted
  // like a real stamp and give a plausible but meaningless date.
  if (!garden || garden->curMissionTimeTag <= 0) return base::DateTime::MinValue();
  return TesselFramework::DateHelper::GetLocalZoneDateTimeFromStampMil(garden->curMissionTimeTag);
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
  // No gems for any rank, in step with HasTournamentConfig, which finds no season.
  return 0;
}
namespace {

// One entry of the table: an interface and the class that answers for it, which may be a real game
// class as well as a placeholder. That class needs a constructor without arguments. Each Wire
// builds a new object, so nothing kept in the members of an earlier one carries over.
template <class Interface, class Placeholder>
struct Slot {
  static void Wire() { base::Service<Interface>::Wire(std::make_shared<Placeholder>()); }
  static void Unwire() { base::Service<Interface>::Wire(nullptr); }
};

// The comma folds run the slots strictly from left to right. Unwire uses the same order as Wire,
// not the reverse, so a class whose constructor or destructor needs another slot depends on its
// place in the list.
template <class... Slots>
struct SlotTable {
  static void Wire() { (Slots::Wire(), ...); }
  static void Unwire() { (Slots::Unwire(), ...); }
};

using HomeFeatureSlots = SlotTable<Slot<MainGame::TournamentGems, TournamentGemsPlaceholder>,
                                   Slot<MainGame::SunLightBooster, SunLightBoosterPlaceholder>,
                                   Slot<MainGame::StampAlbum, MainGame::GameStampAlbum>,
                                   Slot<MainGame::HomeLevelRewards, GameHomeLevelRewards>,
                                   Slot<MainGame::ThemePageHost, GameThemePageHost>,
                                   Slot<MainGame::HomeFeatureEntries, GameHomeFeatureEntries>,
                                   Slot<MainGame::HomeFeatureStatus, GameHomeFeatureStatus>,
                                   Slot<MainGame::HomePets, GameHomePets>,
                                   Slot<MainGame::PetLevelRewards, GameHomePets>>;

}  // namespace

// GameHomePets stands in two slots, HomePets and PetLevelRewards, and each gets its own object.
// State that both roles need therefore cannot live in its members.
void WireHomeFeaturePlaceholders() {
  HomeFeatureSlots::Wire();
}

// Hands nullptr to every slot of the same table; wire again before the next use of these services.
void UnwireHomeFeaturePlaceholders() {
  HomeFeatureSlots::Unwire();
}

}  // namespace app::placeholders
