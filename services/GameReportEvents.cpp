/*
 * Turns the facts of a win and the side features' actions into named events sent through
 * EventReportMgr. LogWinGameEvent is the hub: it sends the plain win events, then the level
 * milestones through TryTrackLevelSucceedEvent, then the once-only three-day ones. The functions
 * keep no state between calls, so the caller must fill WinFacts completely beforehand. Some
 * milestones go by the level number and others by playCount, and one win can match several lists
 * at once.
 */
#include "services/GameReportEvents.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/DateTime.h"
#include "framework/logging/Log.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

using TesselFramework::Log;

EventReportMgr& Reports() {
  return EventReportMgr::S();
}

// The milestone's token to the attribution service, when the account has one.
void ToAttribution(const std::string& milestone, bool single = false) {
  // The attribution service is addressed by token instead of event name, so a milestone without a
  // token is skipped here while its other destinations still get it.
  const std::string token = GameReportEvents::AttributionToken(milestone);
  if (!token.empty()) Reports().ReportEvent(token, EventPlatform::Adjust, single);
}

// A day-0 milestone: the token, then the event to the analytics service and, with `social`, to
// the social network.
void DayZero(const std::string& name, bool social) {
  // Nothing here is once-only: ToAttribution runs with single left false, so calling this again
  // for the same milestone sends it again.
  ToAttribution(name);
  Reports().ReportEvent(name, EventPlatform::Firebase);
  if (social) Reports().ReportEvent(name, EventPlatform::Facebook);
}

// The array is taken by reference so that N is deduced from it; a milestone list can grow without
// a separate count to maintain. Both arguments must have the same element type or the deduction
// fails.
template <class T, size_t N>
bool OneOf(const T (&values)[N], T value) {
  return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// Maps an achievement type to its event name: the row is type - 200, column 0 is the finish name
// and column 1 the collect name. Type 202 with finish false gives row 2, column 1,
// "collect_super".
const char* AchieveName(int32_t type, bool finish) {
  static const char* const kNames[][2] = {
      {"finish_play_days", "collect_play_days"},
      {"finish_clear_level", "collect_clear_level"},
      {"finish_super", "collect_super"},
      {"finish_marvelous", "collect_marvelous"},
      {"finish_fabulous", "collect_fabulous"},
      {"finish_booster", "collect_booster"},
      {"finish_bonus_word", "collect_bonus_word"},
      {"finish_stamp", "collect_stamp"},
      {"finish_block_themes", "collect_block_themes"},
      {"finish_crowns", "collect_crowns"},
      {"finish_first_garden_mission", "collect_first_garden_mission"},
      {"finish_fb_sign", "collect_fb_sign"},
  };
  // The bounds must match the table's twelve rows, 200 to 211. A new row needs the upper bound
  // raised with it, or its type keeps returning nullptr and sends nothing.
  if (type < 200 || type > 211) return nullptr;
  return kNames[type - 200][finish ? 0 : 1];
}

// Shared body of the interstitial and rewarded reports, which differ only in the ad_type text.
void EventAd(const std::string& eventName, const char* adType, int32_t action) {
  std::vector<EventReportMgr::Parameter> params{{"event_name", eventName},
                                                {"ad_type", std::string(adType)}};
  // The action is told by which parameter is present, not by its value, which is 0 in both cases.
  // Any other action sends the event with just its name and ad type.
  if (action == 1) params.emplace_back("ad_show", 0);
  if (action == 0) params.emplace_back("ad_prepare", 0);
  Reports().ReportEvent("event_ad", params);
}

}  // namespace

void GameReportEvents::LogWinGameEvent(const WinFacts& facts) {
  // "level" is the level's number while "alllevel" is the count of wins, and the milestones below
  // depend on the same distinction. "shuffleuse" counts uses in this level, whereas "shuffle",
  // "search" and "tips" are boosters still owned.
  Reports().ReportEvent(game_succeed, {{"level", facts.level},
                                       {"uniqueId", facts.uniqueId},
                                       {"error_count", facts.errorCount},
                                       {"coins", facts.coins},
                                       {"time", facts.timeMs},
                                       {"totalfreedegree", facts.totalFreeDegree},
                                       {"shuffleuse", facts.shuffleUse},
                                       {"gamelan", facts.languageCode},
                                       {"alllevel", facts.playCount},
                                       {"shuffle", facts.shuffle},
                                       {"search", facts.search},
                                       {"tips", facts.tips}});
  // The level and time come from the win itself; the language, group, key and booster uses come
  // from the single level's own record.
  if (const auto& single = facts.singleLevel) {
    Reports().ReportEvent(game_success1, {{"language", single->languageCode},
                                          {"level", facts.level},
                                          {"group", single->group},
                                          {"key", single->key},
                                          {"time", facts.timeMs},
                                          {"use_search", single->useSearch},
                                          {"use_hint", single->useHint},
                                          {"use_tip", single->useTip},
                                          {"use_shuffle", single->useShuffle}});
  }
  TryTrackLevelSucceedEvent(facts);
  TryTrack3DayLevelSucceedEvent(facts);
}

