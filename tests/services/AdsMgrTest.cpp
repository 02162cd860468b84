// The ad manager over the desktop ad network: the no-ad paths without ad settings, the test ad
// as the network's default fill, and the revenue entries.
#include "services/AdsMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventPayload.h"
#include "platform/Preferences.h"
#include "services/AdNetworkView.h"
#include "services/SDKEvent.h"
#include "tests/services/AdsTestFixture.h"

namespace SdkAdapter::testing {
namespace {

// Every load fills at once, from both paths.
constexpr const char* kOlderPath = R"([{"enable": true, "platformName": "Admob", "appId": "app",
    "adConfigs": [
      {"adTypeName": "Interstitial", "sceneName": "inter1", "adUnit": "old-inter"},
      {"adTypeName": "Reward", "sceneName": "reward1", "adUnit": "old-reward"}]}])";

// Adds to the ad fixture the one thing an overlay check needs, a camera that draws the UI layer.
// The older path's configuration is still the empty list here, so a test that wants units from it
// calls WriteAdConfig before InitAds.
class AdsMgrTest : public AdsTest {
 protected:
  AdsMgrTest() {
    // Without a camera in the scene, the layer check in OverlayShown would fail for every overlay.
    // The mask 32 is 1 << 5, so this camera draws layer 5 and nothing else.
    engine::GameObject* camera = engine::GameObject::Create("UICamera");
    camera->AddComponent<engine::Camera>()->set_cullingMask(32);
  }

  // In the scene, and on a layer that the game's UI camera (culling mask 32, UI/UIRoot) draws:
  // an overlay that no camera sees would be in the state dump but not on the screen.
  bool OverlayShown() const {
    // Absence is an ordinary answer, since tests also poll this to wait for the overlay to go.
    engine::GameObject* overlay = engine::GameObject::Find(AdsMgr::kTestAdObjectName);
    if (!overlay) return false;
    // An overlay on layer 5 gives the bit 32, which the camera's mask holds; one on layer 0 gives
    // 1, and 1 & 32 is 0. EXPECT records the failure and goes on, so a wrong layer fails the test
    // even though the function still returns true.
    EXPECT_NE(engine::Camera::LayersSeenByAnyCamera() & (1u << overlay->layer()), 0u);
    // Layers belong to each object, so a child left on another layer would be missing from the
    // picture while its parent is drawn. Only direct children are compared.
    for (int i = 0; i < overlay->transform()->childCount(); ++i) {
      engine::GameObject* child = overlay->transform()->GetChild(i)->gameObject();
      EXPECT_EQ(child->layer(), overlay->layer()) << child->name();
    }
    return true;
  }
};

// Turns the test ad on and gives both formats a unit on the older path. The settings and the file
// are in place before a test body runs, so InitAds starts with them; the zero delay keeps the
// waits for a ready ad short.
class TestAdTest : public AdsMgrTest {
 protected:
  TestAdTest() {
    Set(AdsMgr::kTestAdSetting, "true");
    Set("ads.delay", "0");
    WriteAdConfig(kOlderPath);
  }
};

// The configuration names real units, so the missing fill comes from the network and not from an
// empty list.
TEST_F(AdsMgrTest, WithoutAdSettingsNothingFillsAndTheNoAdPathsRun) {
  WriteAdConfig(kOlderPath);
  InitAds();
  Frames(120);
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Reward, AdType::NativeAd}) {
    EXPECT_FALSE(AdsMgr::S().IsAdReady(type)) << static_cast<int>(type);
  }
  int rewardCalls = 0;
  // A failed rewarded show answers through its return value alone. The 200 frames further down
  // give a late callback time to show up before rewardCalls is compared with 0.
  EXPECT_FALSE(AdsMgr::S().ShowReward("", [&](const std::string&, bool) { ++rewardCalls; }));
  int interCalls = 0;
  EXPECT_FALSE(AdsMgr::S().ShowInterstitial("inter1", [&] { ++interCalls; }));
  EXPECT_EQ(interCalls, 1);  // at once, shown or not
  Frames(200);
  EXPECT_EQ(rewardCalls, 0);
  EXPECT_FALSE(OverlayShown());
  // The older path asked the network and heard "no fill".
  EXPECT_TRUE(FramesUntil([this] { return !Named("ad_load_failed").empty(); }));
  EXPECT_FALSE(AdsMgr::S().IsAdReady(AdType::Interstitial));
}

