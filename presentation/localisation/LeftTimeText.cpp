/*
 * Splits a second count into units and passes the two largest that apply to the string table as
 * "{0}" and "{1}".
 */
#include "presentation/localisation/LeftTimeText.h"

#include <algorithm>

#include "presentation/localisation/I18NMgr.h"

namespace TesselFramework {

std::string LeftTimeText(int32_t seconds) {
  // A negative count shows as zero: "time_left_minutes" with 0 and 0.
  seconds = std::max(0, seconds);
  // For 90000 this gives 1 day and 3600 / 3600 = 1 hour.
  const int32_t days = seconds / 86400, hours = seconds % 86400 / 3600;
  const int32_t minutes = seconds % 3600 / 60, rest = seconds % 60;
  I18NMgr& i18n = I18NMgr::S();
  if (seconds >= 86400)
    return i18n.GetCurrentLanguageStr("time_left_days",
                                      {std::to_string(days), std::to_string(hours)});
  if (seconds >= 3600) {
    return i18n.GetCurrentLanguageStr("time_left_hours",
                                      {std::to_string(hours), std::to_string(minutes)});
  }
  return i18n.GetCurrentLanguageStr("time_left_minutes",
                                    {std::to_string(minutes), std::to_string(rest)});
}

}  // namespace TesselFramework
