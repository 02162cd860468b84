#include "services/EventReportMgr.h"

namespace MainGame {

// No reporting service is set up yet, so every event is dropped.

void EventReportMgr::ReportEvent(std::string_view, EventPlatform, bool) {}

void EventReportMgr::ReportEvent(std::string_view, std::string_view, int, EventPlatform, bool) {}

void EventReportMgr::ReportEvent(std::string_view, std::string_view, std::string_view,
                                 EventPlatform, bool) {}

void EventReportMgr::ReportEvent(std::string_view, std::string_view, double, EventPlatform, bool) {}

}  // namespace MainGame
