#pragma once
// Every configuration table of the game, in one list: the one place a new table is added. The
// conformance test and tools/tabledump walk it, so a table listed here is covered by both.
//
//   ForEachDataConfig([&]<class Table>() { auto table = TableMgr::GetDataConfig<Table>(); });
#include "config/AchievementTables.h"
#include "config/AdTables.h"
#include "config/EventDataConfig.h"
#include "config/FunctionUnlockDataConfig.h"
#include "config/HiddenTempleTables.h"
#include "config/PetTables.h"
#include "config/PromotionAndTipTables.h"
#include "config/PropDataConfig.h"
#include "config/SeasonalEventTables.h"
#include "config/SignInAndFlashEventTables.h"
#include "config/SkinAndAvatarTables.h"
#include "config/StarterBoardAndABTables.h"
#include "config/TournamentTables.h"

namespace MainGame {

template <class... Tables>
struct DataConfigList {
  static constexpr size_t size = sizeof...(Tables);

  // Calls visit.template operator()<Table>() for each table, in list order.
  template <class Visitor>
  static void ForEach(Visitor&& visit) {
    (visit.template operator()<Tables>(), ...);
  }
};

using AllDataConfigs = DataConfigList<
    // Props, skins and avatars
    PropDataConfig, SkinsDataConfig, HeadDataConfig, ActivityHeadConfig, ThemeLevelDataConfig,
    // Pets and the hidden temple
    PetDataConfig, PetLevelDataConfig, HiddenGemDataConfig, HiddenTempleLevelDataConfig,
    // Unread one-row tables
    AccountDataConfig, ABDefineConfig,
    // Analytics, ads and promotion
    EventDataConfig, HouseBiddingDataConfig, KorvelAdConfig, KorvelNativeAdConfig,
    BrindleWordConfig, OpenScreenTipColorDataConfig, OpenScreenTipDataConfig,
    // Reward ladders, feature unlocks and achievements
    DailySignInDataConfig, FlashEventDataConfig, FunctionUnlockDataConfig, AchieveDataConfig,
    AchieveConfig, NewAchieveConfig, NewAchieveItemDataConfig,
    // Seasonal events and tournaments
    ChristmasAvatarDataConfig, ChristmasDataConfig, LimitTimeActivityConfig, GardenRewardDataConfig,
    ThxLevelConfig, TournamentDataConfig, TournamentCrownItemDataConfig>;

template <class Visitor>
void ForEachDataConfig(Visitor&& visit) {
  AllDataConfigs::ForEach(std::forward<Visitor>(visit));
}

}  // namespace MainGame
