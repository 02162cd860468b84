#pragma once
// The one entry for analytics events. Each form sends one event to the service `plat` (All: every
// service that is set up); with `single` an event already sent once on this install to that
// target is not sent again. A service that is not set up receives nothing, and no call raises.
#include <string>
#include <string_view>

#include "framework/app/TSingleton.h"
#include "services/EventPlatform.h"

namespace MainGame {

class EventReportMgr : public TesselFramework::TSingleton<EventReportMgr> {
 public:
  void ReportEvent(std::string_view eventName, EventPlatform plat = EventPlatform::Firebase,
                   bool single = false);
  void ReportEvent(std::string_view eventName, std::string_view argName, int argValue,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false);
  void ReportEvent(std::string_view eventName, std::string_view argName, std::string_view argValue,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false);
  // Keeps a literal text value from choosing the int or double form.
  void ReportEvent(std::string_view eventName, std::string_view argName, const char* argValue,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false) {
    ReportEvent(eventName, argName, std::string_view(argValue), plat, single);
  }
  void ReportEvent(std::string_view eventName, std::string_view argName, double argValue,
                   EventPlatform plat = EventPlatform::Firebase, bool single = false);
};

}  // namespace MainGame
