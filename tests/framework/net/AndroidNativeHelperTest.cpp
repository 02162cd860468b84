#include "framework/net/AndroidNativeHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <utility>

#include "framework/net/DeviceInfoHelper.h"
#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/Toast.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

TEST(AndroidNativeHelperTest, AnswersFromTheDeviceFacts) {
  ASSERT_TRUE(platform::Device::SetLanguageOverride("pt-BR"));
  AndroidNativeHelper& helper = AndroidNativeHelper::S();
  EXPECT_EQ(helper.GetLanguageFromResources(), "PT");
  EXPECT_EQ(helper.GetCountryFormResources(), "BR");
  EXPECT_FALSE(helper.halvarActivity.IsNull());
  ASSERT_TRUE(platform::Device::SetLanguageOverride("de"));
  EXPECT_EQ(helper.GetCountryFormResources(), "");
  platform::Device::ClearLanguageOverride();
}

// The code the stores compare must follow the version players see: major * 10000 + minor * 100
// + patch (a code that joined the digits read as an octal number once).
TEST(AndroidNativeHelperTest, TheVersionCodeFollowsTheVersionName) {
  std::istringstream name(platform::Device::versionName());
  int major = -1, minor = -1, patch = -1;
  char dot1 = 0, dot2 = 0;
  name >> major >> dot1 >> minor >> dot2 >> patch;
  ASSERT_TRUE(name && dot1 == '.' && dot2 == '.') << platform::Device::versionName();
  EXPECT_EQ(AndroidNativeHelper::S().GetAppVersionCode(), major * 10000 + minor * 100 + patch);
}

TEST(AndroidNativeHelperTest, ToastsGoToTheToastHandler) {
  std::vector<std::pair<std::string, bool>> shown;
  auto previous = platform::Toast::SetHandler(
      [&](const std::string& text, bool longDuration) { shown.emplace_back(text, longDuration); });
  AndroidNativeHelper::S().ShowToast("");
  AndroidNativeHelper::S().ShowAndroidToast("saved", 1);
  platform::Toast::SetHandler(previous);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{{"", false}, {"saved", true}}));
}

// The id the services are given is the install's: the same on the next start, from the data
// folder, and another install's is another.
TEST(DeviceInfoHelperTest, TheUuidIsKeptByTheInstall) {
  testsupport::TempDir install, other;
  platform::Device::Reset();
  platform::Paths::SetDataDir(install.path());
  const std::string id = DeviceInfoHelper::GetUUID();
  EXPECT_EQ(id.size(), 36u);
  platform::Device::Reset();  // a new start of the program
  EXPECT_EQ(DeviceInfoHelper::GetUUID(), id);
  platform::Device::Reset();
  platform::Paths::SetDataDir(other.path());
  EXPECT_NE(DeviceInfoHelper::GetUUID(), id);
  platform::Device::Reset();
  platform::Paths::Reset();
}

}  // namespace
}  // namespace TesselFramework
