/*
 * Holds the serial ad layer's settings and estimates what a later ad is worth while its own
 * revenue is unknown. GetCalcAdValue lets GetLastValue step back to the nearest ad with revenue,
 * then applies the decay rates of the ads after it. Revenues come in through a lookup function, so
 * no statistics are kept here. The layer tables stand apart: their JSON codec keeps the entries in
 * order because GetLayerDelta takes the first match.
 */
#include "services/KorvelCloudData.h"

#include "base/Format.h"
#include "base/NumberText.h"
#include "base/Text.h"
#include "framework/logging/Log.h"

namespace SdkAdapter {

// GetCalcAdValue finds a rate by its position, not by its id, so the rows must stay in ad order
// from 1.
KorvelCloudData::KorvelCloudData() {
  const float rates[] = {1.0f, 0.8f, 0.8f, 0.9f, 0.9f, 0.9f, 0.95f, 0.95f, 0.95f, 0.95f};
  for (int32_t i = 0; i < 10; ++i)
    tenAdDatas.push_back(TenAdData{.id = i + 1, .rate = rates[i]});
}

void KorvelCloudData::DescribeJson(base::JsonFields<KorvelCloudData>& f) {
  f.Field("rate", &KorvelCloudData::rate);
  f.Field("layer", &KorvelCloudData::layer);
  f.Field("intAndRewRefreshTime", &KorvelCloudData::intAndRewRefreshTime);
  f.Field("bannerRefreshTime", &KorvelCloudData::bannerRefreshTime);
  f.Field("timeoutData", &KorvelCloudData::timeoutData);
  f.Field("tenAdDatas", &KorvelCloudData::tenAdDatas);
}

int32_t KorvelCloudData::GetTimeOut(const std::string& countryCode, AdType type) const {
  for (const TimeOutData& row : timeoutData) {
    if (row.country == countryCode && row.ad_format == AdTypeName(type)) return row.timeout;
  }
  return kDefaultTimeOut;
}

double KorvelCloudData::GetLastValue(int32_t id, AdType type, int32_t& lastId,
                                     const AdRevenueLookup& revenues) const {
  for (;;) {
    lastId = id;
    if (id <= 0) return -1;
    if (type == AdType::Banner || type == AdType::Interstitial || type == AdType::Reward) {
      // An empty lookup counts as no revenue; calling it would throw.
      const std::optional<double> value = revenues ? revenues(type, id) : std::nullopt;
      if (value && *value > 0) return *value;
    }
    id -= 1;
  }
}

double KorvelCloudData::GetCalcAdValue(int32_t id, AdType type,
                                       const AdRevenueLookup& revenues) const {
  if (id < 4 || id > 10) return -1;
  int32_t lastId = 0;
  const double last = GetLastValue(id, type, lastId, revenues);
  if (lastId <= 0) return -1;
  float factor = 1;
  for (int32_t n = lastId + 1; n <= id; ++n) {
    if (n - 1 < static_cast<int32_t>(tenAdDatas.size())) factor *= tenAdDatas[n - 1].rate;
  }
  TesselFramework::Log::i("[ads_korvel]:" +
                          base::Format("rate {0},lastId {1},lastValue {2}", factor, lastId, last));
  const double value = last * factor;
  return value > 0 ? value : -1;
}

// A value of 0.5 matches "0_0.5" but not "0.5_1". Entries after "others" are not reached, and a
// key that is not two numbers is skipped.
std::optional<std::vector<int32_t>> KorvelLayerConfig::GetLayerDelta(double value) const {
  for (const auto& [key, steps] : layerConfig) {
    if (key == "others") return steps;
    const std::vector<std::string> parts = base::Split(key, '_');
    if (parts.size() != 2) continue;
    const std::optional<double> low = base::ParseDouble(parts[0]);
    const std::optional<double> high = base::ParseDouble(parts[1]);
    if (low && high && *low < value && value <= *high) return steps;
  }
  return std::nullopt;
}

}  // namespace SdkAdapter

base::Json base::JsonCodec<SdkAdapter::KorvelLayerSteps>::Write(
    const SdkAdapter::KorvelLayerSteps& steps) {
  base::Json object = base::Json::object();
  for (const auto& [key, values] : steps)
    object[key] = base::detail::JsonWrite(values);
  return object;
}

void base::JsonCodec<SdkAdapter::KorvelLayerSteps>::Read(const base::Json& json,
                                                         SdkAdapter::KorvelLayerSteps& steps,
                                                         const base::JsonReadOptions& options) {
  if (!json.is_object()) throw base::JsonReadError("expected an object of layer steps");
  // Filled apart and moved over at the end, so a bad entry leaves the caller's steps as they were.
  SdkAdapter::KorvelLayerSteps read;
  for (auto it = json.begin(); it != json.end(); ++it) {
    std::vector<int32_t> values;
    try {
      base::detail::JsonRead(it.value(), values, options);
    } catch (base::JsonReadError& error) {
      error.PrependPath(it.key());
      throw;
    }
    read.emplace_back(it.key(), std::move(values));
  }
  steps = std::move(read);
}