void GameReportEvents::LogSingleLevelStart(int32_t level, const SingleLevelFacts& single) {
  Reports().ReportEvent(start_game1, {{"language", single.languageCode},
                                      {"level", level},
                                      {"group", single.group},
                                      {"key", single.key}});
}

void GameReportEvents::LogWinDCGameEvent(int32_t error, int64_t timeMs) {
  // The date is read once, so month and day belong to the same date even when the call falls
  // around midnight.
  const base::DateTime today = base::DateTime::Today();
  Reports().ReportEvent(
      DC_game_succeed,
      {{"month", today.Month()}, {"day", today.Day()}, {"error_count", error}, {"time", timeMs}});
}

void GameReportEvents::ReportUserNetState(bool installDay, int32_t level, bool offlineIn8Min) {
  if (installDay && level == 8 && offlineIn8Min) DayZero(game_pass_level_eight_with_net, true);
}

std::vector<EventParameter> GameReportEvents::GetPropBeeLogParam(int32_t beeNum, int32_t level) {
  return {{"num", beeNum}, {"level", level}};
}

void GameReportEvents::TryTrackLevelSucceedEvent(const WinFacts& facts) {
  // These three run before the 24-hour test because they have their own limits or none; placed
  // after it, they would be lost for every win later than the first day.
  TrackLevelPassEvent(facts);
  Track3DayLevelPassEvent(facts);
  Track7DayLevelPassEvent(facts);
  // The window is measured in hours and includes both ends: 0 and 24.0 pass, 24.5 does not. A
  // negative value, from a clock set back, is turned away too.
  if (facts.hoursSinceInstall < 0 || facts.hoursSinceInstall > 24) return;
  switch (facts.level) {
    case 5:
    case 15:
      DayZero("game_succeed_level_" + std::to_string(facts.level), false);
      break;
    // Level 10 can send up to three milestones. With 3 interstitials and no rewarded ad, it sends
    // game_succeed_level_10 and pass_ten_levels_with_two_inters, but not the rewarded one.
    case 10:
      DayZero(game_succeed_level_10, true);
      if (facts.interAdCount >= 2) DayZero(pass_ten_levels_with_two_inters, true);
      if (facts.rewardAdCount >= 1) DayZero(pass_ten_levels_with_one_rewards, true);
      break;
    case 20:
    case 30:
      DayZero("game_succeed_level_" + std::to_string(facts.level), true);
      break;
    case 40:
    case 50:
    case 60:
    case 70:
    case 80:
    case 90:
    case 100:
      // From level 40 on the day-0 names go through the event configuration instead of DayZero, so
      // no attribution token is looked up here.
      Reports().ReportEventByConfig("D0_pass_level_" + std::to_string(facts.level));
      break;
    default:
      break;
  }
}

// Has no time limit, unlike the other milestones. Levels up to 600 are listed here and the higher
// ones come from `levels`: 600 and 700 both report, 650 does not.
void GameReportEvents::TrackLevelPassEvent(const WinFacts& facts) {
  static constexpr int32_t kUserLevels[] = {30, 50, 100, 150, 200, 300, 400, 500, 600};
  if (OneOf(kUserLevels, facts.level) || OneOf(levels, facts.level))
    Reports().ReportEventByConfig("User_pass_level_" + std::to_string(facts.level));
}

void GameReportEvents::Track3DayLevelPassEvent(const WinFacts& facts) {
  // dayIndex counts from 0 on the install day, so 0, 1 and 2 are the three days. The log text says
  // that three days have passed.
  if (facts.dayIndex > 2) {
    Log::i("[EventLog]: 超过三天");
    return;
  }
  Log::i("[EventLog]: 当前通关数" + std::to_string(facts.playCount));
  static constexpr int32_t kCounts[] = {15, 18, 20, 22, 25, 30};
  // Matches the number of wins, not the level number. The revenue check below is reached only on
  // these counts, so its event names can carry only 15, 18, 20, 22, 25 or 30 when it is called
  // from here.
  if (!OneOf(kCounts, facts.playCount)) return;
  Reports().ReportEventByConfig("Level_3Day_" + std::to_string(facts.playCount));
  TryCheckReportDaily03Revenue(facts.playCount, facts);
}

// Seven calendar days, dayIndex 0 to 6. A count such as 20 on day 1 is also in both three-day
// lists, so that win reports Level_3Day_20, Level_7Day_20 and D3_pass_level_20.
void GameReportEvents::Track7DayLevelPassEvent(const WinFacts& facts) {
  static constexpr int32_t kCounts[] = {20, 25, 30, 35, 40, 45, 50};
  if (facts.dayIndex <= 6 && OneOf(kCounts, facts.playCount))
    Reports().ReportEventByConfig("Level_7Day_" + std::to_string(facts.playCount));
}

