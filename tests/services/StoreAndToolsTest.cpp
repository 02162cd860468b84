#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/logging/Log.h"
#include "platform/Clipboard.h"
#include "platform/DesktopNativeClasses.h"
#include "platform/NativeBridge.h"
#include "platform/Paths.h"
#include "platform/Permissions.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "services/BrindleTools.h"
#include "services/GooglePlayMgr.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace SdkAdapter {
namespace {

class StoreAndToolsTest : public TesselFramework::testing::FrameworkFixture {
 protected:
  // The folder is set first, so the preferences opened later belong to this test, and the settings
  // start without overrides from another one.
  StoreAndToolsTest() {
    platform::Paths::SetDataDir(data_.path());
    platform::Preferences::CloseShared();
    platform::Settings::Reset();
    platform::DesktopNativeClasses::Register();
  }
  ~StoreAndToolsTest() override {
    platform::DesktopNativeClasses::Unregister();
    platform::Settings::Reset();
    // The preferences are closed while the paths still lead to this test's folder.
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
  }

  // Starts the flow and gives it frames to finish, as its steps are spread over several of them.
  // The routine is moved, so the behaviour owns it from here on.
  void Run(engine::Routine routine) {
    TesselFramework::HalvarBehaviour::S()->StartCoroutine(std::move(routine));
    Frames(20);
  }
  // The store's calls in order, each with its kind when it has one.
  std::vector<std::string> StoreCalls() const {
    std::vector<std::string> calls;
    // If the store was not called there may be no file; the stream then fails at the first read
    // and the list is empty.
    std::ifstream in(data_.path() / "store.jsonl");
    for (std::string line; std::getline(in, line);) {
      const base::Json json = base::Json::parse(line);
      calls.push_back(json.value("call", "") +
                      (json.contains("kind") ? " " + json["kind"].get<std::string>() : ""));
    }
    return calls;
  }

  testsupport::TempDir data_;
};

TEST_F(StoreAndToolsTest, TheUpdateTakesTheFlexibleKindWhenAllowedAndCompletesOnlyThat) {
  // Both kinds are allowed, so this shows which one is preferred. The flexible kind downloads
  // first and needs CompleteUpdate; the immediate one below ends with its start.
  platform::Settings::SetOverride("sdk.store.update", "both");
  base::ScopedLogCapture capture;
  Run(GooglePlayMgr::S().InAppUpdate());
  EXPECT_EQ(StoreCalls(), (std::vector<std::string>{"GetAppUpdateInfo", "StartUpdate flexible",
                                                    "CompleteUpdate"}));
  EXPECT_TRUE(capture.Contains("update down load finish"));
  EXPECT_TRUE(capture.Contains("flexible update error:NoError"));

  // The whole file is read each time, so the calls of the first run would otherwise appear in the
  // next list.
  std::filesystem::remove(data_.path() / "store.jsonl");
  platform::Settings::SetOverride("sdk.store.update", "immediate");
  Run(GooglePlayMgr::S().InAppUpdate());
  EXPECT_EQ(StoreCalls(), (std::vector<std::string>{"GetAppUpdateInfo", "StartUpdate immediate"}));

  std::filesystem::remove(data_.path() / "store.jsonl");
  platform::Settings::SetOverride("sdk.store.update", "none");  // the default: no update
  Run(GooglePlayMgr::S().InAppUpdate());
  EXPECT_EQ(StoreCalls(), std::vector<std::string>{"GetAppUpdateInfo"});
}

TEST_F(StoreAndToolsTest, AFailedReviewRequestNeverLaunchesAndLogsOneError) {
  TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::ALL);  // the SDK channel too
  base::ScopedLogCapture capture;
  Run(GooglePlayMgr::S().InAppReview());
  EXPECT_EQ(StoreCalls(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow"}));
  EXPECT_TRUE(capture.Contains("open review over !"));

  std::filesystem::remove(data_.path() / "store.jsonl");
  // The log is compared in full below, so the lines of the successful review must go first.
  capture.Clear();
  platform::Settings::SetOverride("sdk.store.review", "PlayStoreNotFound");
  Run(GooglePlayMgr::S().InAppReview());
  EXPECT_EQ(StoreCalls(), std::vector<std::string>{"RequestReviewFlow"});
  const std::string log = capture.Text();
  // An exact match, newlines included: one error line, and no "open review over !" after the
  // failure.
  EXPECT_EQ(log, "try do review\nin app review error:PlayStoreNotFound\n");
}

TEST_F(StoreAndToolsTest, TheToolsDeviceIdIsMadeOnceWhenTheDeviceGivesNone) {
  // Replaces the desktop handler registered by the fixture, so GetDevice has to make an id itself.
  platform::NativeBridge::S().Register(
      Brindle::Tools::AndroidNativeHelper::DeviceTools, "getDeviceID",
      [](const platform::NativeArgs&) -> std::any { return std::string(); });
  const std::string id = Brindle::Tools::DeviceTools::GetDevice();
  ASSERT_EQ(id.size(), 36u);
  // The new id is stored under this key, which is how the next call gives the same one.
  EXPECT_EQ(
      platform::Preferences::S().GetString(Brindle::Tools::Utilities::Cache::SDK_USER_DEVICE_ID),
      id);
  EXPECT_EQ(Brindle::Tools::DeviceTools::GetDevice(), id);
  // Closing drops the loaded preferences, so the id has to come back from disk; one kept just in
  // memory would differ here.
  platform::Preferences::CloseShared();  // a later run
  EXPECT_EQ(Brindle::Tools::DeviceTools::GetDevice(), id);
}

TEST_F(StoreAndToolsTest, ShareGoesToTheClipboardAndTheStoragePermissionAnswersForWriting) {
  EXPECT_TRUE(Brindle::Tools::HalvarShareTools::ShareTextContent("Play with me"));
  EXPECT_EQ(platform::Clipboard::GetText(), "Play with me");
  EXPECT_EQ(Brindle::Tools::AndroidNativeTool::getGoogleAdvertisingID().value_or("").size(), 36u);

  std::vector<bool> answers;
  // The callback has run by the time the call returns: the answer is checked at once, with no
  // frames in between.
  Brindle::Tools::AndroidNativeTool::CheckAndroidExternalStoragePermission(
      [&answers](bool granted) { answers.push_back(granted); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  // Denies the write permission by name, so the false answer shows that this is the permission
  // being checked.
  platform::Settings::SetOverride(platform::Permissions::kDeniedSetting,
                                  "android.permission.WRITE_EXTERNAL_STORAGE");
  Brindle::Tools::AndroidNativeTool::CheckAndroidExternalStoragePermission(
      [&answers](bool granted) { answers.push_back(granted); });
  // The list is not cleared, so it holds the granted answer followed by the denied one, one for
  // each call.
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace SdkAdapter
