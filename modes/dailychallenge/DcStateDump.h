#pragma once
// The daily challenge's part of the state dump:
//
//   "dc": {"loadedMonths": ["202405"], "finishedDays": [7], "claimedRewards": [1],
//          "levelPassTime": ms, "calendar": {"open", "month", "day", "starFlying", "rewarding"}}
//
// The days and rewards are the current game language's record; "calendar" is null while the
// calendar is not open.
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json DcStateJson();

}  // namespace MainGame