// Follows one rewarded ad through load, show, view time, reward and clean-up, with the network
// closing the ad by itself.
TEST_F(TestAdTest, ARewardedTestAdCoversTheScreenForTwoSecondsThenGrantsTheReward) {
  InitAds();
  ASSERT_TRUE(FramesUntil([] { return AdsMgr::S().IsAdReady(AdType::Reward); }));
  std::vector<std::pair<std::string, bool>> calls;
  ASSERT_TRUE(AdsMgr::S().ShowReward(
      "", [&](const std::string& info, bool earned) { calls.emplace_back(info, earned); }));
  ASSERT_TRUE(FramesUntil([this] { return OverlayShown(); }));
  EXPECT_TRUE(AdsMgr::S().showing());
  engine::GameObject* overlay = engine::GameObject::Find(AdsMgr::kTestAdObjectName);
  ASSERT_NE(overlay, nullptr);
  EXPECT_NE(overlay->transform()->Find("CloseButton"), nullptr);
  EXPECT_NE(overlay->transform()->Find("Countdown"), nullptr);
  // At 60 frames a second 90 frames are 1.5 s, short of the two-second view time, so a callback by
  // now would be a reward granted too early.
  Frames(90);  // 1.5 s
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(FramesUntil([&] { return !calls.empty(); }));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].second);
  // One more frame after the callback gives the overlay time to leave the scene before it is
  // looked for.
  Frame();
  EXPECT_FALSE(OverlayShown());
  // Paid: the revenue reached the statistics and the lifetime value.
  EXPECT_GT(AdsMgr::S().ltv(), 0);
  // A fatal check, because back() on an empty vector is undefined.
  ASSERT_FALSE(host->statistics.empty());
  EXPECT_EQ(host->statistics.back().type, AdType::Reward);
  EXPECT_EQ(host->rewardShows, 1);
}

TEST_F(TestAdTest, ATestInterstitialCallsBackAtOnceAndStillShows) {
  InitAds();
  ASSERT_TRUE(FramesUntil([] { return AdsMgr::S().IsAdReady(AdType::Interstitial); }));
  int calls = 0;
  EXPECT_TRUE(AdsMgr::S().ShowInterstitial("inter1", [&] { ++calls; }));
  // Read before any frame has run, so the call must have come from inside ShowInterstitial. The
  // same count after the overlay has gone shows that the close does not call a second time.
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(FramesUntil([this] { return OverlayShown(); }));
  ASSERT_TRUE(FramesUntil([this] { return !OverlayShown(); }));
  EXPECT_EQ(calls, 1);
}

