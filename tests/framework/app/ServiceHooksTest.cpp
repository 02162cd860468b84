/*
 * Checks that log lines, exceptions and events pass through the static hooks to the installed
 * callbacks with their arguments unchanged, and that calls made before installation or after Clear
 * leave no trace.
 */
#include "framework/app/ServiceHooks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TesselFramework {
namespace {

TEST(ServiceHooksTest, CallsReachTheInstalledHooksAndNothingWithoutThem) {
  ServiceHooks::Clear();
  ServiceHooks::FirebaseLog("dropped");
  ServiceHooks::LogException(std::runtime_error("dropped"));
  ServiceHooks::ReportEvent("dropped", "a", "b", 1, false);

  std::vector<std::string> seen;
  ServiceHooks::Install(
      [&](const std::string& m) { seen.push_back("log:" + m); },
      [&](const std::exception& e) { seen.push_back(std::string("ex:") + e.what()); },
      [&](const std::string& n, const std::string& a, const std::string& v, int plat, bool single) {
        seen.push_back("event:" + n + "," + a + "=" + v + "," + std::to_string(plat) +
                       (single ? ",once" : ""));
      });
  ServiceHooks::FirebaseLog("line");
  ServiceHooks::LogException(std::runtime_error("boom"));
  ServiceHooks::ReportEvent("json_error", "err", "bad", 1, false);
  // The installed lambdas hold seen by reference, so they have to be gone before this function
  // returns. The call that follows also shows that Clear cuts the path, because its line is absent
  // from seen.
  ServiceHooks::Clear();
  ServiceHooks::FirebaseLog("after clear");
  EXPECT_EQ(seen, (std::vector<std::string>{"log:line", "ex:boom", "event:json_error,err=bad,1"}));
}

}  // namespace
}  // namespace TesselFramework
