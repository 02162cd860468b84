/*
 * Exercises the start-up order of remote configuration and of the Firebase ready gate it waits on.
 * A lookup gives nothing until the service is ready, then a built-in default, then the fetched
 * value once OnFRCGet arrives. FirebaseMgr holds queued actions until a dependency check answers
 * "Available". Both managers are singletons, so a test that needs a fresh start resets them first,
 * and the remote configuration is initialised before FirebaseMgr.
 */
#include "services/FirebaseRemoteConfigMgr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "base/DebugLog.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "platform/Settings.h"
#include "services/FirebaseMgr.h"
#include "tests/services/AnalyticsTestFixture.h"

namespace MainGame {
namespace {

// Compared as exact text, so spacing and key order count; the two raw literals join into one JSON
// array.
constexpr const char* kCoinTable =
    R"([{"end":15,"coins":25},{"end":40,"coins":20},{"end":100,"coins":15},)"
    R"({"end":200,"coins":10},{"end":500,"coins":5}])";

class FirebaseRemoteConfigMgrTest : public testing::AnalyticsTest {
 protected:
  FirebaseRemoteConfigMgrTest() {
    TesselFramework::EnumEventSystem::S().Register(EventID::OnFRCGet, onFetched_);
  }
  // The handler captures this, so it has to leave the event system before the fixture is
  // destroyed.
  ~FirebaseRemoteConfigMgrTest() override {
    TesselFramework::EnumEventSystem::S().UnRegister(EventID::OnFRCGet, onFetched_);
  }

  int fetched_ = 0;
  // The default initializer runs before the constructor body, so the handler is already built when
  // it is registered there.
  TesselFramework::OnEvent onFetched_ = [this](int32_t, TesselFramework::EventArgs&) {
    ++fetched_;
  };
};

TEST_F(FirebaseRemoteConfigMgrTest, NothingBeforeTheServiceIsReadyThenTheBuiltInTable) {
  // Only bid_config is in the file, so it changes from "" to "{}" after the fetch while the coin
  // table keeps its default.
  std::ofstream(data / "remote_config.json") << R"({"bid_config":"{}"})";
  FirebaseRemoteConfigMgr& config = FirebaseRemoteConfigMgr::S();
  config.Init();
  EXPECT_EQ(config.GetValue("level_clean_coins_config"), std::nullopt);
  EXPECT_EQ(config.GetValue("bid_config"), std::nullopt);
  FirebaseMgr::S().Init();
  ASSERT_TRUE(FramesUntil([] { return FirebaseMgr::S().ready(); }));
  // Started, the fetch not yet answered: the defaults.
  ASSERT_TRUE(config.inited());
  EXPECT_EQ(config.GetValue("level_clean_coins_config"), kCoinTable);
  EXPECT_EQ(config.GetValue("bid_config"), "");
  ASSERT_TRUE(FramesUntil([this] { return fetched_ == 1; }));
  EXPECT_EQ(config.GetValue("bid_config"), "{}");
  EXPECT_EQ(config.GetValue("level_clean_coins_config"), kCoinTable);
}

TEST_F(FirebaseRemoteConfigMgrTest, AFetchThatFailsSendsNoEventAndKeepsTheDefaults) {
  for (const char* fetch : {"Faulted", "Canceled"}) {
    // Both singletons are remade on each pass, so "Canceled" does not start from the ready state
    // that "Faulted" left.
    FirebaseMgr::ResetInstance();
    FirebaseRemoteConfigMgr::ResetInstance();
    platform::Settings::SetOverride("sdk.remoteConfig.fetch", fetch);
    FirebaseRemoteConfigMgr::S().Init();
    FirebaseMgr::S().Init();
    ASSERT_TRUE(FramesUntil([] { return FirebaseMgr::S().ready(); }));
    // Extra frames after ready give a failing fetch time to end; without them a count of zero
    // could just mean that no answer had come yet.
    Frames(20);
    EXPECT_EQ(fetched_, 0) << fetch;
    EXPECT_EQ(FirebaseRemoteConfigMgr::S().GetValue("level_clean_coins_config"), kCoinTable);
  }
}

TEST_F(FirebaseRemoteConfigMgrTest, TheReadyGateRunsEachActionInItsOwnGuard) {
  std::string ran;
  FirebaseMgr& mgr = FirebaseMgr::S();
  mgr.TryAddInitAction([&] { ran += "a"; });
  mgr.TryAddInitAction([&] { throw std::runtime_error("boom"); });
  mgr.TryAddInitAction([&] { ran += "c"; });
  mgr.TryAddInitAction(nullptr);
  mgr.FirebaseLog("before");  // not ready: recorded nowhere
  mgr.OnDependencyCheck("UnavailableMissing");
  EXPECT_FALSE(mgr.ready());
  EXPECT_EQ(ran, "");
  // Dropping the instance also drops its queue. The old actions append to the same string, so any
  // that survived would show up as extra letters below.
  FirebaseMgr::ResetInstance();
  FirebaseMgr& fresh = FirebaseMgr::S();
  fresh.TryAddInitAction([&] { ran += "a"; });
  fresh.TryAddInitAction([&] { throw std::runtime_error("boom"); });
  fresh.TryAddInitAction([&] { ran += "c"; });
  base::ScopedLogCapture capture;
  fresh.OnDependencyCheck("Available");
  // The throw between "a" and "c" is caught and logged, and the rest of the queue still runs.
  EXPECT_EQ(ran, "ac");
  EXPECT_TRUE(capture.Contains("firebase init call back error:boom"));
  fresh.TryAddInitAction([&] { ran += "d"; });  // ready: at once
  EXPECT_EQ(ran, "acd");
  fresh.OnDependencyCheck("Available");  // a second answer replays nothing
  EXPECT_EQ(ran, "acd");
  fresh.FirebaseLog("after");
  fresh.LogException(std::runtime_error("caught"));
  const auto crash = Lines("crash.jsonl");
  // Two lines, not three: "before" was logged on an instance that was not ready.
  ASSERT_EQ(crash.size(), 2u);
  EXPECT_EQ(crash[0]["message"], "after");
  EXPECT_EQ(crash[1]["call"], "RecordException");
  EXPECT_EQ(crash[1]["message"], "caught");
}

}  // namespace
}  // namespace MainGame
