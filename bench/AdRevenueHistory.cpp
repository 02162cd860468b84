// The ad revenue history at its largest: a banner can pay every 20 seconds, so four days of play
// keep up to about 17,000 banner entries. What it costs to turn the record into its saved text,
// and the three-day average that the price floors read.
#include <benchmark/benchmark.h>

#include <string>

#include "base/DateTime.h"
#include "base/Json.h"
#include "playerdata/records/BidAdData.h"

namespace {

constexpr int kBannerEntries = 20'000;

MainGame::BidAdData FullHistory() {
  MainGame::BidAdData data;
  const base::DateTime start = base::DateTime::Today().AddDays(-3);
  for (int i = 0; i < kBannerEntries; ++i)
    data.bannerRevenuesDic[start.AddSeconds(20.0 * i)] = 0.0004 + (i % 7) * 0.0001;
  return data;
}

void BM_BidAdDataSave(benchmark::State& state) {
  const MainGame::BidAdData data = FullHistory();
  for (auto _ : state) {
    std::string text = base::ToJson(data);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_BidAdDataSave)->Unit(benchmark::kMillisecond);

void BM_BidAdDataThreeDayAverage(benchmark::State& state) {
  const MainGame::BidAdData data = FullHistory();
  const base::DateTime today = base::DateTime::Today();
  for (auto _ : state) {
    int32_t count = 0;
    const double sum = data.GetBannerRevenue(today.AddDays(-3), today, count);
    benchmark::DoNotOptimize(count > 0 ? sum / count : 0.0);
  }
}
BENCHMARK(BM_BidAdDataThreeDayAverage)->Unit(benchmark::kMicrosecond);

}  // namespace
