// The format wrappers and the serial layer over the desktop ad network, on the test's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "services/AdSerialLoadHandler.h"
#include "services/AdmobBanner.h"
#include "services/AdmobFullScreenAd.h"
#include "services/BaseAdPlatformAdapter.h"
#include "tests/services/AdsTestFixture.h"

namespace SdkAdapter::testing {
namespace {

class AdWrappersTest : public AdsTest {
 protected:
  // The times, in seconds of the test's clock, of each "ad_request" of a unit.
  std::vector<double> RequestTimes(const std::string& unit,
                                   const std::string& event = "ad_request") {
    std::vector<double> times;
    for (const Seen* s : Named(event))
      if (Param(*s, "id") == unit) times.push_back(s->seconds);
    return times;
  }
  static void ExpectNear(const std::vector<double>& times, const std::vector<double>& expected,
                         double tolerance = 0.3) {
    ASSERT_EQ(times.size(), expected.size()) << ::testing::PrintToString(times);
    for (size_t i = 0; i < times.size(); ++i)
      EXPECT_NEAR(times[i], expected[i], tolerance) << i << ": " << ::testing::PrintToString(times);
  }
};

TEST_F(AdWrappersTest, APaidBannerReportsItsValueInSinglePrecision) {
  AdmobBanner banner;
  banner.Init("b1");
  banner.layer = 1002;
  banner.OnPaidEvent({0, "USD", platform::AdNetworkSdk::PrecisionType::Precise});
  EXPECT_TRUE(seen.empty());  // nothing paid, nothing reported
  banner.OnPaidEvent({1500, "USD", platform::AdNetworkSdk::PrecisionType::Precise});
  ASSERT_EQ(Named("ad_show").size(), 1u);
  // The event's text has the reporter's 15 digits; the value itself is the float's.
  EXPECT_EQ(Param(*Named("ad_show")[0], "value"), "0.00150000001303852");
  EXPECT_EQ(Param(*Named("ad_show")[0], "layer"), "1002");
  EXPECT_DOUBLE_EQ(AdsMgr::S().ltv(), 0.001500000013038516);
  EXPECT_TRUE(Named("Ad_New").empty());
}

TEST_F(AdWrappersTest, ALoadedAdIsReadyForLessThanFiftyFiveMinutesAndNotOnceShown) {
  Set("ads.fill", "1");
  Set("ads.delay", "0");
  AdmobInterstitial inter;
  inter.Init("i1");
  inter.LoadAd();
  ASSERT_TRUE(FramesUntil([&] { return inter.AdReady(); }));
  platform::Clock::Advance(54 * 60 * 1000);
  EXPECT_TRUE(inter.AdReady());
  platform::Clock::Advance(60 * 1000);
  EXPECT_FALSE(inter.AdReady());
  // A fresh load is ready again; right after its show it is not, before any close.
  inter.LoadAd();
  ASSERT_TRUE(FramesUntil([&] { return inter.AdReady(); }));
  inter.ShowAd();
  EXPECT_FALSE(inter.AdReady());
}

TEST_F(AdWrappersTest, FailedLoadsRetryAfterTwoFourAndEightSecondsOfGameTimeThenStop) {
  Set("ads.noAnswer", "1");  // the test answers for the network
  AdmobReward reward;
  reward.Init("r1");
  EXPECT_EQ(reward.m_TryReloadMax, 3);
  reward.LoadAd();
  for (int failure = 0; failure < 4; ++failure) {
    reward.OnAdFailedToLoad({"No fill.", 3});
    Frames(60 * 9);  // longer than the longest retry wait
  }
  // Each failure comes 9 s after the last; the retries wait 2, 4 and 8 s.
  ExpectNear(RequestTimes("r1"), {0, 2, 9 + 4, 18 + 8});
  EXPECT_EQ(Named("ad_load_failed").size(), 4u);
  // The fourth failure is final until something asks again: a show that found nothing ready.
  reward.TryLoadWhenShowFailed();
  EXPECT_EQ(Named("ad_reload_failed_max").size(), 1u);
  EXPECT_EQ(reward.retryCount, 0);
  EXPECT_EQ(reward.scene, 2);
  EXPECT_EQ(RequestTimes("r1").size(), 5u);
}

TEST_F(AdWrappersTest, OnlyTheOlderPathsUnitsReloadThemselvesASecondAfterTheirClose) {
  Set("ads.noAnswer", "1");
  AdmobInterstitial older;
  older.Init("old");
  AdmobInterstitial serial;
  serial.Init("serial");
  serial.layer = 1001;
  std::vector<bool> closes;
  older.RegisterAdClose(
      BaseAd::AdCloseAction([&](BaseAd*, bool earned) { closes.push_back(earned); }));
  older.OnAdClose("");
  serial.OnAdClose("");
  older.OnAdClose("");  // the one-time listener has gone
  EXPECT_EQ(closes, std::vector<bool>{false});
  Frames(50);
  EXPECT_TRUE(RequestTimes("old").empty());
  Frames(20);
  ASSERT_EQ(Named("ad_request").size(), 2u);  // the older unit, once a close
  EXPECT_EQ(Param(*Named("ad_request")[0], "id"), "old");
  EXPECT_EQ(Param(*Named("ad_request")[0], "scene"), "3");
  EXPECT_TRUE(RequestTimes("serial").empty());
}

TEST_F(AdWrappersTest, AFailedShowTellsTheWaitingCloseListenerAndEmptiesIt) {
  AdmobReward reward;
  reward.Init("r1");
  std::vector<bool> closes;
  reward.RegisterAdClose(
      BaseAd::AdCloseAction([&](BaseAd*, bool earned) { closes.push_back(earned); }));
  reward.OnAdFailedToShow({"The ad failed to show.", 0});
  EXPECT_EQ(closes, std::vector<bool>{false});
  EXPECT_EQ(Named("ad_show_failed").size(), 1u);
  reward.OnAdClose("");
  EXPECT_EQ(closes.size(), 1u);
}

TEST_F(AdWrappersTest, AThrowingCloseListenerIsLoggedEmptiedAndTheCloseGoesOn) {
  Set("ads.noAnswer", "1");
  AdmobInterstitial inter;
  inter.Init("i1");
  int throws = 0;
  int lifetime = 0;
  inter.RegisterAdClose(BaseAd::AdCloseAction([&](BaseAd*, bool) {
    ++throws;
    throw std::runtime_error("listener broke");
  }));
  inter.RegisterAdLifeClose(BaseAd::AdCloseAction([&](BaseAd*, bool) { ++lifetime; }));
  base::ScopedLogCapture logs;
  inter.OnAdClose("");
  EXPECT_TRUE(logs.Contains("listener broke")) << logs.Text();
  EXPECT_EQ(lifetime, 0);  // the listeners after it do not run
  inter.OnAdClose("");
  EXPECT_EQ(throws, 1);  // emptied all the same
  EXPECT_EQ(lifetime, 1);
  Frames(70);  // both closes still reload the older path's unit
  EXPECT_EQ(RequestTimes("i1").size(), 2u);
}

TEST_F(AdWrappersTest, ARewardClosedAfterItWasEarnedPassesTrueOnce) {
  AdmobReward reward;
  reward.Init("r1");
  std::vector<bool> closes;
  reward.RegisterAdLifeClose(
      BaseAd::AdCloseAction([&](BaseAd*, bool earned) { closes.push_back(earned); }));
  reward.OnAdClose("");
  reward.OnUserEarnedReward();
  reward.OnAdClose("");
  reward.OnAdClose("");
  EXPECT_EQ(closes, (std::vector<bool>{false, true, false}));
}

// A unit the test answers for.
class HandAd : public BaseAd {
 public:
  void Init(const std::string& unit) override { m_AdUnit = unit; }
  void PreloadAd() override { LoadAd(); }
  void LoadAd() override {
    ++loads;
    m_OnAdToLoad(this);
  }
  bool AdReady() override { return ready; }
  void ShowAd() override {}
  void HideAd() override {}
  void DestroyAd() override {}
  void TryLoadWhenShowFailed() override {}
  void OnAdLoadSuccess(const std::string&) override {
    ready = true;
    m_OnAdLoadSuccess(this);
  }
  void OnAdLoadFailed(const std::string&, const std::string& msg, int32_t code) override {
    m_OnAdLoadFailed(this, msg, code);
  }
  void OnAdShow(const std::string&) override { m_OnAdShow(this); }
  void OnAdShowFailed(const std::string&) override {}
  void OnAdReward(const std::string&) override {}
  void OnAdClick(const std::string&) override {}
  void OnAdClose(const std::string&) override { m_LifeCloseAction(this, false); }
  int loads = 0;
  bool ready = false;
};

TEST_F(AdWrappersTest, TheWaterfallMovesOnAtAFailureAtOnceAndAtASilenceAfterThirtySeconds) {
  KorvelCloudData settings;
  HandAd units[3];
  std::vector<HandAd*> list;
  for (int i = 0; i < 3; ++i) {
    units[i].Init("u" + std::to_string(i));
    units[i].layer = 1001 + i;
    list.push_back(&units[i]);
  }
  AdSerialLoadHandler<HandAd> handler(&settings);
  handler.Init(AdType::Interstitial, list);
  handler.StartLoad();
  EXPECT_EQ(units[0].loads, 1);
  Frames(60 * 29);
  EXPECT_EQ(units[1].loads, 0);
  Frames(60 * 2);  // unit 0 stayed silent for 30 s
  EXPECT_EQ(units[1].loads, 1);
  units[0].OnAdLoadSuccess("");  // too late: ignored while unit 1 is tried
  EXPECT_TRUE(handler.loading());
  EXPECT_EQ(handler.loadIndex(), 1);
  units[1].OnAdLoadFailed("u1", "No fill.", 3);  // on at once
  EXPECT_EQ(units[2].loads, 1);
  units[2].OnAdLoadSuccess("");
  EXPECT_FALSE(handler.loading());
  EXPECT_EQ(Named("korvel_int_ad_request").size(), 3u);
  EXPECT_EQ(Named("korvel_int_ad_loaded").size(), 2u);
  // A new pass ends at once on the ready unit 0; a start while one runs changes nothing.
  handler.StartLoad();
  EXPECT_FALSE(handler.loading());
  EXPECT_EQ(units[0].loads, 1);
}

TEST_F(AdWrappersTest, TheSerialLayerStartsItsWaterfallsAndChecksOnSchedule) {
  Set("ads.noAnswer", "1");  // every unit stays silent: each pass walks its list by time-outs
  NewAdMgr& serial = NewAdMgr::S();
  serial.PreLoadAd();
  ASSERT_EQ(serial.bannerUnits().size(), 4u);
  EXPECT_EQ(serial.bannerUnits()[3]->layer, 0);
  EXPECT_EQ(serial.bannerUnits()[2]->layer, 1003);
  EXPECT_EQ(serial.rewardUnits()[2]->loadId, 3);
  for (int i = 0; i < 10 * 790; ++i)
    Frame(0.1);
  // Each timer fires on the first frame after its time, so the times drift by a frame or two.
  constexpr double kFrames = 0.6;
  ExpectNear(RequestTimes("i1", "korvel_int_ad_request"), {0, 310, 610}, kFrames);
  ExpectNear(RequestTimes("i2", "korvel_int_ad_request"), {30, 340, 640}, kFrames);
  ExpectNear(RequestTimes("r1", "korvel_rew_ad_request"), {10, 460, 760}, kFrames);
  // Banners from the first refresh on, 20 s of real time after the start.
  const std::vector<double> banners = RequestTimes("b1", "korvel_ban_ad_request");
  ASSERT_FALSE(banners.empty());
  EXPECT_NEAR(banners[0], 20, kFrames);
}

TEST_F(AdWrappersTest, TheRewardedShowTestGroupTriesRewardedAndInterstitialUnitsInTurn) {
  host->testRewShow = true;
  Set("ads.delay", "0");
  Set("ads.fill", "0");
  Set("ads.units.i2.fill", "1");
  Set("ads.units.r3.fill", "1");
  NewAdMgr& serial = NewAdMgr::S();
  serial.PreLoadAd();
  ASSERT_TRUE(FramesUntil([&] { return serial.rewardUnits()[2]->AdReady(); }));
  ASSERT_TRUE(serial.interUnits()[1]->AdReady());
  std::vector<bool> calls;
  EXPECT_TRUE(serial.ShowReward([&](const std::string&, bool earned) { calls.push_back(earned); }));
  EXPECT_EQ(calls, std::vector<bool>{true});  // at once
  EXPECT_EQ(serial.rewFormat, 1);
  EXPECT_FALSE(serial.interUnits()[1]->AdReady());  // interstitial 2 is the one shown
  EXPECT_TRUE(serial.rewardUnits()[2]->AdReady());
  // Its close puts the format back.
  ASSERT_TRUE(FramesUntil([&] { return serial.rewFormat == 0; }));
  const auto shows = Named("game_reward_ad_show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(Param(*shows[0], "format_show"), "Interstitial");
  ASSERT_EQ(Named("ad_show").size(), 1u);
  EXPECT_EQ(Param(*Named("ad_show")[0], "format"), "Reward");
}

TEST_F(AdWrappersTest, AShowThroughTheOlderAdapterWithNothingReadyLetsSpentUnitsReload) {
  Set("ads.noAnswer", "1");
  AdmobAdapter adapter;
  adapter.Init(AdPlatform::Admob, "app");
  adapter.InitAd(AdType::Interstitial, "a", "inter1");
  adapter.InitAd(AdType::Interstitial, "a", "inter1");
  adapter.InitAd(AdType::Banner, "b", "banner1");
  adapter.InitAd(AdType::Banner, "b", "banner1");
  adapter.InitAd(AdType::NativeAd, "n", "native");
  EXPECT_EQ(adapter.interstitialAds.size(), 2u);
  EXPECT_EQ(adapter.bannerAds.size(), 1u);
  EXPECT_FALSE(adapter.IsAdReady(AdType::NativeAd));
  adapter.interstitialAds[1]->retryCount = 3;  // its budget spent
  EXPECT_FALSE(adapter.ShowInterstitialAd("inter1", nullptr));
  EXPECT_EQ(Named("ad_reload_failed_max").size(), 1u);
  ASSERT_EQ(Named("ad_request").size(), 1u);
  EXPECT_EQ(Param(*Named("ad_request")[0], "scene"), "2");
}

}  // namespace
}  // namespace SdkAdapter::testing
