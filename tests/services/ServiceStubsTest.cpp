/*
 * Checks event and crash reporting while no service has been set up. Calls made then must pass
 * without a trace in the log, and an installed reporter must still see each form of ReportEvent
 * with its value as text. The managers are singletons, so both tests reset what they use before
 * calling it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"
#include "tests/support/TempDir.h"

namespace MainGame {
namespace {

TEST(ServiceStubsTest, CallsBeforeTheServicesAreReadyDoNothing) {
  // A once-only event still leaves its mark: in a folder of this test's own.
  testsupport::TempDir data;
  platform::Paths::SetDataDir(data.path());
  platform::Preferences::CloseShared();
  FirebaseMgr::ResetInstance();
  EventReportMgr::ResetInstance();
  // Starts after the resets, so the empty log speaks for the calls below alone.
  base::ScopedLogCapture capture;
  EXPECT_FALSE(FirebaseMgr::S().ready());
  FirebaseMgr::S().FirebaseLog("line");
  FirebaseMgr::S().LogException(std::runtime_error("boom"));
  EventReportMgr::S().ReportEvent("start_app");
  EventReportMgr::S().ReportEvent("json_error", "err", "bad", EventPlatform::Firebase, false);
  EventReportMgr::S().ReportEvent("level", "level", 3);
  EventReportMgr::S().ReportEvent("time", "time", 1.5, EventPlatform::All, true);
  EXPECT_EQ(capture.Text(), "");
  // Closed before the paths are reset and the folder goes, so later tests do not keep using this
  // one's preferences.
  platform::Preferences::CloseShared();
  platform::Paths::Reset();
}

TEST(ServiceStubsTest, AnInstalledReporterSeesEveryFormWithItsValueAsText) {
  EventReportMgr::ResetInstance();  // no service set up
  std::vector<std::string> seen;
  // The lambda refers to a local list, so the previous reporter has to be back before the test
  // ends; "after" then goes unseen.
  auto previous = EventReportMgr::SetReporter([&seen](const EventReportMgr::Report& r) {
    seen.push_back(r.eventName + "," + r.argName + "=" + r.argValue + "," +
                   std::to_string(static_cast<int>(r.plat)) + (r.single ? ",once" : ""));
  });
  EventReportMgr::S().ReportEvent("start_app");
  EventReportMgr::S().ReportEvent("json_error", "err", "bad", EventPlatform::All, false);
  EventReportMgr::S().ReportEvent("level", "level", 3);
  EventReportMgr::S().ReportEvent("time", "time", 1.5, EventPlatform::Adjust, true);
  EventReportMgr::SetReporter(std::move(previous));
  EventReportMgr::S().ReportEvent("after");
  // With no argument the name and value are empty, giving "start_app,=,1". A call that names no
  // platform shows 1, while All shows 0 and Adjust 3.
  EXPECT_EQ(seen, (std::vector<std::string>{"start_app,=,1", "json_error,err=bad,0",
                                            "level,level=3,1", "time,time=1.5,3,once"}));
}

}  // namespace
}  // namespace MainGame
