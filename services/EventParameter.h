#pragma once
// One parameter of an analytics event: its name and value. The analytics service takes texts,
// 64-bit integers and floating values; the other kinds are turned into one of those when the
// event is sent (EventReportMgr).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace MainGame {

using EventValue = std::variant<int32_t, std::string, int64_t, double, bool>;
using EventParameter = std::pair<std::string, EventValue>;

// The value as the service would read it back: digits for integers, the shortest round-trip form
// for floating values (3.0 is "3"), "True"/"False" for a bool, a text as it is.
std::string EventValueText(const EventValue& value);

}  // namespace MainGame
