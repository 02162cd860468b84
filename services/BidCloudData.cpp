/*
 * Supplies the built-in floor rows and picks the row in use for a country. A lookup copies the row
 * it finds into one cached row and returns a reference to that cache, so a later lookup for
 * another country also changes what an earlier caller's reference shows. The DescribeJson
 * functions tie the members to their JSON names for both records.
 */
#include "services/BidCloudData.h"

#include <cctype>
#include "framework/logging/Log.h"

namespace SdkAdapter {
namespace {

// The three amounts fill only the default ecpm members. The fifteen rates listed below become 100,
// while userInterRate and userRewardRate are not in the list and keep their 1. A rate added to
// CountryEcpm has to join the list too, or the built-in rows carry its header default.
CountryEcpm BuiltInRow(const char* country, float banner, float inter, float reward) {
  CountryEcpm row;
  row.countryCode = country;
  for (float* rate :
       {&row.standBannerEcmpRate, &row.standInterEcpmRate, &row.standRewardEcpmRate,
        &row.defaultBannerEcpmRate, &row.defaultInterEcpmRate, &row.defaultRewardEcpmRate,
        &row.presentBannerEcpmRate, &row.presentInterEcpmRate, &row.presentRewardEcpmRate,
        &row.presentBannerEcpmRate1, &row.presentInterEcpmRate1, &row.presentRewardEcpmRate1,
        &row.defaultBannerEcpmRate1, &row.defaultInterEcpmRate1, &row.defaultRewardEcpmRate1})
    *rate = 100;
  row.defaultBannerEcpm = banner;
  row.defaultInterEcpm = inter;
  row.defaultRewardEcpm = reward;
  return row;
}

}  // namespace

// The strings are the names used in the JSON, so they must match the settings text exactly,
// whatever the C++ members are called. A changed string leaves that member at its default on
// reading.
void CountryEcpm::DescribeJson(base::JsonFields<CountryEcpm>& f) {
  f.Field("countryCode", &CountryEcpm::countryCode);
  f.Field("standBannerEcmpRate", &CountryEcpm::standBannerEcmpRate);
  f.Field("standInterEcpmRate", &CountryEcpm::standInterEcpmRate);
  f.Field("standRewardEcpmRate", &CountryEcpm::standRewardEcpmRate);
  f.Field("defaultBannerEcpmRate", &CountryEcpm::defaultBannerEcpmRate);
  f.Field("defaultInterEcpmRate", &CountryEcpm::defaultInterEcpmRate);
  f.Field("defaultRewardEcpmRate", &CountryEcpm::defaultRewardEcpmRate);
  f.Field("presentBannerEcpmRate", &CountryEcpm::presentBannerEcpmRate);
  f.Field("presentInterEcpmRate", &CountryEcpm::presentInterEcpmRate);
  f.Field("presentRewardEcpmRate", &CountryEcpm::presentRewardEcpmRate);
  f.Field("presentBannerEcpmRate1", &CountryEcpm::presentBannerEcpmRate1);
  f.Field("presentInterEcpmRate1", &CountryEcpm::presentInterEcpmRate1);
  f.Field("presentRewardEcpmRate1", &CountryEcpm::presentRewardEcpmRate1);
  f.Field("defaultBannerEcpmRate1", &CountryEcpm::defaultBannerEcpmRate1);
  f.Field("defaultInterEcpmRate1", &CountryEcpm::defaultInterEcpmRate1);
  f.Field("defaultRewardEcpmRate1", &CountryEcpm::defaultRewardEcpmRate1);
  f.Field("defaultBannerEcpm", &CountryEcpm::defaultBannerEcpm);
  f.Field("defaultInterEcpm", &CountryEcpm::defaultInterEcpm);
  f.Field("defaultRewardEcpm", &CountryEcpm::defaultRewardEcpm);
  f.Field("userInterRate", &CountryEcpm::userInterRate);
  f.Field("userRewardRate", &CountryEcpm::userRewardRate);
}

std::string CountryEcpm::ToString() const {
  return base::ToJson(*this);
}

BidCloudData::BidCloudData() {
  defaultCountryEcpms = {BuiltInRow("US", 2.91f, 11.91f, 11.98f),
                         BuiltInRow("BR", 0.73f, 3.69f, 3.13f),
                         BuiltInRow("ALL", 0.73f, 3.69f, 3.13f)};
}

// The cached row is not described, so neither the JSON nor ToString shows which row is in use.
void BidCloudData::DescribeJson(base::JsonFields<BidCloudData>& f) {
  f.Field("defaultCountryEcpms", &BidCloudData::defaultCountryEcpms);
}

std::string BidCloudData::ToString() const {
  return base::ToJson(*this);
}

const CountryEcpm& BidCloudData::GetCountryEcpm(const std::string& countryCode) {
  std::string code = countryCode;
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  // Only the argument is upper-cased, so a row whose own code is in lower case never matches.
  for (char& c : code)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (code.empty() || m_CountryEcpm.countryCode == code) return m_CountryEcpm;
  // The first match wins. For example, "us" becomes "US" and with the built-in rows yields an
  // interstitial default of 11.91.
  for (const CountryEcpm& row : defaultCountryEcpms) {
    if (row.countryCode != code) continue;
    m_CountryEcpm = row;
    TesselFramework::Log::i("[bid]:use " + code + " country ecpm", TesselFramework::Log::AD);
    return m_CountryEcpm;
  }
  // With the built-in rows "de" ends here: the cache becomes the "ALL" row. Its code is then
  // "ALL", not "DE", so the next call for "de" searches, copies and logs again.
  const CountryEcpm* all = nullptr;
  for (const CountryEcpm& row : defaultCountryEcpms)
    if (row.countryCode == "ALL") all = &row;
  if (all) {
    m_CountryEcpm = *all;
    TesselFramework::Log::i("[bid]:use all country ecpm", TesselFramework::Log::AD);
  }
  return m_CountryEcpm;
}

// Both formats get the same rows, and countryCode keeps its default. The rows run downwards and
// join up: each maximum is the minimum of the row above (0.16, then 0.11). Each row holds seven
// values.
CountryFirstDayData CountryFirstDayData::BuiltIn() {
  const std::vector<FirstDayBidCloudData> rows = {
      {0.16f, 100, {0, 0.166f, 0.159f, 0.76f, 0.76f, 0.76f, 0.65f}},
      {0.11f, 0.16f, {0, 0.76f, 0.4f, 0.4f, 0.4f, 0.4f, 0.33f}},
      {0.09f, 0.11f, {0, -1, -1, -1, -1, -1, -1}}};
  CountryFirstDayData data;
  data.firstDayInterBidCloudDatas = rows;
  data.firstDayRewardBidCloudDatas = rows;
  return data;
}

}  // namespace SdkAdapter
