// The push token's registration with the local back-end: the token comes from the messaging
// stand-in, the address is signed as the game signs it, and the posts are what the back-end saw.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "base/Service.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Clock.h"
#include "platform/DesktopNativeClasses.h"
#include "platform/MessagingSdk.h"
#include "platform/NativeBridge.h"
#include "platform/Preferences.h"
#include "services/FirebaseMessageMgr.h"
#include "services/FirebaseMgr.h"
#include "services/NativeMgr.h"
#include "services/PushTokenHost.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

// The player record's token and switch, kept here across the test's "runs".
struct PushTestHost : PushTokenHost {
  std::optional<std::string> token;
  bool open = true;
  std::optional<std::string> StoredToken() const override { return token; }
  void StoreToken(const std::string& value) override { token = value; }
  bool IsNotiOpen() const override { return open; }
  std::string RegistrationUrl() const override {
    return WordNetHelper::GetRequestUrl(FirebaseMessageMgr::kCollectApi, nullptr,
                                        WordNetHelper::urlKey());
  }
  void StartRoutine(engine::Routine routine) override {
    TesselFramework::HalvarBehaviour::S()->StartCoroutine(std::move(routine));
  }
};

class PushTokenTest : public testsupport::FakeBackendTest {
 protected:
  PushTokenTest() : wired_(host_) {
    platform::Preferences::CloseShared();
    platform::Settings::SetOverride(platform::MessagingSdk::kTokenSetting, "token-one");
    TesselFramework::ThreadMgr::S();  // runs the main-thread queue every frame
    platform::DesktopNativeClasses::Register();
    SdkAdapter::NativeMgr::ResetInstance();
  }
  ~PushTokenTest() override {
    platform::MessagingSdk::Reset();
    Frames(2);
    FirebaseMgr::ResetInstance();
    FirebaseMessageMgr::ResetInstance();
    platform::Clock::SetTimeZone("");
    platform::DesktopNativeClasses::Unregister();
    platform::Preferences::CloseShared();
  }

  // One start of the game: the analytics service comes up and the token is asked for.
  void StartRun() {
    platform::MessagingSdk::Reset();
    FirebaseMgr::ResetInstance();
    FirebaseMessageMgr::ResetInstance();
    FirebaseMgr::S().Init();
    FirebaseMessageMgr::S().Init();
    ASSERT_TRUE(FramesUntil([] { return FirebaseMgr::S().ready(); }));
    Settle();
  }
  // Lets the messaging thread answer and any post end.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      platform::MessagingSdk::S().WaitIdle();
      FramesUntil([] { return false; }, std::chrono::milliseconds(150));
    }
  }
  std::vector<base::Json> Posts() {
    std::vector<base::Json> posts;
    for (const auto& received : backend().Received()) {
      if (received.path != FirebaseMessageMgr::kCollectApi) continue;
      EXPECT_EQ(received.verdict, "ok");
      posts.push_back(base::Json::parse(received.body));
    }
    return posts;
  }

  std::shared_ptr<PushTestHost> host_ = std::make_shared<PushTestHost>();
  base::ScopedService<PushTokenHost> wired_;
};

TEST_F(PushTokenTest, TheFirstStartPostsOnceAndTheSameTokenLaterNothing) {
  host_->open = false;
  base::ScopedLogCapture capture;
  StartRun();
  const std::vector<base::Json> posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : posts[0].items())
    keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"uuid", "fcm_token", "utc_offset", "location_info",
                                            "platform", "push_flag"}));
  EXPECT_EQ(posts[0]["fcm_token"], "token-one");
  EXPECT_EQ(posts[0]["uuid"], SdkAdapter::NativeMgr::S().GetDeviceId());
  EXPECT_EQ(posts[0]["platform"], "android");
  EXPECT_EQ(posts[0]["push_flag"], "0");
  EXPECT_EQ(host_->token, "token-one");
  // Neither the token nor the device id nor the body reach the log.
  EXPECT_FALSE(capture.Contains("token-one")) << capture.Text();
  EXPECT_TRUE(capture.Contains("fcm url:/fcm/collect/")) << capture.Text();

  StartRun();  // a later start, the same token
  EXPECT_EQ(Posts().size(), 1u);
}

TEST_F(PushTokenTest, ARotatedTokenIsPostedAtOnce) {
  StartRun();
  platform::MessagingSdk::S().RotateToken("token-two");
  Settle();
  const std::vector<base::Json> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1]["fcm_token"], "token-two");
  EXPECT_EQ(posts[1]["push_flag"], "1");
  EXPECT_EQ(host_->token, "token-two");
}

TEST_F(PushTokenTest, AFailedPostIsLoggedAndNotSentAgainForTheSameToken) {
  backend().SetReply(FirebaseMessageMgr::kCollectApi, {500, "down", true});
  base::ScopedLogCapture capture;
  StartRun();
  EXPECT_EQ(backend().Received().size(), 1u);
  EXPECT_TRUE(capture.Contains("fcm post failed")) << capture.Text();
  EXPECT_EQ(host_->token, "token-one");
  StartRun();
  EXPECT_EQ(backend().Received().size(), 1u);
}

TEST_F(PushTokenTest, ADeviceIdThatCannotBeReadIsSentAsDefault) {
  platform::NativeBridge::S().Register(
      SdkAdapter::NativeMgr::m_NativeHelperName, "getUUID",
      [](const platform::NativeArgs&) -> std::any { throw std::runtime_error("no id"); });
  StartRun();
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0]["uuid"], "default");
}

TEST_F(PushTokenTest, TheOffsetIsTheZonesStandardOneWithItsSign) {
  struct Case {
    const char* zone;
    const char* offset;
  };
  // Mid-July: New York and London keep summer time then, which the offset leaves out.
  const int64_t july = 1'783'684'800'000;  // 2026-07-10 12:00 UTC
  for (const Case& c : {Case{"Asia/Kolkata", "05:30:00"}, Case{"America/New_York", "-05:00:00"},
                        Case{"Europe/London", "00:00:00"}, Case{"Asia/Shanghai", "08:00:00"}}) {
    platform::Clock::SetTimeZone(c.zone);
    EXPECT_EQ(FirebaseMessageMgr::UtcOffsetText(july), c.offset) << c.zone;
  }
  platform::Clock::SetTimeZone("Asia/Kolkata");
  StartRun();
  ASSERT_EQ(Posts().size(), 1u);
  EXPECT_EQ(Posts()[0]["utc_offset"], "05:30:00");
}

}  // namespace
}  // namespace MainGame
