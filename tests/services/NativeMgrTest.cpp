/*
 * Checks how NativeMgr reaches the device through NativeBridge, where native classes are handlers
 * registered by class and method name. One test uses a fake preferences store that withholds its
 * instance for a while, one uses helper methods that throw, and one uses the desktop classes with
 * their real file. The bridge, the settings, the paths and the manager are shared by the whole
 * process, so set-up and tear-down put them back around each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "platform/DesktopNativeClasses.h"
#include "platform/NativeBridge.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "services/NativeMgr.h"
#include "tests/support/TempDir.h"

namespace SdkAdapter {
namespace {

using platform::NativeArgs;
using platform::NativeBridge;
using platform::NativeObject;

// The native side as a recorder: what the store saw, typed.
class NativeMgrTest : public ::testing::Test {
 protected:
  // A new manager has no store instance yet, so a test sees its first request for one.
  void SetUp() override {
    platform::Paths::SetDataDir(data_.path());
    NativeMgr::ResetInstance();
  }
  // The fake handlers capture this, so they must be gone from the bridge before the fixture is.
  void TearDown() override {
    NativeBridge::S().Unregister(NativeMgr::m_NativeHelperName);
    NativeBridge::S().Unregister(NativeMgr::android_prefs_utils);
    platform::Settings::Reset();
    platform::Paths::Reset();
  }

  // getInstance answers none for its first `noneAnswers` calls.
  void FakeStore(int noneAnswers) {
    NativeBridge& bridge = NativeBridge::S();
    // The handler outlives this call, so noneAnswers is captured by value. With 2, requests one
    // and two get an empty object and the third gets the store.
    bridge.Register(NativeMgr::android_prefs_utils, "getInstance",
                    [this, noneAnswers](const NativeArgs&) -> std::any {
                      ++instanceAsks_;
                      if (instanceAsks_ <= noneAnswers) return NativeObject{};
                      return NativeObject{NativeMgr::android_prefs_utils, nullptr};
                    });
    bridge.Register(
        NativeMgr::android_prefs_utils, "save", [this](const NativeArgs& a) -> std::any {
          const std::string& key = std::any_cast<const std::string&>(a.at(1));
          // The pointer form of any_cast gives null on another type, so an int is tried without
          // throwing. Anything else has to be a std::string, or the cast below throws and the test
          // fails.
          if (const int* number = std::any_cast<int>(&a.at(2))) {
            saved_.push_back(key + "=int " + std::to_string(*number));
          } else {
            saved_.push_back(key + "=text " + std::any_cast<const std::string&>(a.at(2)));
          }
          return {};
        });
  }

  testsupport::TempDir data_;
  int instanceAsks_ = 0;
  std::vector<std::string> saved_;
};

TEST_F(NativeMgrTest, WritesBeforeTheStoreAnswersAreLostAndItIsAskedUntilItDoes) {
  FakeStore(2);
  NativeMgr& native = NativeMgr::S();
  EXPECT_EQ(instanceAsks_, 0);  // making the manager calls nothing
  // Each of these two writes asks for the store, gets none and is dropped. Neither is queued, so
  // they are missing from the saved list at the end.
  native.SaveProperty("push_anim_group", 0);
  native.SaveProperty("noti_test_group", "1");
  EXPECT_FALSE(native.GetProperty("push_anim_group").has_value());  // asks a third time: found
  native.SaveProperty("push_flow_group", 1);
  native.SaveProperty("noti_test_clear", "1");
  EXPECT_EQ(instanceAsks_, 3);  // kept once it came
  EXPECT_EQ(saved_, (std::vector<std::string>{"push_flow_group=int 1", "noti_test_clear=text 1"}));
}

TEST_F(NativeMgrTest, AThrowingDeviceIdIsDefaultAndAThrowingAdIdNone) {
  NativeBridge::S().Register(NativeMgr::m_NativeHelperName, "getUUID",
                             [](const NativeArgs&) -> std::any { throw std::runtime_error("no"); });
  NativeBridge::S().Register(NativeMgr::m_NativeHelperName, "getAdId",
                             [](const NativeArgs&) -> std::any { throw std::runtime_error("no"); });
  base::ScopedLogCapture capture;
  // The two failures differ: the device id falls back to a fixed text, while the advertising id is
  // an empty optional.
  EXPECT_EQ(NativeMgr::S().GetDeviceId(), "default");
  EXPECT_FALSE(NativeMgr::S().GetAdId().has_value());
  EXPECT_NE(capture.Text().find("get device id:no"), std::string::npos) << capture.Text();
}

TEST_F(NativeMgrTest, TheDesktopStoreKeepsIntsAndTextsTypedInItsFile) {
  platform::DesktopNativeClasses::Register();
  NativeMgr& native = NativeMgr::S();
  native.SaveProperty("game_play_level", 12);
  native.SaveProperty("noti_test_group", "1");
  native.SaveProperty("rush_showed", 1);
  native.ClearProperty("rush_showed");
  // Reads give text whatever the stored type: 12 comes back as "12", though the file below holds
  // it as a number.
  EXPECT_EQ(native.GetProperty("noti_test_group"), "1");
  EXPECT_EQ(native.GetProperty("game_play_level"), "12");
  EXPECT_FALSE(native.GetProperty("rush_showed").has_value());
  // Reading the file itself shows the stored types and that the cleared key is gone, not just
  // hidden by the manager.
  std::ifstream in(data_.path() / platform::DesktopNativeClasses::kPrefsFileName);
  const base::Json file = base::Json::parse(in);
  EXPECT_EQ(file, base::Json::parse(R"({"game_play_level": 12, "noti_test_group": "1"})"));

  // The device's facts: its id, an advertising id kept across calls unless tracking is limited.
  EXPECT_EQ(native.GetDeviceId().size(), 36u);
  // A missing id turns into an empty text, so the length check fails cleanly instead of throwing.
  const std::string adId = native.GetAdId().value_or("");
  EXPECT_EQ(adId.size(), 36u);
  EXPECT_EQ(native.GetAdId(), adId);
  // With tracking limited the id is present but empty, unlike the empty optional after a throw.
  platform::Settings::SetOverride(platform::DesktopNativeClasses::kLimitAdTrackingSetting, "1");
  EXPECT_EQ(native.GetAdId(), "");
  EXPECT_GT(native.GetRAM(), 0.0);
  EXPECT_FALSE(native.IsAppInstalled("com.example.other"));
  platform::DesktopNativeClasses::Unregister();
}

}  // namespace
}  // namespace SdkAdapter
