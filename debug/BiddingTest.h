#pragma once
// BiddingTest: the testers' overlay over the dormant in-house bidding (InHouseBiddingMgr, FBAdMgr,
// BidAdData). Fourteen template buttons ("Canvas/ABObj/buttons/0" .. "13"):
//   0, 1   copy the advertising id / the bidder token to the clipboard (never to a log)
//   2      the auction request for adType: the OpenRTB body of that format POSTed to the
//          configured auction (InHouseBiddingMgr::AuctionUrl: the setting "bidding.host"; plain
//          HTTP only to a loopback host) with a 20000 ms time-out; the first bid's markup becomes
//          m_Payload and is loaded into the network adapter on the main thread; a failure logs
//          "bid post err". The logged body carries the advertising id masked.
//   3, 4, 5  reset the banner, interstitial, rewarded load
//   6      show the loaded network ad of adType
//   7      adType 1 -> 2 -> 3 -> 1 (banner, interstitial, rewarded)
//   8, 9   made-up large / small revenues (all stored revenue cleared first); 13 small ones for
//          yesterday only; small amounts are single-precision values widened (0.00001 is stored
//          as 9.99999974737875e-06)
//   10, 11 the Brazil bidding group 0 / 1;  12  the test flag 0 <-> 1
// Start sets InHouseBiddingMgr::dontRefreshCurrentEcpm, so shown ads no longer move the present
// floor. The status text: the test flag, the bidding group, adType and both floors.
#include <array>
#include <cstdint>
#include <string>

#include "debug/ABTestBase.h"

namespace MainGame {

class BiddingTest : public ABTestBase {
 public:
  static constexpr int kButtons = 14;
  static constexpr int kAuctionTimeoutMs = 20000;

  std::array<engine::Ref<engine::Button>, kButtons> buttons;
  int32_t adType = 1;  // 1 banner, 2 interstitial, 3 rewarded
  std::string m_Payload;

  void Click(int index);
  void RequestAuction();
  void FakeRevenue(int button);
  // The body as logged: the advertising id replaced by "***".
  static std::string MaskedBody(const std::string& body, const std::string& adId);

 protected:
  void Awake() override;
  void OnStart() override;
  void RefreshABText() override;
};

}  // namespace MainGame
