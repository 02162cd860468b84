/*
 * Expands compact lists of layer values into the full rows of three ad tables. The bidding table
 * walks its blocks and derives each layer's upper bound from the layer before it, while the two
 * unit tables share LayersByFormat and AddLayers. Row indexes come from the number of rows built
 * so far, so the order of blocks and formats decides the keys and, in the unit tables, the unit
 * numbers too.
 */
#include "config/AdTables.h"

#include <cstdio>
#include <map>

namespace MainGame {
namespace {

struct BiddingBlock {
  std::string country;
  int32_t adType = 0;
  std::vector<float> minValues;  // by layer, layer 1 first
};

struct BiddingValues {
  int32_t index = 0;
  std::vector<double> adValues;
};

struct AdLayers {
  int32_t adType = 0;
  std::string prefix;
  std::vector<float> values;  // by layer, layer 1 first
};

// Placeholder account data: the publisher part and the first unit number of each table.
constexpr const char* kPlaceholderPublisher = "publisher-placeholder";
constexpr int64_t kFirstUnitNumber = 1000000001;
// Starts 200 above the other table's first number, so its 122 units, which end at 1000000122, do
// not overlap these.
constexpr int64_t kFirstNativeUnitNumber = 1000000201;

// Pads to at least two digits: 7 gives "07", 41 stays "41".
std::string TwoDigits(int32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

std::string PlaceholderUnit(int64_t number) {
  return std::string(kPlaceholderPublisher) + "/" + std::to_string(number);
}

// The included list must hold at least one format, since the first one supplies the rewarded
// values and the insertion point lies just behind it.
std::vector<AdLayers> LayersByFormat() {
  std::vector<AdLayers> formats{
#include "config/generated/KorvelAdLayers.inc"
  };
  // The rewarded block sits between the other two and takes the interstitial values.
  formats.insert(formats.begin() + 1, {2, "Rew", formats[0].values});
  return formats;
}

// Appends `count` rows of one format. The index runs on across formats while the id restarts at 1:
// after 41 interstitial rows the first rewarded row gets index 42, id 1, layer "Rew_01" and unit
// number 1000000042.
template <class Row>
void AddLayers(std::vector<Row>& rows, const AdLayers& format, size_t count,
               int64_t firstUnitNumber) {
  for (size_t i = 0; i < count; ++i) {
    Row row;
    row.index = static_cast<int32_t>(rows.size()) + 1;
    row.adType = format.adType;
    row.id = static_cast<int32_t>(i) + 1;
    row.layer = format.prefix + "_" + TwoDigits(row.id);
    row.adUnit = PlaceholderUnit(firstUnitNumber + row.index - 1);
    // at() throws std::out_of_range if `count` exceeds the number of values.
    row.adValue = format.values.at(i);
    rows.push_back(std::move(row));
  }
}

}  // namespace

HouseBiddingDataConfig::Dictionary HouseBiddingDataConfig::GetData() {
  const std::vector<BiddingBlock> blocks{
#include "config/generated/HouseBiddingLayers.inc"
  };
  // Keyed by the row index assigned below, so reordering the blocks would attach these values to
  // other layers.
  std::map<int32_t, std::vector<double>> knownValues;
  for (BiddingValues& values : std::vector<BiddingValues>{
#include "config/generated/HouseBiddingAdValues.inc"
       }) {
    knownValues[values.index] = std::move(values.adValues);
  }
  std::vector<HouseBiddingDataConfigClass> rows;
  for (const BiddingBlock& block : blocks) {
    const std::string format = block.adType == 1 ? "Int" : "Rew";
    for (size_t i = 0; i < block.minValues.size(); ++i) {
      HouseBiddingDataConfigClass row;
      row.index = static_cast<int32_t>(rows.size()) + 1;
      row.country = block.country;
      row.adType = block.adType;
      row.layer = static_cast<int32_t>(i) + 1;
      bool last = i + 1 == block.minValues.size();
      row.useLevel = block.country + "_" + format +
                     (last ? std::string("_other") : "_Top" + std::to_string(row.layer));
      row.minValue = block.minValues[i];
      // With minValues of 30, 10 and 0 the layers cover 30 to 100, 10 to 30 and 0 to 10. Sharing
      // each bound leaves no gap, provided the values fall from layer to layer.
      row.maxValue = i == 0 ? 100.0f : block.minValues[i - 1];
      auto known = knownValues.find(row.index);
      // Rows without known values still get four entries, all zero.
      row.adValues = known != knownValues.end() ? known->second : std::vector<double>(4, 0.0);
      rows.push_back(std::move(row));
    }
  }
  return MakeDictionary(std::move(rows), &HouseBiddingDataConfigClass::index);
}

KorvelAdConfig::Dictionary KorvelAdConfig::GetData() {
  std::vector<KorvelAdConfigClass> rows;
  for (const AdLayers& format : LayersByFormat())
    AddLayers(rows, format, format.values.size(), kFirstUnitNumber);
  return MakeDictionary(std::move(rows), &KorvelAdConfigClass::index);
}

KorvelNativeAdConfig::Dictionary KorvelNativeAdConfig::GetData() {
  // The native table borrows the values of the first format, so the order of the included list
  // matters here as well.
  AdLayers native = LayersByFormat().front();
  native.adType = 3;
  native.prefix = "Ntv";
  std::vector<KorvelNativeAdConfigClass> rows;
  // Takes the first 40 values only; the interstitial list has 41.
  AddLayers(rows, native, 40, kFirstNativeUnitNumber);
  return MakeDictionary(std::move(rows), &KorvelNativeAdConfigClass::index);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::HouseBiddingDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::KorvelAdConfigClass);
