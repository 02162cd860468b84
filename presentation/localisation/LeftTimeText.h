#pragma once
// A count-down in the two largest units, as DateHelper::FormatLeftTimeTwo counts it ("1d 1h",
// "1h 1m", "0m 59s"), with the units of the current language from the string table
// ("time_left_days", "time_left_hours", "time_left_minutes"): "21 ч 6 мин" in Russian.
//
//   text->set_text(TesselFramework::LeftTimeText(seconds));
#include <cstdint>
#include <string>

namespace TesselFramework {

std::string LeftTimeText(int32_t seconds);

}  // namespace TesselFramework