void GameReportEvents::TryTrack3DayLevelSucceedEvent(const WinFacts& facts) {
  static constexpr int32_t kCounts[] = {15, 20, 25, 30, 35, 40};
  if (facts.dayIndex >= 3 || !OneOf(kCounts, facts.playCount)) return;
  const std::string name = "D3_pass_level_" + std::to_string(facts.playCount);
  // The true argument makes each report once-only, so the name is not sent again if the same count
  // is reported twice.
  Reports().ReportEvent(name, EventPlatform::Firebase, true);
  Reports().ReportEvent(name, EventPlatform::Facebook, true);
  // The token is looked up under a prefixed name, for example "adjust_D3_pass_level_20", so the
  // settings key differs from the event name sent to the other two services.
  ToAttribution("adjust_" + name, true);
}

void GameReportEvents::TryCheckReportDaily03Revenue(int32_t passLevel, const WinFacts& facts) {
  // Repeated although Track3DayLevelPassEvent has already tested it, because this method is public
  // and can be called directly.
  if (facts.dayIndex > 2) {
    Log::i("[EventLog]: TryCheckReportDaily03Revenue 超过三天");
    return;
  }
  const std::string prefix = "Combine_3day" + std::to_string(passLevel) + "_3dayTop";
  // The tiers reached, greatest first; the first with a table row is reported.
  std::vector<std::string> reached;
  // Inserting at the front reverses the ascending tiers. With thresholds 0.5, 0.8 and 1.2 for
  // tiers 30, 40 and 50 and a lifetime value of 1.0, the list becomes Top40, Top30. An unset
  // function or a threshold of 0 or less never counts as reached, and a value equal to its
  // threshold does not either.
  for (const int32_t tier : kCombineTiers) {
    const double threshold = facts.threshold03 ? facts.threshold03(tier) : -1;
    if (threshold > 0 && facts.lifeTimeValue > threshold)
      reached.insert(reached.begin(), prefix + std::to_string(tier));
  }
  for (const std::string& name : reached) {
    // A missing row passes the turn to the next lower tier; the return after the first hit keeps
    // it to one tier per call.
    if (Reports().HasEventRow(name)) {
      Reports().ReportEventByConfig(name, true);
      return;
    }
  }
}

// A stage lv of 0 is reported as 1.
void GameReportEvents::ReportAchieveFinish(int32_t achieveType, int32_t lv) {
  if (const char* name = AchieveName(achieveType, true)) Reports().ReportEvent(name, "lv", lv + 1);
}

void GameReportEvents::ReportAchieveCollect(int32_t achieveType, int32_t lv) {
  if (const char* name = AchieveName(achieveType, false)) Reports().ReportEvent(name, "lv", lv + 1);
}

void GameReportEvents::ChangePet(const std::string& pet) {
  Reports().ReportEvent(pet_change, "pet_name", pet);
}

void GameReportEvents::ReportEventIconClick(const std::string& eventName, int32_t icon) {
  Reports().ReportEvent(event_icon_click, {{"event_name", eventName}, {"icon_type", icon}});
}

void GameReportEvents::ReportEventClaimReward(const std::string& eventName, int32_t stage) {
  Reports().ReportEvent(event_claim_rewards, {{"event_name", eventName}, {"stage", stage}});
}

void GameReportEvents::ReportEventStageStart(const std::string& eventName, int32_t stage) {
  Reports().ReportEvent(event_stage_start, {{"event_name", eventName}, {"stage", stage}});
}

void GameReportEvents::ReportEventStageFinish(const std::string& eventName, int32_t stage) {
  Reports().ReportEvent(event_stage_finish, {{"event_name", eventName}, {"stage", stage}});
}

void GameReportEvents::ReportSearchSucceed() {
  Reports().ReportEvent(search_succeed);
}

void GameReportEvents::ReportEventInterAd(const std::string& eventName, int32_t action) {
  EventAd(eventName, "inter", action);
}

void GameReportEvents::ReportEventRewardAd(const std::string& eventName, int32_t action) {
  EventAd(eventName, "reward", action);
}

void GameReportEvents::ClickEventAvatar(const std::string& eventName, int32_t status) {
  Reports().ReportEvent(profile_eventAvatar_click,
                        {{"resource", eventName}, {"avatar_status", status}});
}

void GameReportEvents::ClickEventBlockSkin(const std::string& eventName, int32_t status) {
  Reports().ReportEvent(theme_eventBlock_click,
                        {{"resource", eventName}, {"block_status", status}});
}

void GameReportEvents::ReportEventGuide(const std::string& eventName, int32_t guideStep) {
  Reports().ReportEvent(event_guide, {{"event_name", eventName}, {"guide_type", guideStep}});
}

void GameReportEvents::ReportEventUnlock(const std::string& eventName) {
  Reports().ReportEvent(event_unlock, "event_name", eventName);
}

}  // namespace MainGame
