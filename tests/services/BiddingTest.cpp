// The dormant in-house bidding: its floors, the bid request's checks and the bidding network's
// load retries, driven as the tester's panel drives them.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "platform/AudienceNetworkHelper.h"
#include "platform/NativeBridge.h"
#include "services/BidRequestRecords.h"
#include "services/FBAdMgr.h"
#include "services/InHouseBiddingMgr.h"
#include "services/SDKEvent.h"
#include "tests/services/AdsTestFixture.h"

namespace SdkAdapter::testing {
namespace {

// Each test starts from a new manager with both floor arrays at zero. The floors are static, so
// they belong to the class and not to the instance, and are cleared by hand here; a floor that one
// test sets directly would otherwise be there for the next.
class BiddingTest : public AdsTest {
 protected:
  BiddingTest() {
    InHouseBiddingMgr::ResetInstance();
    InHouseBiddingMgr::m_StandEcpm = {};
    InHouseBiddingMgr::m_CurrentEcpm = {};
  }
  ~BiddingTest() override {
    // A test may register a lambda that holds references to its own local variables. Dropping the
    // class here keeps the bridge from calling into a finished test.
    platform::NativeBridge::S().Unregister(FBAdMgr::kHelperClass);
    InHouseBiddingMgr::ResetInstance();
  }
  // The hour is added to the start of the day, so entries of the same day still differ in time:
  // with i = 0 and i = 3 the history below gets yesterday at 10 and at 13.
  static base::DateTime DaysAgo(int days, int hour) {
    return base::DateTime::Today().AddDays(-days).AddHours(hour);
  }
};

TEST_F(BiddingTest, WithoutHistoryTheStandFloorIsTheCountrysDefault) {
  struct Case {
    const char* country;
    float stand;
  };
  // "US" has its row (rates 100); "BR" is served by the record's defaults (rate 1.5), not by
  // its row; every other country by the row "ALL".
  for (const Case& c : {Case{"US", 0.291f}, Case{"BR", 0.001095f}, Case{"DE", 0.073f}}) {
    // Each country needs a new manager and an empty event list, or the count of exactly one
    // "Prebid_config" event would include the countries before it.
    InHouseBiddingMgr::ResetInstance();
    host->country = c.country;
    seen.clear();
    InHouseBiddingMgr::S().FetchCloudConfig();
    EXPECT_FLOAT_EQ(InHouseBiddingMgr::GetStandEcpm(AdType::Banner), c.stand) << c.country;
    // Slot 0 is the banner's in the flag arrays, as in the floor arrays the other tests fill.
    EXPECT_TRUE(InHouseBiddingMgr::S().isDefaultStandEcpm[0]) << c.country;
    ASSERT_EQ(Named("Prebid_config").size(), 1u);
    EXPECT_EQ(Param(*Named("Prebid_config")[0], "source"), "0");
  }
}

TEST_F(BiddingTest, TheFloorsFollowTheThreeDayAndTodaysBannerRevenue) {
  host->country = "US";
  // Six impressions, two on each of the last three days (1, 2, 3, 1, 2, 3) and none today. Their
  // mean of 0.0001 times the rate of 100 gives the floor of 0.01.
  for (int i = 0; i < 6; ++i)
    host->bannerHistory.emplace_back(DaysAgo(1 + i % 3, 10 + i), 0.0001);
  InHouseBiddingMgr& mgr = InHouseBiddingMgr::S();
  mgr.ReCalcEcpm();
  EXPECT_FLOAT_EQ(InHouseBiddingMgr::GetStandEcpm(AdType::Banner), 0.01f);
  EXPECT_FALSE(mgr.isDefaultStandEcpm[0]);
  // The present floor from the three days (rate 100) until today has two impressions.
  EXPECT_FLOAT_EQ(InHouseBiddingMgr::GetCurrentEcpm(AdType::Banner), 0.01f);
  // The flag tells where the present floor came from: 1 while it is taken from the three days, 2
  // once today's own impressions are enough.
  EXPECT_EQ(mgr.isDefaultCurrentEcmp[0], 1);
  host->bannerHistory.emplace_back(DaysAgo(0, 1), 0.0001);
  host->bannerHistory.emplace_back(DaysAgo(0, 2), 0.0002);
  mgr.CalcCurrentEcpm(1);
  // Today's mean is (0.0001 + 0.0002) / 2 = 0.00015, and times 100 that is 0.015. The three
  // earlier days no longer have a part in it.
  EXPECT_FLOAT_EQ(InHouseBiddingMgr::GetCurrentEcpm(AdType::Banner), 0.015f);
  EXPECT_EQ(mgr.isDefaultCurrentEcmp[0], 2);
  // An interstitial's revenue changes nothing; a fifth day-old impression too few for the stand.
  mgr.CalcCurrentEcpm(2);
  EXPECT_FLOAT_EQ(InHouseBiddingMgr::GetCurrentEcpm(AdType::Banner), 0.015f);
  // Five impressions of the earlier days remain beside today's two. The stand floor returns to the
  // default of 0.291, which shows that today's do not count towards the six.
  host->bannerHistory.erase(host->bannerHistory.begin());
  mgr.CalcStandEcpm();
  EXPECT_FLOAT_EQ(InHouseBiddingMgr::GetStandEcpm(AdType::Banner), 0.291f);
}

TEST_F(BiddingTest, ABidAboveTheStandFloorPassesAndIsComparedWithThePresentFloor) {
  BiddingRequest& bid = InHouseBiddingMgr::S().GetBannerBiddingRequest();
  // The floors are set by hand around the bid. Its price of 0.5 is per thousand impressions, so it
  // becomes 0.0005 for one: above the stand floor of 0.0004 and far below the present floor of 1.
  InHouseBiddingMgr::m_StandEcpm[0] = 0.0004f;
  InHouseBiddingMgr::m_CurrentEcpm[0] = 1;
  BidRespondData reply = *BidRespondData::Parse(
      R"({"SeatBid": [{"seat": "a", "bid": [{"price": 0.5, "adm": "markup"}]}]})");
  bid.DoBidSuccess(reply);
  EXPECT_DOUBLE_EQ(bid.ecpm, 0.0005);
  EXPECT_EQ(bid.payLoad, "markup");
  // State 1 is also the ending of the two event names below. The same call goes on to the present
  // floor, so one reply reports both a win and a loss and counts one check.
  EXPECT_EQ(bid.standWinnerState, 1);
  EXPECT_EQ(Named("stand_price_winner1").size(), 1u);
  EXPECT_EQ(Named("present_price_loser1").size(), 1u);
  EXPECT_EQ(bid.bidCurrentCount, 1);
  // Exactly 0.6 of the stand floor loses: every comparison is strict.
  InHouseBiddingMgr::m_StandEcpm[0] = 0.0005f / 0.6f;
  // The bid is worked out from the stored float and not written as 0.0005, since rounding the
  // floor to a float could put a literal just beside the bound.
  bid.ecpm = 0.6 * static_cast<double>(InHouseBiddingMgr::m_StandEcpm[0]);
  bid.CheckStandEcpm();
  EXPECT_LE(bid.standWinnerState, 0);
}

// The state is set by hand, 2 for the near win and 1 for the clear win, and the check is called
// directly, so the number of checks can be counted without waiting between them.
TEST_F(BiddingTest, ANearWinIsCheckedTwiceAndAClearWinSixTimes) {
  BiddingRequest& bid = InHouseBiddingMgr::S().GetBannerBiddingRequest();
  // A present floor of 1 against a bid of 0.001 makes each check a loss, so what is left to see is
  // when the bid is given up.
  InHouseBiddingMgr::m_CurrentEcpm[0] = 1;
  bid.ecpm = 0.001;
  bid.standWinnerState = 2;
  bid.CheckCurrentEcpm();
  bid.CheckCurrentEcpm();
  EXPECT_EQ(bid.standWinnerState, 2);
  // This call sends no third "present_price_loser2" and no "Prebid_cur_price_fail_max": a near win
  // ends silently.
  bid.CheckCurrentEcpm();  // the third resets
  EXPECT_EQ(bid.standWinnerState, 0);
  EXPECT_EQ(Named("present_price_loser2").size(), 2u);
  EXPECT_TRUE(Named("Prebid_cur_price_fail_max").empty());

  // The reset ended the first bid, so price and state are both set again before the second round.
  bid.ecpm = 0.001;
  bid.standWinnerState = 1;
  // Unlike the near win, the sixth check here still reports its loss and gives the bid up in the
  // same call, with one "Prebid_cur_price_fail_max".
  for (int i = 0; i < 6; ++i)
    bid.CheckCurrentEcpm();
  EXPECT_EQ(bid.standWinnerState, 0);
  EXPECT_EQ(Named("present_price_loser1").size(), 6u);
  EXPECT_EQ(Named("Prebid_cur_price_fail_max").size(), 1u);
}

TEST_F(BiddingTest, ARequestNamesOneIdTwiceAndTheAdvertisingId) {
  const std::optional<std::string> text = InHouseBiddingMgr::S().GetRequestStr(AdType::Banner);
  ASSERT_TRUE(text);
  const std::optional<base::Json> json = base::ParseJson(*text);
  ASSERT_TRUE(json) << *text;
  EXPECT_EQ((*json)["id"], (*json)["imp"][0]["id"]);
  // 36 characters is the length of a UUID in text form: 32 hexadecimal digits and four hyphens.
  EXPECT_EQ((*json)["id"].get<std::string>().size(), 36u);
  EXPECT_EQ((*json)["device"]["ifa"], "ifa");
  EXPECT_EQ((*json)["app"]["bundle"], "app.bundle");
  EXPECT_EQ((*json)["test"], 0);
  EXPECT_EQ((*json)["imp"][0]["banner"]["h"], 50);
  // An ad type without a request template gives an empty optional, so a caller has to test the
  // result before using it.
  EXPECT_FALSE(InHouseBiddingMgr::S().GetRequestStr(AdType::NativeAd));
}

TEST_F(BiddingTest, TheBannerTemplateReadsBackAsTheTypedRequest) {
  const std::optional<std::string> text = InHouseBiddingMgr::S().GetRequestStr(AdType::Banner);
  ASSERT_TRUE(text);
  std::string error;
  // Reading the text into the typed request checks that the template's fields fit the structs; the
  // error text names the cause if one does not.
  const std::optional<BidBannerRequestData> request =
      base::FromJson<BidBannerRequestData>(*text, &error);
  ASSERT_TRUE(request) << error;
  EXPECT_EQ(request->id.size(), 36u);
  EXPECT_EQ(request->test, 0);
  EXPECT_EQ(request->tmax, 500);
  EXPECT_EQ(request->app.at("bundle"), "app.bundle");
  ASSERT_EQ(request->imp.size(), 1u);
  const BidBannerImp& imp = request->imp[0];
  EXPECT_EQ(imp.id, request->id);
  EXPECT_EQ(imp.tagid, FBAdMgr::PlacementId(AdType::Banner));
  EXPECT_EQ(imp.banner.h, 50);
  ASSERT_EQ(imp.banner.format.size(), 1u);
  EXPECT_EQ(imp.banner.format[0].h, 50);
  const std::optional<base::Json> json = base::ParseJson(*text);
  ASSERT_TRUE(json);
  // The bidder's part is taken from the generic JSON tree and turned back into text, because
  // FromJson reads text. Its placement must be the same as the impression's tagid.
  const std::optional<BidExt> ext =
      base::FromJson<BidExt>(base::DumpJson((*json)["imp"][0]["ext"]));
  ASSERT_TRUE(ext);
  EXPECT_EQ(ext->prebid.bidder.audienceNetwork.placementId, imp.tagid);
}

TEST_F(BiddingTest, TheUserLayerFollowsTheFirstAdValueInThePlayersCountryOrIndonesia) {
  InHouseBiddingMgr& mgr = InHouseBiddingMgr::S();
  // A few rows of the floor table's shape: within a block the layers fall from 100 to 0.
  host->userBidLayers = {
      {1, "MX", 1, "MX_Int_Top1", 0.16f, 100},       {2, "MX", 1, "MX_Int_other", 0, 0.16f},
      {3, "ID", 2, "ID_Rew_Top16", 0.0025f, 0.003f}, {4, "ID", 2, "ID_Rew_other", 0, 0.0025f},
      {5, "US", 1, "US_Int_Top1", 1, 100},           {6, "US", 2, "US_Rew_Top1", 1, 100}};
  struct Case {
    const char* country;
    AdType type;
    double firstValue;
    const char* useLevel;  // "": none
  };
  // A value on the bound of two layers belongs to the upper one: 0.16 gives "MX_Int_Top1" (0.16 to
  // 100) and not "MX_Int_other" (0 to 0.16). The upper bound itself is outside, so 100 finds no
  // "US" row.
  const Case cases[] = {
      {"mx", AdType::Interstitial, 0.16, "MX_Int_Top1"},  // upper-cased
      {"MX", AdType::Interstitial, 0.005, "MX_Int_other"},
      {"DE", AdType::Reward, 0.0025, "ID_Rew_Top16"},  // any other country: the "ID" rows
      {"US", AdType::Interstitial, 100, ""},           // above every layer
      {"US", AdType::Reward, 0, ""},                   // first value not known
      {"US", AdType::Banner, 0.1, ""},                 // banners have no layers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.useLevel);
    host->country = c.country;
    // Both first values are set, so the same line serves interstitial and rewarded cases.
    host->firstInterAdValue = host->firstRewardAdValue = c.firstValue;
    base::ScopedLogCapture logs;
    const std::optional<UserBidLayer> row = mgr.GetCurUserBidConfig(c.type);
    if (*c.useLevel == 0) {
      EXPECT_FALSE(row);
      continue;
    }
    ASSERT_TRUE(row);
    EXPECT_EQ(row->useLevel, c.useLevel);
    EXPECT_TRUE(logs.Contains(std::string("layer:") + c.useLevel));
    // Comparing the two truths checks the log line both ways: it must be there for "DE" and must
    // be absent for a country with rows of its own.
    EXPECT_EQ(logs.Contains("[bid]:force user bid ID config"), std::string(c.country) == "DE");
  }

  // Rates: 1 unless the country row sets a positive one.
  host->country = "US";
  // The cloud data is changed in place, and row 0 is the one that serves "US". The rate of -1 is
  // not positive, so the rewarded rate stays 1.
  mgr.GetBidCloudData().defaultCountryEcpms[0].userInterRate = 1.25f;
  mgr.GetBidCloudData().defaultCountryEcpms[0].userRewardRate = -1;
  EXPECT_FLOAT_EQ(mgr.GetUserBidRate(AdType::Interstitial), 1.25f);
  EXPECT_FLOAT_EQ(mgr.GetUserBidRate(AdType::Reward), 1);
  EXPECT_FLOAT_EQ(mgr.GetUserBidRate(AdType::Banner), 1);

  // The count has a lower and an upper limit: 2 and 4 are ready, 1 and 5 are not. Banners are not
  // ready at all.
  for (const auto& [count, ready] :
       std::vector<std::pair<int32_t, bool>>{{1, false}, {2, true}, {4, true}, {5, false}}) {
    host->interBidCount = count;
    EXPECT_EQ(mgr.BidCountReady(AdType::Interstitial), ready) << count;
  }
  host->rewardBidCount = 3;
  EXPECT_TRUE(mgr.BidCountReady(AdType::Reward));
  EXPECT_FALSE(mgr.BidCountReady(AdType::Banner));

  // A piece that is not a number becomes 0 instead of being left out, so the values after it keep
  // their positions.
  EXPECT_EQ(InHouseBiddingMgr::ParseUserBidValue("0|0.5|x|2"), (std::vector<double>{0, 0.5, 0, 2}));
}

TEST_F(BiddingTest, AnErrorInAnAdEventIsLoggedAndWrittenToTheCrashLog) {
  StartServices();
  host->historyFails = true;
  base::ScopedLogCapture logs;
  // The event carries its revenue inside a std::any, which gives the value back only under the
  // exact type it was stored with.
  TesselFramework::EventArgs args{std::any(MainGame::SdkAdRevenue{.revenue = 0.002, .type = 0})};
  // The call has to return normally: an exception that got out of the handler would end the test
  // here, before the checks of the log.
  InHouseBiddingMgr::S().HandleSDKEvent(static_cast<int32_t>(SDKEvent::OnAdRevenue), args);
  EXPECT_TRUE(logs.Contains("[bid]:revenue history unreadable"));
  const std::vector<base::Json> crash = Lines("crash.jsonl");
  ASSERT_EQ(crash.size(), 1u);
  EXPECT_EQ(crash[0]["message"], "revenue history unreadable");
}

TEST_F(BiddingTest,
       FourFailedBannerLoadsAreOneRequestThreeReloadsThreeSecondsApartThenTheSerialBanner) {
  std::vector<double> loads;
  platform::NativeBridge::S().Register(FBAdMgr::kHelperClass, "loadBannerBid",
                                       [&](const platform::NativeArgs&) {
                                         loads.push_back(Now());
                                         return std::any();
                                       });
  base::ScopedLogCapture logs;
  FBAdMgr* network = FBAdMgr::S();
  network->LoadBanner("markup");
  std::vector<double> failures;
  for (int i = 0; i < 4; ++i) {
    failures.push_back(Now());
    network->OnAdLoadFailed(AdType::Banner, "no fill");
    Frames(200);  // past the 3 s wait
  }
  // The request is reported for the first load alone, while each of the four failures has its own
  // event.
  EXPECT_EQ(Named("Prebid_Load_Request").size(), 1u);
  EXPECT_EQ(Named("Prebid_Load_Fail").size(), 4u);
  // The fourth failure starts no further load. The size is asserted first because the loop below
  // pairs each reload with the failure before it: loads[1] with failures[0], up to loads[3] with
  // failures[2].
  ASSERT_EQ(loads.size(), 4u);  // the first load and three reloads
  for (size_t i = 1; i < loads.size(); ++i)
    EXPECT_NEAR(loads[i] - failures[i - 1], 3, 0.05) << i;
  EXPECT_TRUE(logs.Contains("[bidFBAd]:change banner:False"));
}

TEST_F(BiddingTest, AWonRewardedBidLoadsAndPaysThroughTheDesktopHelperAndTheNetwork) {
  // An ad is there for every load and comes without delay, so the result does not depend on
  // chance.
  Set("ads.fill", "1");
  Set("ads.delay", "0");
  platform::AudienceNetworkHelper::Register();
  FBAdMgr* network = FBAdMgr::S();
  network->Init();
  EXPECT_EQ(network->GetFbToken(), platform::AudienceNetworkHelper::kToken);
  network->LoadReward("markup");
  network->LoadReward("markup");  // one load at a time
  // The helper's answer arrives while frames run, so the test steps frames until the ad is marked
  // as loaded.
  ASSERT_TRUE(FramesUntil([&] { return network->m_RewardLoaded; }));
  EXPECT_EQ(Named("Prebid_Load_Request").size(), 1u);
  EXPECT_EQ(Named("Prebid_Load_Suc").size(), 1u);
  std::vector<bool> calls;
  network->ShowReward([&](const std::string&, bool earned) { calls.push_back(earned); });
  ASSERT_TRUE(FramesUntil([&] { return !calls.empty(); }));
  // Comparing the whole list also catches a callback that runs twice, which would pay the reward
  // twice.
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_EQ(Named("Prebid_Load_IMP").size(), 1u);
  // A rewarded bid pays nothing of its own: the revenue entry reports 0.
  ASSERT_EQ(Named("ad_impression_revenue").size(), 1u);
  EXPECT_EQ(Param(*Named("ad_impression_revenue")[0], "value"), "0");
  platform::AudienceNetworkHelper::Unregister();
}

}  // namespace
}  // namespace SdkAdapter::testing
