// GameMgr: the start argument, coin changes in a level, and the ad revenue and ad-count
// milestones.
#include <string>
#include <vector>

#include "base/Format.h"
#include "flow/game/GameAds.h"
#include "flow/game/GameMgr.h"
#include "flow/game/HomeScreenButtons.h"
#include "flow/game/Milestones.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/OutsideServices.h"
#include "flow/startup/ApplicationMgr.h"
#include "framework/eventing/EventPayload.h"
#include "framework/logging/Log.h"
#include "framework/net/AndroidNativeHelper.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/Dialogs.h"
#include "services/EventReportMgr.h"
#include "services/GameReportEventNames.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

// Whole days from the install date to today's (server) date.
int32_t DaysSinceInstall() {
  // Both times are cut to midnight before the subtraction, so the count follows calendar dates: an
  // install at 23:50 is one day old at 00:10, and the install day itself is 0.
  const base::DateTime install = Data().GetInstallTime().Date();
  const base::DateTime today = FlowHost::Current().ServerTime().Date();
  return static_cast<int32_t>((today.Ticks() - install.Ticks()) / base::TimeSpan::TicksPerDay);
}

// The milestone to the analytics service and the social network's log, with `once` per install.
void ReportMilestone(const std::string& name, bool once) {
  EventReportMgr& report = EventReportMgr::S();
  report.ReportEvent(name, EventPlatform::Firebase, once);
  report.ReportEvent(name, EventPlatform::Facebook, once);
}

// The attribution service's event of a milestone, when its token is configured.
void ReportAttribution(const std::string& name, bool once) {
  // An empty token means the milestone has no event at this service, and it is skipped.
  const std::string token = GameReportEventNames::AttributionToken(name);
  if (!token.empty()) EventReportMgr::S().ReportEvent(token, EventPlatform::Adjust, once);
}

// The revenue checks index this with i for 10 * (i + 1) percent, so the order is part of the event
// names: i = 2 is 30 percent and "Top30Percent".
const char* const kPercentNames[] = {"Top10Percent", "Top20Percent", "Top30Percent", "Top40Percent",
                                     "Top50Percent"};

}  // namespace

// ----- start argument --------------------------------------------------------------------------

void GameMgr::HandleAndroidArgs() {
  ApplicationMgr* app = ApplicationMgr::S();
  if (!app) return;
  // Values 1 to 3 bring a gift and 4 to 9 press a feature button. Any other value does nothing but
  // get cleared at the end.
  const int32_t value = app->androidArgs;
  struct Gift {
    PropEnum prop;
    int32_t count;
    const char* event;
  };
  // Indexed by value - 1, so the order is fixed by whoever sends the argument: 1 is 25 coins, 2 is
  // one Bee, 3 is one Search.
  static constexpr Gift kGifts[] = {{PropEnum::Coin, 25, "getcoin_FullscreenPush"},
                                    {PropEnum::Bee, 1, "getbee_FullscreenPush"},
                                    {PropEnum::Search, 1, "getsearch_FullscreenPush"}};
  if (value >= 1 && value <= 3) {
    const Gift& gift = kGifts[value - 1];
    // A list of its own, copied into the callback below, because the dialog's outcome may come
    // after this method has returned.
    const std::vector<PropItem> gifts{PropItem(gift.prop, gift.count)};
    // Sent as soon as the argument is handled, so it counts arrivals and not claimed gifts.
    EventReportMgr::S().ReportEvent(gift.event);
    // The home screen's level button: into the level in play.
    HomeScreenButtons& home = HomeScreenButtons::Current();
    if (home.IsOpen()) home.PressLevelButton();
    // The reward dialog grants the gift when it is claimed; a dialog that cannot open, or that
    // closes without the claim, leaves the gift to be added here.
    TesselFramework::Dialogs::Show<RewardCommonDialogPanel>(
        RewardArgs{.rewards = gifts, .flyHome = false},
        [gifts](TesselFramework::DialogOutcome<RewardResult> got) {
          if (!got.shown || !got.result.claimed) PropMgr::S().AddProp(gifts, true);
        });
  } else if (value >= 4 && value <= 9) {
    // The home screen's feature buttons, in the order of the values; dropped when the home
    // screen is not open (during a level, for example).
    HomeScreenButtons& home = HomeScreenButtons::Current();
    // Value 4 maps to feature 0 and value 9 to feature 5, so the Feature enum must keep its order.
    if (home.IsOpen())
      home.PressFeatureButton(static_cast<HomeScreenButtons::Feature>(value - 4));
    else
      Log::Log_Game("android args dropped:" + std::to_string(value));
  }
  // Cleared on every path, the dropped one included. OnAppPause calls this method on a resume
  // whenever the value is above 0, so a value left here would grant the gift again.
  app->androidArgs = 0;
}

