#pragma once
// BiddingRequest: one bid request of the in-house bidding. It posts the format's OpenRTB request
// to the auction ("/openrtb2/auction"), takes the first bid of the first seat, checks its price
// (per 1000 ads; ecpm is per ad) against the stand floor once and then, at once and at every
// banner revenue, against the present floor, and lets the bidding network load the winning
// markup. States: stand 1 or 2 passed (-1, -2 failed, 0 none); a passed stand check allows 6
// present checks after a clear win (1), 2 after a near one (2). Every comparison is strict.
// The reply arrives on a worker thread and is decided on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "services/AdType.h"

namespace SdkAdapter {

struct BidBody {
  double price = 0;  // per 1000 ads
  std::string adm;   // the ad markup
  static void DescribeJson(base::JsonFields<BidBody>& f) {
    f.Field("price", &BidBody::price);
    f.Field("adm", &BidBody::adm);
  }
};
struct SeatBid {
  std::vector<BidBody> bid;
  std::string seat;
  static void DescribeJson(base::JsonFields<SeatBid>& f) {
    f.Field("bid", &SeatBid::bid);
    f.Field("seat", &SeatBid::seat);
  }
};
struct BidRespondData {
  std::vector<SeatBid> seatBid;
  // Member names are matched without regard to case ("seatbid").
  static std::optional<BidRespondData> Parse(const std::string& text);
};

class BiddingRequest {
 public:
  void RequestBidding();
  void OnRequestSuccess(const std::string& reply);
  void OnRequestFailed();
  void DoBidSuccess(const BidRespondData& reply);
  void CheckStandEcpm();
  void CheckCurrentEcpm();
  void ResetState();
  void LoadAd();
  void DoLoadAd();
  bool IsAdReady() const;
  bool readyShow() const;
  bool IsNoBannerBid() const { return false; }
  bool HasSetUserLayer() const { return false; }

  double ecpm = 0;
  std::string payLoad;
  AdType requestAdType = AdType::Banner;
  int32_t standWinnerState = 0;
  int32_t presentWinnerState = 0;
  int32_t bidCurrentCount = 0;
  bool bidWin = false;
  base::DateTime m_RequestTime = base::DateTime::MinValue();
  bool m_IsBidding = false;

 private:
  double Seconds() const;
  const char* FormatName() const;
};

}  // namespace SdkAdapter
