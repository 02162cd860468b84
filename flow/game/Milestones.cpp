/*
 * Turns play time, ad counts and ad revenue into event names, yes-or-no answers and configuration
 * key strings. The functions are static and keep no state, so they can be called in any order and
 * repeated calls give the same answer; remembering what was already sent is up to the caller. For
 * revenue, a caller builds a key, passes the configured text through ParseThreshold and gives the
 * result to RevenueReached.
 */
#include "flow/game/Milestones.h"

#include <array>
#include <utility>

#include "base/CaseMap.h"
#include "base/Format.h"
#include "base/NumberText.h"

namespace MainGame {

std::optional<std::string> Milestones::D0PlayTimeEvent(int64_t playSeconds) {
  // The steps must stay in falling order, because the loop returns at the first one reached. With
  // 2000 seconds, 3000 and 2400 fail and 1800 matches, giving "D0_APP_Time_30".
  static constexpr std::array<std::pair<int64_t, const char*>, 6> kSteps{{
      {3000, "D0_APP_Time_50"},
      {2400, "D0_APP_Time_40"},
      {1800, "D0_APP_Time_30"},
      {1500, "D0_APP_Time_25"},
      {1200, "D0_APP_Time_20"},
      {900, "D0_APP_Time_15"},
  }};
  for (const auto& [seconds, name] : kSteps) {
    if (playSeconds >= seconds) return std::string(name);
  }
  return std::nullopt;
}

std::vector<std::string> Milestones::AdImpressionEvents(std::string_view country, int32_t count) {
  // Per country: the counts that reach the top 10, 20 and 30 percent.
  struct Steps {
    std::string_view country;
    // This bound is exclusive while the two below are inclusive. For "MX", 23 ads give only the 20
    // and 30 events, and 24 give all three.
    int32_t top10Above;
    int32_t top20From;
    int32_t top30From;
  };
  static constexpr std::array<Steps, 3> kCountries{{
      {"MX", 23, 14, 9},
      {"BR", 21, 13, 9},
      {"ID", 20, 12, 8},
  }};
  std::vector<std::string> events;
  for (const Steps& steps : kCountries) {
    if (steps.country != country) continue;
    const std::string prefix = "AdImpression" + std::string(country) + "_top";
    if (count > steps.top10Above) events.push_back(prefix + "10");
    if (count >= steps.top20From) events.push_back(prefix + "20");
    if (count >= steps.top30From) events.push_back(prefix + "30");
  }
  return events;
}

bool Milestones::RevenueReached(int32_t percent, double threshold, double value) {
  // Stops the -1 that ParseThreshold returns for unusable text, which any revenue would otherwise
  // exceed.
  if (threshold <= 0) return false;
  return percent == 10 ? threshold <= value : threshold < value;
}

std::string Milestones::OneDayThresholdKey(int32_t percent, std::string_view country,
                                           std::string_view usLanguageCode) {
  std::string upper = base::ToUpperInvariant(country);
  // The comparison needs the upper-cased country, so "us" with "en" also becomes "USEN".
  if (upper == "US") upper += base::ToUpperInvariant(usLanguageCode);
  return base::Format("NewUserAdLTVTOP{0}_{1}", percent, upper);
}

std::string Milestones::ThreeDayThresholdKey(int32_t percent, std::string_view country) {
  return base::Format("NewUserD2AdLTVTOP{0}_{1}", percent, base::ToUpperInvariant(country));
}

std::string Milestones::WeekDayThresholdKey(int32_t dayIndex, int32_t percent,
                                            std::string_view country) {
  return base::Format("NewUserAdLTVTOP{0}_{1}_D{2}", percent, base::ToUpperInvariant(country),
                      dayIndex);
}

double Milestones::ParseThreshold(std::string_view text) {
  if (text.empty()) return -1;
  const std::optional<double> value = base::ParseDouble(text);
  return value ? *value : -1;
}

}  // namespace MainGame
