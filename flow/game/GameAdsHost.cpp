/*
 * Connects the ad code to the player's saved records, the game manager and the configuration
 * tables. Revenue goes in through the Add methods, split by ad type into running records and a
 * dated history, and RevenueHistory reads that history back for a time span. Nothing is cached
 * here, so an answer reflects the records at the moment of the call. AdShowParams is the one query
 * that also writes: it can add an entry to the game manager's parameter map.
 */
#include "flow/game/GameAdsHost.h"

#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "config/AdTables.h"
#include "config/TableMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/shared/GameUtility.h"
#include "platform/Settings.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/AdData.h"
#include "playerdata/records/BidAdData.h"
#include "playerdata/records/ForAnalyseData.h"
#include "presentation/localisation/LocationMgr.h"

namespace MainGame {
namespace {

using SdkAdapter::AdType;

// The game manager's ad parameters hold ints and texts; anything else is sent as its kind allows.
std::optional<EventValue> ToEventValue(const std::any& value) {
  // std::any_cast on a pointer matches the exact stored type and converts nothing, so each kind
  // needs its own test. A value of another type, such as an unsigned int, falls through to the
  // end.
  if (const auto* v = std::any_cast<int32_t>(&value)) return *v;
  if (const auto* v = std::any_cast<std::string>(&value)) return *v;
  // A string literal put into a std::any is stored as const char*, not as std::string; without
  // this test such values would be dropped.
  if (const auto* v = std::any_cast<const char*>(&value)) return std::string(*v);
  if (const auto* v = std::any_cast<int64_t>(&value)) return *v;
  if (const auto* v = std::any_cast<double>(&value)) return *v;
  if (const auto* v = std::any_cast<float>(&value)) return static_cast<double>(*v);
  if (const auto* v = std::any_cast<bool>(&value)) return *v;
  // No value tells AdShowParams to leave the parameter out of the event.
  return std::nullopt;
}

}  // namespace

int32_t GameAdsHost::DailyInterAdCount() const {
  return SaveDataMgr::S().GetAdData().dailyInterAdCount;
}

void GameAdsHost::AddBannerAdCount() {
  SaveDataMgr::S().GetAdData().AddBannerAdCount();
}

void GameAdsHost::AddAdRevenue(AdType type, double value) {
  AdData& ads = SaveDataMgr::S().GetAdData();
  // The tests exclude one another, so an amount is booked once at most; a type other than these
  // three is not booked.
  if (type == AdType::Reward) ads.AddRewardRevenue(value);
  if (type == AdType::Interstitial) ads.AddInterRevenue(value);
  if (type == AdType::Banner) ads.AddBannerRevenue(value);
}

void GameAdsHost::AddRevenueHistory(AdType type, const base::DateTime& time, double value) {
  BidAdData& history = SaveDataMgr::S().GetBidAdData();
  if (type == AdType::Banner) history.AddBannerRevenue(time, value);
  if (type == AdType::Interstitial) history.AddInterRevenue(time, value);
  if (type == AdType::Reward) history.AddRewardRevenue(time, value);
}

void GameAdsHost::AddUserDayRewardAdShow() {
  SaveDataMgr::S().GetAnalyseData().AddUserDayRewardAdShow();
}

bool GameAdsHost::IsTestRewShow() const {
  return GameUtility::IsTestRewShow();
}

bool GameAdsHost::IsTestAdRetry() const {
  return GameUtility::IsTestAdRetry();
}

std::vector<EventParameter> GameAdsHost::AdShowParams(bool rewarded, std::string_view formatShow) {
  // A reference and not a copy: what is added below stays in the game manager's map after the
  // call.
  std::map<std::string, std::any>& data =
      rewarded ? GameMgr::S().rewardAdData : GameMgr::S().interAdData;
  // An entry already present wins. If one call adds "a" and the next passes "b" with the map
  // unchanged between them, both report "a". The text is stored as std::string because the map
  // outlives the view and ToEventValue does not know string_view.
  if (!formatShow.empty() && !data.count("format_show"))
    data["format_show"] = std::string(formatShow);
  std::vector<EventParameter> params;
  // std::map iterates in key order, so the parameters come out sorted by name, not in the order
  // they were set.
  for (const auto& [key, value] : data) {
    if (std::optional<EventValue> v = ToEventValue(value)) params.emplace_back(key, *v);
  }
  return params;
}

bool GameAdsHost::BannerWanted() const {
  return GameMgr::S().bannerShowing;
}

void GameAdsHost::ShowBanner() {
  GameMgr::S().ShowBanner();
}

std::string GameAdsHost::CountryCode() const {
  return TesselFramework::LocationMgr::S().GetCountryCode();
}

bool GameAdsHost::HasNoAds() const {
  // Either one is enough: the saved flag, or at least one RemoveAd item in the inventory.
  return SaveDataMgr::S().GetGameData().noAd || PropMgr::S().GetPropCount(PropEnum::RemoveAd) > 0;
}

double GameAdsHost::RevenueHistory(AdType type, const base::DateTime& from,
                                   const base::DateTime& to, int32_t& count) const {
  const BidAdData& history = SaveDataMgr::S().GetBidAdData();
  // Cleared before the type is looked at, so a type without a history yields 0 revenue and a count
  // of 0 instead of whatever the caller's variable held.
  count = 0;
  if (type == AdType::Banner) return history.GetBannerRevenue(from, to, count);
  if (type == AdType::Interstitial) return history.GetInterRevenue(from, to, count);
  if (type == AdType::Reward) return history.GetRewardRevenue(from, to, count);
  return 0;
}

std::string GameAdsHost::AdvertisingId() const {
  return "";
}

std::string GameAdsHost::AppBundle() const {
  return platform::Settings::Get("app.bundle").value_or("");
}

double GameAdsHost::FirstBidAdValue(AdType type) const {
  const BidAdData& bid = SaveDataMgr::S().GetBidAdData();
  // Only interstitial and rewarded ads have a first value on record; a banner gets 0, and BidCount
  // answers in the same way.
  return type == AdType::Interstitial ? bid.firstInterAdValue
         : type == AdType::Reward     ? bid.firstRewardAdValue
                                      : 0;
}

int32_t GameAdsHost::BidCount(AdType type) const {
  const BidAdData& bid = SaveDataMgr::S().GetBidAdData();
  return type == AdType::Interstitial ? bid.interBidCount
         : type == AdType::Reward     ? bid.rewardBidCount
                                      : 0;
}

std::vector<SdkAdapter::UserBidLayer> GameAdsHost::UserBidLayers() const {
  std::vector<SdkAdapter::UserBidLayer> layers;
  // Copies each row without filtering by country, ad type or level, so the caller has to pick the
  // layers that apply. The index comes from the row itself; the container's key is not used.
  for (const auto& [index, row] : TableMgr::GetDataConfig<HouseBiddingDataConfig>()->data()) {
    layers.push_back({.index = row.index,
                      .country = row.country,
                      .adType = row.adType,
                      .useLevel = row.useLevel,
                      .minValue = row.minValue,
                      .maxValue = row.maxValue});
  }
  return layers;
}

}  // namespace MainGame
