#include <gtest/gtest.h>

#include <stdexcept>

#include "base/DebugLog.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"

namespace MainGame {
namespace {

TEST(ServiceStubsTest, CallsBeforeTheServicesAreReadyDoNothing) {
  base::ScopedLogCapture capture;
  EXPECT_FALSE(FirebaseMgr::S().ready());
  FirebaseMgr::S().FirebaseLog("line");
  FirebaseMgr::S().LogException(std::runtime_error("boom"));
  EventReportMgr::S().ReportEvent("start_app");
  EventReportMgr::S().ReportEvent("json_error", "err", "bad", EventPlatform::Firebase, false);
  EventReportMgr::S().ReportEvent("level", "level", 3);
  EventReportMgr::S().ReportEvent("time", "time", 1.5, EventPlatform::All, true);
  EXPECT_EQ(capture.Text(), "");
}

}  // namespace
}  // namespace MainGame
