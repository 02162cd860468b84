#pragma once
// The catalogue of analytics events reported by name alone (EventReportMgr's report by
// configuration): which services receive an event, and the attribution service's token for it.
//
// Keys are the event names, compared exactly (case matters, "flash_enent_..." keeps its
// spelling); 323 rows in table order, from "thanksgive_event_start" to "Pre_push_click_yes".
// A name that milestone reporters build from a count and that has no row is simply not sent:
// the rows fix the thresholds that exist ("Day3_Value_" 10, 12, 14, 17, 19, 21, 24, 26, 38;
// "Combine_3day<levels>_3dayTop<band>", "User_pass_level_<n>", "D0_pass_level_<n>",
// "Level_3Day_<n>", "Level_7Day_<n>", "D0_APP_Time_<n>").
//
// Every row with a token goes to platform {1, 2}; "search_succeed" does too, without a token; all
// others go to {1} only. The tokens are account data of the attribution service: the ones
// written here ("zz0001" ...) are placeholders of the same form until an account fills them in.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/DataConfig.h"

namespace MainGame {

struct EventDataConfigClass {
  std::string eventName;          // the key, sent as it stands
  std::string attributionToken;   // "" when the event has no attribution counterpart
  std::vector<int32_t> platform;  // EventPlatform codes, in sending order: 1 and/or 2

  bool operator==(const EventDataConfigClass&) const = default;

  static void DescribeJson(base::JsonFields<EventDataConfigClass>& f) {
    f.Field("eventName", &EventDataConfigClass::eventName);
    f.Field("attributionToken", &EventDataConfigClass::attributionToken);
    f.Field("platform", &EventDataConfigClass::platform);
  }
};

class EventDataConfig final
    : public DataConfig<EventDataConfig, std::string, EventDataConfigClass> {
 public:
  static constexpr const char* kName = "EventDataConfig";
  static Dictionary GetData();
};

}  // namespace MainGame

// The rows' JSON conversions are compiled once, in EventDataConfig.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::EventDataConfigClass);
