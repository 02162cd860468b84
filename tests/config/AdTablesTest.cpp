/*
 * Checks the tables that sort ad values into bidding layers and ad units into price layers. A
 * bidding layer is found by country, ad type and value range, and the test runs values at the
 * range borders through a local lookup. The unit tables are checked for the order of their blocks,
 * some rows at the block borders and units that never repeat.
 */
#include "config/AdTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace MainGame {
namespace {

// The bidding layer of a value: the first row in table order that fits.
const HouseBiddingDataConfigClass* FindLayer(const HouseBiddingDataConfig& table,
                                             const std::string& country, int32_t adType,
                                             float value) {
  for (const auto& [index, row] : table.data()) {
    // The lower bound is included and the upper one is not, so neighbouring layers can share a
    // border: 0.16 for MX type 1 is row 1, 0.1599 is row 2, and 100 lies above the top US layer.
    if (row.country == country && row.adType == adType && row.minValue <= value &&
        value < row.maxValue) {
      return &row;
    }
  }
  return nullptr;
}

TEST(AdTablesTest, BiddingLayersCoverEachBlockWithoutGaps) {
  HouseBiddingDataConfig table;
  ASSERT_EQ(table.data().size(), 120u);
  struct Case {
    std::string country;
    int32_t adType;
    float value;
    int32_t index;  // 0: no layer
    std::string useLevel;
  };
  const Case cases[] = {
      {"MX", 1, 0.16f, 1, "MX_Int_Top1"},
      {"MX", 1, 0.1599f, 2, "MX_Int_Top2"},
      {"MX", 1, 0.005f, 15, "MX_Int_other"},
      {"ID", 2, 0.0025f, 89, "ID_Rew_Top16"},
      {"ID", 2, 0.0024f, 90, "ID_Rew_other"},
      {"US", 1, 99.9f, 31, "US_Int_Top1"},
      {"BR", 2, 0.0f, 120, "BR_Rew_other"},
      {"US", 1, 100.0f, 0, ""},
      {"MX", 0, 0.1f, 0, ""},  // banners have no layers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.useLevel);
    const HouseBiddingDataConfigClass* row = FindLayer(table, c.country, c.adType, c.value);
    if (c.index == 0) {
      EXPECT_EQ(row, nullptr);
      // Cases without a layer stop here, since the checks below read the row.
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->index, c.index);
    EXPECT_EQ(row->useLevel, c.useLevel);
  }
  EXPECT_EQ(
      *table.Get(1),
      (HouseBiddingDataConfigClass{
          1, "MX", 1, 1, "MX_Int_Top1", 0.16f, 100, {0, 0.170857941, 0.154995627, 0.130931583}}));
  EXPECT_EQ(table.Get(57)->adValues,
            (std::vector<double>{0, 0.226827661, 0.228607997, 0.217379662}));
  // The catch-all layer at the end of the MX block holds only zeros.
  EXPECT_EQ(table.Get(15)->adValues, (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(table.Get(43)->useLevel, "US_Int_other");
}

TEST(AdTablesTest, AdUnitLayers) {
  KorvelAdConfig ads;
  KorvelNativeAdConfig natives;
  ASSERT_EQ(ads.data().size(), 122u);
  ASSERT_EQ(natives.data().size(), 40u);
  std::vector<int32_t> blockTypes;
  for (const auto& [index, row] : ads.data()) {
    // Adds a type only when it differs from the one before, so each block leaves one entry. A type
    // that came back later would show up twice and fail the comparison.
    if (blockTypes.empty() || blockTypes.back() != row.adType) blockTypes.push_back(row.adType);
  }
  EXPECT_EQ(blockTypes, (std::vector<int32_t>{1, 2, 0}));
  // The blocks follow without gaps: rows 1 to 41 are Int, 42 to 82 Rew and 83 to 122 Banner, 41 +
  // 41 + 40 = 122.
  const KorvelAdConfigClass& int41 = *ads.Get(41);
  EXPECT_EQ(int41.layer, "Int_41");
  EXPECT_EQ(int41.adValue, 0.8f);
  EXPECT_EQ(ads.Get(42)->layer, "Rew_01");
  EXPECT_EQ(ads.Get(42)->adValue, 500);
  EXPECT_EQ(ads.Get(83)->layer, "Banner_01");
  EXPECT_EQ(ads.Get(122)->layer, "Banner_40");
  EXPECT_EQ(ads.Get(122)->adValue, 0.5f);
  EXPECT_EQ(natives.Get(1)->layer, "Ntv_01");
  EXPECT_EQ(natives.Get(40)->adType, 3);
  EXPECT_EQ(natives.Get(40)->adValue, 1);

  // One unit of its own per row, in the form "<publisher>/<ten digits>".
  std::set<std::string> units;
  auto checkUnit = [&units](const std::string& unit) {
    size_t slash = unit.find('/');
    // The assertion leaves only this lambda, so the loops go on to the next row after a failure.
    ASSERT_NE(slash, std::string::npos);
    EXPECT_EQ(unit.size() - slash - 1, 10u);
    EXPECT_TRUE(units.insert(unit).second) << unit;
  };
  for (const auto& [index, row] : ads.data())
    checkUnit(row.adUnit);
  for (const auto& [index, row] : natives.data())
    checkUnit(row.adUnit);
}

}  // namespace
}  // namespace MainGame