// Takes gains and costs alike. With -30 there is no sound, 30 goes to the day's cost record and
// the coin count changes by -30; with 0 the sound and the record are both skipped.
void GameMgr::RefreshCoins(int32_t add) {
  if (add > 0) TesselFramework::AudioMgr::S()->PlaySoundShoot("add_coins");
  if (add < 0) SaveDataMgr::S().GetAnalyseData().AddUserDayCostCoin(-add);
  PropMgr::S().AddProp(PropEnum::Coin, add, true);
}

// ----- ad service events -----------------------------------------------------------------------

void GameMgr::HandleSDKEvent(int32_t id, TesselFramework::EventArgs& args) {
  if (id == kSdkAdRevenue) {
    const auto* paid = TesselFramework::PayloadOf<SdkAdRevenue>(args);
    // An event without its payload counts as 0 revenue, and the checks below still run.
    const double revenue = paid ? paid->revenue : 0;
    Data().AddDailyLtv(revenue);
    ForAnalyseData& analyse = SaveDataMgr::S().GetAnalyseData();
    // The amount has to be added before the checks, since CheckReportDailyAdRevenue compares this
    // total with its thresholds. The first-day and three-day checks read GameAds' lifetime value
    // instead.
    analyse.dailyAdRevenue += revenue;
    analyse.SetDataDirty();
    CheckReportFirstDayRevenue();
    CheckReportDaily03Revenue();
    CheckReportDaily06Revenue();
    CheckReportDailyAdRevenue();
    return;
  }
  const auto* ad = TesselFramework::PayloadOf<SdkAdEvent>(args);
  // Without a payload the type is 0, which raises neither counter below.
  const int32_t type = ad ? ad->type : 0;
  if (id == kSdkAdShow) {
    Log::i("game ad show:" + std::to_string(type), Log::AD);
    AdData& ads = SaveDataMgr::S().GetAdData();
    // Type 1 is an interstitial and type 2 a rewarded ad; each has its own counter.
    if (type == 1) {
      ++ads.interAdCount;
      ReportAttribution("inter_show", false);
    } else if (type == 2) {
      ++ads.rewardAdCount;
    }
    ads.SetDataDirty();
    // Runs after the counters are raised, because it builds its event names from their sum.
    TryReportAdEvent();
  } else if (id == kSdkAdPrepare) {
    Log::i("game ad prepare:" + std::to_string(type), Log::AD);
    if (type == 1) ReportAttribution("inter_prepare", false);
  }
}

// The key depends on percent, country and the device's language. It is looked up on each call, as
// nothing is kept here. Both the first-day check and the daily check use these thresholds.
double GameMgr::GetAdRevenueThreshold(int32_t percent) const {
  const std::string country = FlowHost::Current().CountryCode();
  const std::string key = Milestones::OneDayThresholdKey(
      percent, country, TesselFramework::AndroidNativeHelper::S().GetLanguageFromResources());
  const double value =
      Milestones::ParseThreshold(RemoteConfigHost::Current().RemoteConfigValue(key));
  Log::Log_Game(base::Format("one day ad {0} threshold:{1},{2}", percent, value, key));
  return value;
}

double GameMgr::GetAdRevenueThreshold03(int32_t percent) const {
  const std::string key =
      Milestones::ThreeDayThresholdKey(percent, FlowHost::Current().CountryCode());
  const double value =
      Milestones::ParseThreshold(RemoteConfigHost::Current().RemoteConfigValue(key));
  Log::Log_Game(base::Format("03 ad {0} threshold:{1},{2}", percent, value, key));
  return value;
}

// The caller passes the country because it also logs it. The threshold differs per day since
// install, so dayIndex is part of the key.
double GameMgr::GetAdRevenueThreshold06(int32_t dayIndex, int32_t percent,
                                        const std::string& country) const {
  const std::string key = Milestones::WeekDayThresholdKey(dayIndex, percent, country);
  const double value =
      Milestones::ParseThreshold(RemoteConfigHost::Current().RemoteConfigValue(key));
  Log::Log_Game(base::Format("06 ad {0} day {1} threshold:{2},{3}", percent, dayIndex, value, key));
  return value;
}

