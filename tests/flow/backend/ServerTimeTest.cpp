/*
 * Checks how the server's time is fetched, handed to the game and retried. A coroutine on a host
 * object asks the local back-end; a usable stamp reaches the installed handler and raises an
 * event, and the fixture records both. A reply that arrives but cannot be used is dropped without
 * a retry, while a failed request is tried again a limited number of times. That count is static
 * and lasts for the whole run, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/DateHelper.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

using TesselFramework::EnumEventSystem;
using TesselFramework::EventArgs;
using TesselFramework::OnEvent;

// Adds nothing to Behaviour; it gives the tests a component on which coroutines can be started.
class ClockHost : public engine::Behaviour {};

class ServerTimeTest : public testsupport::FakeBackendTest {
 protected:
  ServerTimeTest() {
    WordNetHelper::ResetRunState();
    // The handler gets a local date and time. Turning it back into milliseconds lets a test
    // compare it with the stamp that was sent, whatever the time zone.
    WordNetHelper::SetServerTimeHandler([this](const base::DateTime& local) {
      received_.push_back(TesselFramework::DateHelper::GetTimeStampMil(local));
    });
    EnumEventSystem::S().Register(MainGame::EventID::OnGetServerTime, onEvent_);
    host_ = engine::GameObject::Create("host")->AddComponent<ClockHost>();
  }
  // The handler and the event callback both point into this fixture, so they must be taken out
  // before it goes.
  ~ServerTimeTest() override {
    EnumEventSystem::S().UnRegister(MainGame::EventID::OnGetServerTime, onEvent_);
    WordNetHelper::ResetRunState();
  }

  // The stamp is sent as a JSON string, which lets a test put in text that is no number at all.
  void Reply(const std::string& st) {
    backend().SetReply(WordNetHelper::serverTimeApi,
                       {200, R"({"code":0,"st":")" + st + R"(","message":"","results":null})"});
  }
  // Fetches once and runs frames until the reply has been handled.
  void Fetch() {
    // Waits for this one coroutine. Retries start later, so tests that expect or rule them out run
    // more frames themselves.
    engine::RoutineHandle fetch = host_->StartCoroutine(WordNetHelper::GetServerTime());
    ASSERT_TRUE(FramesUntil([&] { return !fetch.IsRunning(); }));
  }

  ClockHost* host_ = nullptr;
  std::vector<int64_t> received_;
  int events_ = 0;
  // Kept as a member because the same callback is needed again to unregister it.
  OnEvent onEvent_ = [this](int32_t, EventArgs&) { ++events_; };
};

TEST_F(ServerTimeTest, APositiveStampBecomesTheServerTime) {
  Reply("1700000000000");
  Fetch();
  EXPECT_EQ(received_, std::vector<int64_t>{1'700'000'000'000});
  EXPECT_EQ(events_, 1);
}

TEST_F(ServerTimeTest, UnusableStampsAreIgnoredAndNotRetried) {
  // Zero, a negative number, letters, nothing, and an exponent form that is not read as a whole
  // number.
  for (const char* st : {"0", "-5", "abc", "", "17e11"}) {
    Reply(st);
    Fetch();
  }
  backend().SetReply(WordNetHelper::serverTimeApi, {200, "not json", true});
  Fetch();
  // Lets more time pass than a retry would need, so that the zero count below means something.
  Frames(10, 1.0);
  EXPECT_TRUE(received_.empty());
  EXPECT_EQ(events_, 0);
  EXPECT_EQ(WordNetHelper::serverTimeRetryCount(), 0);
  // Five stamps and the reply that is not JSON, one request each.
  EXPECT_EQ(backend().ReceivedCount(), 6u);
}

// Hostile replies, far under the body cap: each is refused with a line naming the request path,
// and the game goes on without the server's time. The deep one overflowed the stack once.
TEST_F(ServerTimeTest, HostileRepliesAreRefusedWithTheirPathNamed) {
  struct Case {
    std::string body;
    const char* why;
  };
  const Case cases[] = {
      {R"({"code":0,"st":"1","results":)" + std::string(200'000, '[') + std::string(200'000, ']') +
           "}",
       "nested deeper than 128 levels"},
      {R"({"code":1e400,"st":"1700000000000"})", "number overflow"},
      {R"({"code":"zero","st":"1700000000000"})", "member 'code'"},
      {R"({"code":0,"st":{}})", "member 'st'"},
      {"[]", "expected an object"},
      {"null", "not a reply object"},
  };
  for (const Case& c : cases) {
    backend().SetReply(WordNetHelper::serverTimeApi, {200, c.body, true});
    // A new capture for every case, so a line from an earlier reply cannot satisfy the checks.
    base::ScopedLogCapture capture;
    Fetch();
    EXPECT_TRUE(capture.Contains(std::string("back-end reply of ") + WordNetHelper::serverTimeApi +
                                 " refused: "))
        << capture.Text();
    EXPECT_TRUE(capture.Contains(c.why)) << capture.Text();
  }
  EXPECT_TRUE(received_.empty());
  EXPECT_EQ(events_, 0);
}

// The first request and two retries make three, and the count of failures ends at 3.
TEST_F(ServerTimeTest, FailedFetchesAreRetriedTwiceInTheWholeRun) {
  backend().SetReply(WordNetHelper::serverTimeApi, {500, "{}"});
  Fetch();
  // A retry a second later, then another; after the third failure none.
  ASSERT_TRUE(FramesUntil([&] { return backend().ReceivedCount() == 3; }));
  // The back-end sees a request before the game has handled its failure, so the count is waited
  // for separately.
  ASSERT_TRUE(FramesUntil([&] { return WordNetHelper::serverTimeRetryCount() == 3; }));
  Frames(5, 1.1);
  EXPECT_EQ(backend().ReceivedCount(), 3u);
  // The count is never reset: a later failure in the run retries no more.
  Fetch();
  Frames(5, 1.1);
  // Three from before plus the single new fetch, with no retry after it.
  EXPECT_EQ(backend().ReceivedCount(), 4u);
  EXPECT_TRUE(received_.empty());
}

}  // namespace
}  // namespace MainGame