TEST_F(TestAdTest, InAWindowThePlayerClosesTheAdAndAnEarlyCloseEarnsNothing) {
  // With self-closing off, nothing but a Close call ends the ad, so the test decides how long it
  // has been watched.
  platform::AdNetworkSdk::SetSelfClose(false);
  InitAds();
  ASSERT_TRUE(FramesUntil([] { return AdsMgr::S().IsAdReady(AdType::Reward); }));
  std::vector<bool> calls;
  ASSERT_TRUE(AdsMgr::S().ShowReward("", [&](const std::string&, bool e) { calls.push_back(e); }));
  ASSERT_TRUE(FramesUntil([this] { return OverlayShown(); }));
  // 200 frames are about 3.3 s. The view time has passed and the reward is due, but it is paid
  // only at the close.
  Frames(200);  // past the view time: a window's ad stays until the player closes it
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(calls.empty());
  // Close by the button's handler, as a click runs it.
  for (const platform::AdNetworkSdk::OnScreenAd& ad : platform::AdNetworkSdk::OnScreen())
    if (ad.format != platform::AdNetworkSdk::Format::Banner) platform::AdNetworkSdk::Close(ad.id);
  ASSERT_TRUE(FramesUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, std::vector<bool>{true});
  // The next one closed at once has not been watched.
  ASSERT_TRUE(FramesUntil([] { return AdsMgr::S().IsAdReady(AdType::Reward); }));
  ASSERT_TRUE(AdsMgr::S().ShowReward("", [&](const std::string&, bool e) { calls.push_back(e); }));
  ASSERT_TRUE(FramesUntil([this] { return OverlayShown(); }));
  // Banners can be in the same on-screen list, so the format test limits the loop to the
  // full-screen ad. It is closed as soon as its overlay appears, well inside the two seconds,
  // hence the false that joins the earlier true in calls.
  for (const platform::AdNetworkSdk::OnScreenAd& ad : platform::AdNetworkSdk::OnScreen())
    if (ad.format != platform::AdNetworkSdk::Format::Banner) platform::AdNetworkSdk::Close(ad.id);
  ASSERT_TRUE(FramesUntil([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

// Runs without InitAds, so there is nothing loaded to show and each call takes the failing path.
TEST_F(AdsMgrTest, AnInterstitialWithNothingReadyReportsItsPreparationAndFails) {
  host->dailyInterAdCount = 4;
  std::vector<int32_t> prepared;
  // Collects the type of each announced ad. PayloadOf gives a null pointer for arguments that
  // carry another payload, and those are passed over.
  struct Listener {
    std::vector<int32_t>* types;
    void On(int32_t, TesselFramework::EventArgs& args) {
      if (const auto* ad = TesselFramework::PayloadOf<MainGame::SdkAdEvent>(args))
        types->push_back(ad->type);
    }
  } listener{&prepared};
  // The event system is a singleton that outlives this test, while the listener is a local. It has
  // to be unregistered, with the same object and method, before it goes out of scope.
  TesselFramework::EnumEventSystem::S().Register(
      SDKEvent::OnAdPrepare, TesselFramework::OnEvent(&listener, &Listener::On));
  int calls = 0;
  EXPECT_FALSE(AdsMgr::S().ShowInterstitial("inter1", [&] { ++calls; }));
  TesselFramework::EnumEventSystem::S().UnRegister(
      SDKEvent::OnAdPrepare, TesselFramework::OnEvent(&listener, &Listener::On));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(prepared, std::vector<int32_t>{1});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Inters_prepare", "game_interstitial_ad_prepare",
                                               "ad_all_show_failed"}));
  EXPECT_EQ(Param(seen[0], "inters"), "pass");
  // The count reported is the one being prepared, not those already shown: the host answers 4, so
  // the event says 5.
  EXPECT_EQ(Param(seen[1], "list"), "5");
  EXPECT_EQ(Param(seen[2], "type"), "interstitial");

  // The return interstitial is "hot"; a scene of another kind sends no "Inters_prepare".
  seen.clear();
  // A null callback is accepted here; the show still reports its events.
  AdsMgr::S().ShowInterstitial("pauseBackInter", nullptr);
  EXPECT_EQ(Param(seen[0], "inters"), "hot");
  seen.clear();
  AdsMgr::S().ShowInterstitial("inter2", nullptr);
  EXPECT_TRUE(Named("Inters_prepare").empty());
  // A rewarded show with nothing ready fails without calling back.
  seen.clear();
  EXPECT_FALSE(AdsMgr::S().ShowReward("", [&](const std::string&, bool) { ++calls; }));
  // The counter is shared with the first interstitial above, so 1 is that call alone and the
  // rewarded show added none.
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(Named("ad_all_show_failed").size(), 1u);
  EXPECT_EQ(Param(*Named("ad_all_show_failed")[0], "type"), "reward");
}

// Sends one banner and one rewarded revenue through the same entry and compares what each leaves
// behind: events, host records, the running total, and the work put off to the next frame.
TEST_F(AdsMgrTest, RevenueIsReportedRecordedAndAddedToTheStoredLifetimeValue) {
  // Keeps copies of the payloads, as they are compared after the event has been dispatched.
  struct Listener {
    std::vector<MainGame::SdkAdRevenue> paid;
    void On(int32_t, TesselFramework::EventArgs& args) {
      if (const auto* r = TesselFramework::PayloadOf<MainGame::SdkAdRevenue>(args))
        paid.push_back(*r);
    }
  } listener;
  TesselFramework::EnumEventSystem::S().Register(
      SDKEvent::OnAdRevenue, TesselFramework::OnEvent(&listener, &Listener::On));
  AdsMgr& ads = AdsMgr::S();
  // A banner: reported, but no "Ad_New".
  ads.OnAdRevenue(AdType::Banner, 0.002, "USD", "admob", "admob_x", "Precise", "Banner", "b1");
  EXPECT_EQ(Names(), std::vector<std::string>{"ad_impression_revenue"});
  EXPECT_EQ(Param(seen[0], "value"), "0.002");
  EXPECT_EQ(Param(seen[0], "adNetwork"), "admob_x");
  // A rewarded ad: its own impression event and "Ad_New" twice (analytics, social network).
  seen.clear();
  ads.OnAdRevenue(AdType::Reward, 0.02, "USD", "admob", "admob_x", "Precise", "Reward", "r1");
  EXPECT_EQ(Names(), (std::vector<std::string>{"ad_impression_revenue", "Ad_New", "Ad_New",
                                               "reward_ad_impression"}));
  // The events are in the order of their reports, so index 2 is the second "Ad_New", the one for
  // the social network.
  EXPECT_EQ(seen[2].report.plat, MainGame::EventPlatform::Facebook);
  ASSERT_EQ(host->history.size(), 2u);
  ASSERT_EQ(host->statistics.size(), 2u);
  EXPECT_EQ(host->statistics[0].type, AdType::Banner);
  EXPECT_DOUBLE_EQ(host->statistics[0].value, 0.002);
  // 0.002 from the banner and 0.02 from the rewarded ad. The total is up to date at once, although
  // the stored text follows a frame later.
  EXPECT_DOUBLE_EQ(ads.ltv(), 0.022);
  // Stored and announced on the next main-thread pass.
  EXPECT_TRUE(listener.paid.empty());
  // The listener must stay registered across this frame, because both announcements are delivered
  // in it.
  Frame();
  TesselFramework::EnumEventSystem::S().UnRegister(
      SDKEvent::OnAdRevenue, TesselFramework::OnEvent(&listener, &Listener::On));
  ASSERT_EQ(listener.paid.size(), 2u);
  EXPECT_EQ(listener.paid[1].type, static_cast<int32_t>(AdType::Reward));
  EXPECT_FALSE(listener.paid[1].isBid);
  EXPECT_EQ(platform::Preferences::S().GetString(AdsMgr::m_LtvKey), "0.022");
  EXPECT_EQ(SocialEvents(), (std::vector<std::string>{"AdImpression", "AdImpression"}));
}

TEST_F(AdsMgrTest, TheRewardedShowTestGroupMarksTheShownFormat) {
  host->testRewShow = true;
  // Set by hand to the value a test-group show leaves while its ad is open, so no ad has to be
  // loaded.
  NewAdMgr::S().rewFormat = 1;
  AdsMgr::S().OnAdRevenue(AdType::Interstitial, 0.01, "USD", "admob", "admob_x", "Precise",
                          "Interstitial", "i1");
  AdsMgr::S().OnAdRevenue(AdType::Banner, 0.001, "USD", "admob", "admob_x", "Precise", "Banner",
                          "b1");
  const auto revenue = Named("ad_impression_revenue");
  ASSERT_EQ(revenue.size(), 2u);
  EXPECT_EQ(Param(*revenue[0], "format"), "Interstitial");
  EXPECT_EQ(Param(*revenue[0], "format_show"), "Reward");
  // The mark follows rewFormat and not the ad's own format: even a banner paid in that time
  // carries it.
  EXPECT_EQ(Param(*revenue[1], "format_show"), "Reward");
}

// Tries the limit from both sides: 0.3 itself still counts, 0.31 does not.
TEST_F(AdsMgrTest, ABidRevenueAboveThePointThreeLimitIsDropped) {
  base::ScopedLogCapture logs;
  AdsMgr& ads = AdsMgr::S();
  ads.OnBidAdRevenue(AdType::Banner, 0.3, "USD", "bid", "bid", "precision", "Banner", "p");
  EXPECT_EQ(Names(), std::vector<std::string>{"ad_impression_revenue"});
  EXPECT_DOUBLE_EQ(ads.ltv(), 0.3);
  seen.clear();
  ads.OnBidAdRevenue(AdType::Reward, 0.31, "USD", "bid", "bid", "precision", "Reward", "p");
  EXPECT_TRUE(seen.empty());
  // Still 0.3 and not 0.61: the dropped value leaves no event and no trace in the total.
  EXPECT_DOUBLE_EQ(ads.ltv(), 0.3);
  EXPECT_TRUE(logs.Contains("[AdsMgrLog]:value 0.31 >0.3f")) << logs.Text();
  // No records of the bidding's revenue.
  EXPECT_TRUE(host->statistics.empty());
  EXPECT_TRUE(host->history.empty());
}

// Of four entries, the first is disabled, the second is enabled for another platform, and the last
// two are both enabled for Admob. Only the third is used.
TEST_F(AdsMgrTest, OnlyTheFirstEnabledAdmobEntryBuildsAnAdapter) {
  WriteAdConfig(R"([{"enable": false, "platformName": "Admob", "adConfigs": []},
    {"enable": true, "platformName": "Max", "adConfigs": [
       {"adTypeName": "Reward", "sceneName": "reward1", "adUnit": "max"}]},
    {"enable": true, "platformName": "Admob", "appId": "a", "adConfigs": [
       {"adTypeName": "Reward", "sceneName": "reward1", "adUnit": "first"}]},
    {"enable": true, "platformName": "Admob", "appId": "b", "adConfigs": [
       {"adTypeName": "Reward", "sceneName": "reward1", "adUnit": "second"}]}])");
  InitAds();
  ASSERT_EQ(AdsMgr::S().m_PlatformAdapters.size(), 1u);
  BaseAdPlatformAdapter* admob = AdsMgr::S().adapter(AdPlatform::Admob);
  ASSERT_NE(admob, nullptr);
  EXPECT_EQ(admob->m_AppId, "a");
  // One unit, so the fourth entry's "second" was not merged into the adapter built from the third.
  ASSERT_EQ(admob->rewardAds.size(), 1u);
  EXPECT_EQ(admob->rewardAds[0]->m_AdUnit, "first");
}

TEST_F(AdsMgrTest, AStoredLifetimeValueThatDoesNotParseRestoresZero) {
  // Stored before InitAds, so the start-up meets the bad text and must still run to its end, which
  // InitAds asserts.
  platform::Preferences::S().SetString(AdsMgr::m_LtvKey, "many");
  InitAds();
  EXPECT_EQ(AdsMgr::S().ltv(), 0);
}

}  // namespace
}  // namespace SdkAdapter::testing