// Runs on the first day alone and compares the lifetime value with five thresholds. A percent that
// is not reached is skipped with continue, so one call can report several milestones, and later
// calls go through the same ones again; the once flag stops the repeats.
void GameMgr::CheckReportFirstDayRevenue() {
  if (!GameUtility::IsFirstDay()) return;
  const double value = GameAds::Current().LifeTimeValue();
  Log::Log_Game(base::Format("ltv{0}", value));
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t percent = 10 * (i + 1);
    if (!Milestones::RevenueReached(percent, GetAdRevenueThreshold(percent), value)) continue;
    const std::string name = std::string("AdLTV_OneDay_") + kPercentNames[i];
    ReportMilestone(name, true);
    // The attribution service gets the 10, 20 and 30 percent milestones; 40 and 50 stay with the
    // other two.
    if (percent <= 30) ReportAttribution(name, true);
  }
}

void GameMgr::CheckReportDaily03Revenue() {
  // Days 0, 1 and 2 after the install count, which makes three calendar days.
  if (DaysSinceInstall() > 2) return;
  const double value = GameAds::Current().LifeTimeValue();
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t percent = 10 * (i + 1);
    if (!Milestones::RevenueReached(percent, GetAdRevenueThreshold03(percent), value)) continue;
    const std::string name = std::string("AdLTV_D3_") + kPercentNames[i];
    ReportMilestone(name, true);
    ReportAttribution(name, true);
  }
}

void GameMgr::CheckReportDaily06Revenue() {
  GameData& data = Data();
  const int32_t dayIndex = DaysSinceInstall();
  // For test group 1, on days 0 to 6, and not again while today's flag is set.
  if (data.testDailyLtvGroup != 1 || data.todayDailyLtvReported || dayIndex > 6) return;
  const std::string country = FlowHost::Current().CountryCode();
  const double threshold = GetAdRevenueThreshold06(dayIndex, 30, country);
  Log::Log_Game(base::Format("report 06 ltv:dayLtv={0} country={1} threshold={2}", data.dailyLtv,
                             country, threshold));
  // A threshold of 0 or less means there is nothing to reach; without this test any revenue would
  // pass.
  if (threshold > 0 && data.dailyLtv >= threshold) {
    data.SetTodayDailyLtvReported();
    // Reported without the once flag, since the event may be sent again on another day;
    // todayDailyLtvReported is what limits it.
    ReportMilestone("AdLTV_OneDay_Top30Percent_FBD6", false);
    ReportAttribution("AdLTV_OneDay_Top30Percent_FBD6", false);
  }
}

void GameMgr::CheckReportDailyAdRevenue() {
  ForAnalyseData& analyse = SaveDataMgr::S().GetAnalyseData();
  const double value = analyse.dailyAdRevenue;
  Log::Log_Game(base::Format("daily ad revenue{0}", value));
  // The top three percents have a flag each, and the size test keeps the index inside the saved
  // list.
  for (size_t i = 0; i < 3 && i < analyse.adRevenueReported.size(); ++i) {
    const auto percent = static_cast<int32_t>(10 * (i + 1));
    const double threshold = GetAdRevenueThreshold(percent);
    // With thresholds 0.5, 0.3 and 0.1 and a total of 0.35, the first is skipped, and the second
    // and third are reported unless their flags are already set.
    if (threshold <= 0 || threshold > value || analyse.adRevenueReported[i]) continue;
    const std::string name = std::string("AdLTV_new_") + kPercentNames[i];
    ReportMilestone(name, false);
    ReportAttribution(name, false);
    // The flag takes the place of the once argument, so it must be set with the report, or the
    // next paid ad would send the event again.
    analyse.adRevenueReported[i] = true;
    analyse.SetDataDirty();
  }
}

void GameMgr::TryReportAdEvent() {
  const AdData& ads = SaveDataMgr::S().GetAdData();
  // Both kinds of ad count together: two interstitials and one rewarded ad give 3, hence
  // "Day3_Value_3" on days 0 to 2 and also "Value_01_3" on the first day.
  const int32_t count = ads.interAdCount + ads.rewardAdCount;
  if (DaysSinceInstall() <= 2) {
    FlowHost::Current().ReportEventByConfig("Day3_Value_" + std::to_string(count), true, false);
  }
  if (!GameUtility::IsFirstDay()) return;
  CheckAdCount(count);
  // These events exist for counts 2 to 7; the first ad and those from the eighth on send none.
  if (count >= 2 && count <= 7) {
    const std::string name = "Value_01_" + std::to_string(count);
    EventReportMgr::S().ReportEvent(name, EventPlatform::Firebase, true);
    ReportAttribution(name, true);
  }
}

// Takes the exact count after each ad shown, and Milestones picks the event names for that count
// and country. An empty list sends nothing.
void GameMgr::CheckAdCount(int32_t count) {
  for (const std::string& name :
       Milestones::AdImpressionEvents(FlowHost::Current().CountryCode(), count)) {
    EventReportMgr::S().ReportEvent(name, EventPlatform::Firebase, true);
  }
}

}  // namespace MainGame
