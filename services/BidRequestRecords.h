#pragma once
// A typed model of the banner bid request, member for member as the auction reads it. The
// request itself is sent from InHouseBiddingMgr's text templates, which also carry the device
// and the bidder's token that this model leaves out; the model is for reading a request back
// (a tester's tools, the template's own checks).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Json.h"

namespace SdkAdapter {

struct AudienceNetWork {
  std::string placementId;
  static void DescribeJson(base::JsonFields<AudienceNetWork>& f) {
    f.Field("placementId", &AudienceNetWork::placementId);
  }
};

struct Bidder {
  AudienceNetWork audienceNetwork;
  static void DescribeJson(base::JsonFields<Bidder>& f) {
    f.Field("audienceNetwork", &Bidder::audienceNetwork);
  }
};

struct BidPrebid {
  Bidder bidder;
  static void DescribeJson(base::JsonFields<BidPrebid>& f) {
    f.Field("bidder", &BidPrebid::bidder);
  }
};

// An impression's "ext" member.
struct BidExt {
  BidPrebid prebid;
  static void DescribeJson(base::JsonFields<BidExt>& f) { f.Field("prebid", &BidExt::prebid); }
};

struct BidBannerForm {
  int32_t w = 0;
  int32_t h = 0;
  static void DescribeJson(base::JsonFields<BidBannerForm>& f) {
    f.Field("w", &BidBannerForm::w);
    f.Field("h", &BidBannerForm::h);
  }
};

struct BidBanner {
  int32_t w = 0;
  int32_t h = 0;
  std::vector<BidBannerForm> format;
  static void DescribeJson(base::JsonFields<BidBanner>& f) {
    f.Field("w", &BidBanner::w);
    f.Field("h", &BidBanner::h);
    f.Field("format", &BidBanner::format);
  }
};

struct BidBannerImp {
  std::string id;
  std::string tagid;
  BidBanner banner;
  static void DescribeJson(base::JsonFields<BidBannerImp>& f) {
    f.Field("id", &BidBannerImp::id);
    f.Field("tagid", &BidBannerImp::tagid);
    f.Field("banner", &BidBannerImp::banner);
  }
};

// The request's "user" member; the model names none of its members.
struct BidUser {
  static void DescribeJson(base::JsonFields<BidUser>&) {}
};

struct BidBannerRequestData {
  std::string id;
  int32_t test = 0;
  std::map<std::string, std::string> app;
  std::vector<BidBannerImp> imp;
  BidUser user;
  int32_t tmax = 500;
  static void DescribeJson(base::JsonFields<BidBannerRequestData>& f) {
    f.Field("id", &BidBannerRequestData::id);
    f.Field("test", &BidBannerRequestData::test);
    f.Field("app", &BidBannerRequestData::app);
    f.Field("imp", &BidBannerRequestData::imp);
    f.Field("user", &BidBannerRequestData::user);
    f.Field("tmax", &BidBannerRequestData::tmax);
  }
};

}  // namespace SdkAdapter
