#pragma once
// The analytics milestones of play time and ads, as pure rules: which install-day play-time
// event a day's play seconds reach, which impression events a count of shown ads reaches in the
// three countries that have them, when a revenue threshold counts as reached, and the remote
// configuration keys of the thresholds. The game manager sends what these name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MainGame {

class Milestones {
 public:
  // The highest of "D0_APP_Time_15" (900 s) .. "D0_APP_Time_50" (3000 s) that `playSeconds`
  // reaches; none below 900 s.
  static std::optional<std::string> D0PlayTimeEvent(int64_t playSeconds);

  // The install-day impression events for `count` shown ads in Mexico ("MX"), Brazil ("BR") or
  // Indonesia ("ID"), as the country code is stored; none for another country or a low count.
  static std::vector<std::string> AdImpressionEvents(std::string_view country, int32_t count);

  // A revenue threshold fires when it is above 0 and reached: at the top-10 percentile when the
  // value equals or exceeds it, at the others only when the value exceeds it.
  static bool RevenueReached(int32_t percent, double threshold, double value);

  // "NewUserAdLTVTOP{percent}_{country}"; in the United States the country part is "US"
  // followed by the device language's upper-cased code.
  static std::string OneDayThresholdKey(int32_t percent, std::string_view country,
                                        std::string_view usLanguageCode);
  // "NewUserD2AdLTVTOP{percent}_{country}".
  static std::string ThreeDayThresholdKey(int32_t percent, std::string_view country);
  // "NewUserAdLTVTOP{percent}_{country}_D{dayIndex}".
  static std::string WeekDayThresholdKey(int32_t dayIndex, int32_t percent,
                                         std::string_view country);
  // A remote value as a threshold: empty or not a number gives -1 (never fires).
  static double ParseThreshold(std::string_view text);
};

}  // namespace MainGame
