/*
 * Keeps ad revenue in three maps from moment to amount, one per format, which the range queries
 * add up and which loading trims to the recent days. Next to them stand the bidding values: a
 * first revenue, a bid count and a layer for interstitial and rewarded ads, plus a short list of
 * their latest revenues. The maps and the short lists are filled by separate calls, so adding to
 * one does not update the other. The per-format methods only pick the container; AddRevenue,
 * AddRevenueData and Sum do the work.
 */
#include "playerdata/records/BidAdData.h"

#include <string>

#include "base/NumberText.h"
#include "framework/logging/Log.h"

namespace MainGame {

// The distance is measured from midnight today and counted in whole days. On 10 May an entry of 6
// May 00:00 is 4 days old and goes, while one of 6 May 08:00 is 3 days and 16 hours old, counts as
// 3 and stays. Entries later than today give no positive distance and stay as well.
void BidAdData::OnDataLoadFinish() {
  const base::DateTime today = base::DateTime::Today();
  auto trim = [&](std::map<base::DateTime, double>& revenues) {
    std::erase_if(revenues,
                  [&](const auto& entry) { return (today - entry.first).Days() >= kKeptDays; });
  };
  trim(bannerRevenuesDic);
  trim(interRevenuesDic);
  trim(rewardRevenuesDic);
}

namespace {

// Starts at the first entry not before from and stops at the first one at or after to, so
// adjoining ranges never count an entry twice. An empty or reversed range gives 0 with count 0.
// The count is of map entries: two impressions merged at one moment count once.
double Sum(const std::map<base::DateTime, double>& revenues, const base::DateTime& from,
           const base::DateTime& to, int32_t& count) {
  count = 0;
  double sum = 0;
  for (auto it = revenues.lower_bound(from); it != revenues.end() && it->first < to; ++it) {
    ++count;
    sum += it->second;
  }
  return sum;
}

}  // namespace

void BidAdData::AddRevenue(std::map<base::DateTime, double>& revenues, const char* format,
                           const base::DateTime& time, double revenue) {
  // A moment not yet in the map starts at 0, so the same line serves a new entry and a repeated
  // one: 0.01 and then 0.02 at one moment give a single entry of 0.03.
  revenues[time] += revenue;
  SetDataDirty();
  TesselFramework::Log::i(std::string("[bid]:add ") + format + " revenue:" + time.ToString() + " " +
                          base::ToGeneralText(revenue));
}

void BidAdData::AddBannerRevenue(const base::DateTime& time, double revenue) {
  AddRevenue(bannerRevenuesDic, "banner", time, revenue);
}
void BidAdData::AddInterRevenue(const base::DateTime& time, double revenue) {
  AddRevenue(interRevenuesDic, "inter", time, revenue);
}
void BidAdData::AddRewardRevenue(const base::DateTime& time, double revenue) {
  AddRevenue(rewardRevenuesDic, "reward", time, revenue);
}

double BidAdData::GetBannerRevenue(const base::DateTime& from, const base::DateTime& to,
                                   int32_t& count) const {
  return Sum(bannerRevenuesDic, from, to, count);
}
double BidAdData::GetInterRevenue(const base::DateTime& from, const base::DateTime& to,
                                  int32_t& count) const {
  return Sum(interRevenuesDic, from, to, count);
}
double BidAdData::GetRewardRevenue(const base::DateTime& from, const base::DateTime& to,
                                   int32_t& count) const {
  return Sum(rewardRevenuesDic, from, to, count);
}

void BidAdData::ClearAllData() {
  bannerRevenuesDic.clear();
  interRevenuesDic.clear();
  rewardRevenuesDic.clear();
}

// Both sides are cut to their date, so any time of day in the argument selects the whole calendar
// day.
void BidAdData::ClearDayData(const base::DateTime& day) {
  const base::DateTime date = day.Date();
  for (auto* revenues : {&bannerRevenuesDic, &interRevenuesDic, &rewardRevenuesDic})
    std::erase_if(*revenues, [&](const auto& entry) { return entry.first.Date() == date; });
}

// The bid counts return to 1, their starting value, not to 0. ClearAllData does not mark the
// record, so the mark at the end covers the maps too.
void BidAdData::ResetData() {
  ClearAllData();
  interRevenueDataList.clear();
  rewardRevenueDataList.clear();
  firstInterAdValue = 0;
  firstRewardAdValue = 0;
  interBidCount = 1;
  rewardBidCount = 1;
  userInterLayer = 0;
  userRewardLayer = 0;
  SetDataDirty();
}

// 0 stands for not known, so the first nonzero value sticks: 0.04 and then 0.09 leaves 0.04.
// Storing a 0 leaves the place open for the next call.
void BidAdData::SetFirstInterAdValue(double value) {
  if (firstInterAdValue != 0) return;
  firstInterAdValue = value;
  SetDataDirty();
}
void BidAdData::SetFirstRewardAdValue(double value) {
  if (firstRewardAdValue != 0) return;
  firstRewardAdValue = value;
  SetDataDirty();
}
void BidAdData::AddInterBidCount() {
  ++interBidCount;
  SetDataDirty();
}
void BidAdData::AddRewardBidCount() {
  ++rewardBidCount;
  SetDataDirty();
}
void BidAdData::SetUserInterLayer(int32_t layer) {
  userInterLayer = layer;
  SetDataDirty();
}
void BidAdData::SetUserRewardLayer(int32_t layer) {
  userRewardLayer = layer;
  SetDataDirty();
}

// Appends and then trims from the front, so the order is that of arrival. After revenues A, B, C
// and D the list holds B, C and D.
void BidAdData::AddRevenueData(std::vector<AdRevenueData>& list, const base::DateTime& time,
                               double revenue) {
  list.push_back({time, revenue});
  if (list.size() > kKeptRevenueData) list.erase(list.begin());
  SetDataDirty();
}
void BidAdData::AddInterRevenueData(const base::DateTime& time, double revenue) {
  AddRevenueData(interRevenueDataList, time, revenue);
}
void BidAdData::AddRewardRevenueData(const base::DateTime& time, double revenue) {
  AddRevenueData(rewardRevenueDataList, time, revenue);
}
// Takes the entry added last, which is the newest moment only if the calls came in time order.
base::DateTime BidAdData::GetLastInterTime() const {
  return interRevenueDataList.empty() ? base::DateTime() : interRevenueDataList.back().time;
}
base::DateTime BidAdData::GetLastRewardTime() const {
  return rewardRevenueDataList.empty() ? base::DateTime() : rewardRevenueDataList.back().time;
}

void BidAdData::DescribeJson(base::JsonFields<BidAdData>& f) {
  f.Field("bannerRevenuesDic", &BidAdData::bannerRevenuesDic);
  f.Field("interRevenuesDic", &BidAdData::interRevenuesDic);
  f.Field("rewardRevenuesDic", &BidAdData::rewardRevenuesDic);
  f.Field("firstInterAdValue", &BidAdData::firstInterAdValue);
  f.Field("firstRewardAdValue", &BidAdData::firstRewardAdValue);
  f.Field("interBidCount", &BidAdData::interBidCount);
  f.Field("rewardBidCount", &BidAdData::rewardBidCount);
  f.Field("userInterLayer", &BidAdData::userInterLayer);
  f.Field("userRewardLayer", &BidAdData::userRewardLayer);
  f.Field("interRevenueDataList", &BidAdData::interRevenueDataList);
  f.Field("rewardRevenueDataList", &BidAdData::rewardRevenueDataList);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::BidAdData);
