#pragma once
// The game's analytics events whose rules are more than one line at the call site: the level
// win's milestones (day 0, three days, seven days, the user level milestones and the three-day
// revenue combination), the achievement events and the side features' events. Every operation
// reports through EventReportMgr; unless said otherwise to the analytics service, not once-only.
//
//   GameReportEvents::WinFacts facts{.level = 10, .hoursSinceInstall = 3.5, ...};
//   GameReportEvents::LogWinGameEvent(facts);  // "game_succeed", then the milestones
//
// The caller gathers the facts of the win (the level, its counts, the time since install, the
// play count, the ad counts and the lifetime ad value); the event and milestone rules live here.
// Milestones that also go to the attribution service send its token
// (GameReportEventNames::AttributionToken: the token of the milestone named by its event); a
// milestone whose token is not configured sends its events without it. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/EventParameter.h"
#include "services/GameReportEventNames.h"

namespace MainGame {

class GameReportEvents : public GameReportEventNames {
 public:
  // The level milestones beyond 600: every hundred from 700 to 2000.
  static constexpr int32_t levels[] = {700,  800,  900,  1000, 1100, 1200, 1300,
                                       1400, 1500, 1600, 1700, 1800, 1900, 2000};
  // The revenue combination's tiers, examined in this order.
  static constexpr int32_t kCombineTiers[] = {30, 40, 50};

  // A single level's identity and booster counts, for "game_success1" and "start_game1".
  struct SingleLevelFacts {
    std::string languageCode;  // two letters
    int32_t group = 0;
    std::string key;
    int32_t useSearch = 0, useHint = 0, useTip = 0, useShuffle = 0;
  };

  struct WinFacts {
    int32_t level = 0;            // the level just won
    int32_t uniqueId = 0;         // its unique id in the level table
    int32_t errorCount = 0;       // wrong swipes in it
    int64_t timeMs = 0;           // since the level started
    int32_t coins = 0;            // coins owned now
    int32_t totalFreeDegree = 0;  // the level progress's running sum of selectable words
    int32_t shuffleUse = 0;       // shuffles the player asked for in it
    std::string languageCode;     // the game's language, two letters
    int32_t shuffle = 0, search = 0, tips = 0;    // boosters owned now
    std::optional<SingleLevelFacts> singleLevel;  // set while a single level is played
    double hoursSinceInstall = 0;  // fractional; negative when the clock was set back
    int32_t dayIndex = 0;          // whole calendar days since the install day
    int32_t playCount = 0;         // levels won so far, this one included
    int32_t interAdCount = 0;      // interstitials shown since install
    int32_t rewardAdCount = 0;     // rewarded ads shown since install
    double lifeTimeValue = 0;      // the lifetime ad value
    // The three-day revenue threshold of a tier (-1 or less: not set).
    std::function<double(int32_t tier)> threshold03;
  };

  // "game_succeed" (and "game_success1" for a single level), then the level milestones and the
  // once-only three-day ones.
  static void LogWinGameEvent(const WinFacts& facts);
  // "start_game1" when a single level starts.
  static void LogSingleLevelStart(int32_t level, const SingleLevelFacts& single);
  // "DC_game_succeed" with today's month and day (device clock).
  static void LogWinDCGameEvent(int32_t error, int64_t timeMs);
  // The level-eight-with-network milestone: on the install day, at level 8, while the player has
  // not been offline for 8 minutes.
  static void ReportUserNetState(bool installDay, int32_t level, bool offlineIn8Min);

  // The parameters of "prop_bee_get" and "prop_bee_use": the bees and the level they came in.
  static std::vector<EventParameter> GetPropBeeLogParam(int32_t beeNum, int32_t level);

  // The day-0 level milestones, after the user level, 3-day and 7-day checks.
  static void TryTrackLevelSucceedEvent(const WinFacts& facts);
  static void TrackLevelPassEvent(const WinFacts& facts);
  static void Track3DayLevelPassEvent(const WinFacts& facts);
  static void Track7DayLevelPassEvent(const WinFacts& facts);
  // The once-only three-day play-count milestones, to all three services.
  static void TryTrack3DayLevelSucceedEvent(const WinFacts& facts);
  // "Combine_3day<passLevel>_3dayTop<tier>" once, for the greatest tier reached whose event is in
  // the analytics event table (several tiers are usually reached at once: the higher tiers have
  // the higher thresholds).
  static void TryCheckReportDaily03Revenue(int32_t passLevel, const WinFacts& facts);

  // An achievement stage completed or its reward collected: "lv" = lv + 1; an unknown type
  // sends nothing.
  static void ReportAchieveFinish(int32_t achieveType, int32_t lv);
  static void ReportAchieveCollect(int32_t achieveType, int32_t lv);

  static void ChangePet(const std::string& pet);
  static void ReportEventIconClick(const std::string& eventName, int32_t icon);
  static void ReportEventClaimReward(const std::string& eventName, int32_t stage);
  static void ReportEventStageStart(const std::string& eventName, int32_t stage);
  static void ReportEventStageFinish(const std::string& eventName, int32_t stage);
  static void ReportSearchSucceed();
  // A side feature's interstitial or rewarded ad prepared (action 0) or shown (1).
  static void ReportEventInterAd(const std::string& eventName, int32_t action);
  static void ReportEventRewardAd(const std::string& eventName, int32_t action);
  static void ClickEventAvatar(const std::string& eventName, int32_t status);
  static void ClickEventBlockSkin(const std::string& eventName, int32_t status);
  static void ReportEventGuide(const std::string& eventName, int32_t guideStep);
  static void ReportEventUnlock(const std::string& eventName);
};

}  // namespace MainGame
