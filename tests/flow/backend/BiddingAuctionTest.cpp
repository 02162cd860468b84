// The dormant in-house bidding's auction against the local back-end: the banner bid request goes
// out as OpenRTB JSON and the fixture's bid is taken and checked against the stand floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/threading/ThreadMgr.h"
#include "platform/Settings.h"
#include "services/EventReportMgr.h"
#include "services/InHouseBiddingMgr.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

class BiddingAuctionTest : public testsupport::FakeBackendTest {
 protected:
  BiddingAuctionTest() {
    TesselFramework::ThreadMgr::S();
    SdkAdapter::InHouseBiddingMgr::ResetInstance();
    const std::string url = backend().url();
    platform::Settings::SetOverride(SdkAdapter::InHouseBiddingMgr::kHostSetting,
                                    url.substr(url.find("://") + 3));
    m_Previous = EventReportMgr::SetReporter([this](const EventReportMgr::Report& r) {
      // The bidding's own events: ad layers of earlier tests may still be loading.
      if (r.eventName.starts_with("Prebid_") || r.eventName.starts_with("stand_"))
        events.push_back(r.eventName);
    });
  }
  ~BiddingAuctionTest() override {
    EventReportMgr::SetReporter(std::move(m_Previous));
    SdkAdapter::InHouseBiddingMgr::ResetInstance();
    platform::Settings::Reset();
  }
  std::vector<std::string> events;

 private:
  EventReportMgr::Reporter m_Previous;
};

TEST_F(BiddingAuctionTest, TheAuctionsBidBeatsALowStandFloor) {
  SdkAdapter::InHouseBiddingMgr::m_StandEcpm[0] = 0.0004f;
  SdkAdapter::InHouseBiddingMgr::m_CurrentEcpm[0] = 1;
  SdkAdapter::BiddingRequest& bid = SdkAdapter::InHouseBiddingMgr::S().GetBannerBiddingRequest();
  bid.RequestBidding();
  bid.RequestBidding();  // one request while one is under way
  ASSERT_TRUE(FramesUntil([&] { return bid.standWinnerState != 0; }));
  EXPECT_EQ(bid.standWinnerState, 1);
  EXPECT_DOUBLE_EQ(bid.ecpm, 0.0005);
  EXPECT_EQ(bid.payLoad, "desktop-bid-markup");
  ASSERT_EQ(backend().Received().size(), 1u);
  EXPECT_EQ(backend().Received()[0].path, "/openrtb2/auction");
  EXPECT_EQ(backend().Received()[0].verdict, "ok");
  const std::vector<std::string> expected{"Prebid_Request", "Prebid_Response",
                                          "stand_price_winner1"};
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3), expected);
}

}  // namespace
}  // namespace MainGame
