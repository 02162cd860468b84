#include "framework/net/AndroidNativeHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "framework/net/DeviceInfoHelper.h"
#include "platform/Device.h"
#include "platform/Toast.h"

namespace TesselFramework {
namespace {

TEST(AndroidNativeHelperTest, AnswersFromTheDeviceFacts) {
  ASSERT_TRUE(platform::Device::SetLanguageOverride("pt-BR"));
  AndroidNativeHelper& helper = AndroidNativeHelper::S();
  EXPECT_EQ(helper.GetLanguageFromResources(), "PT");
  EXPECT_EQ(helper.GetCountryFormResources(), "BR");
  EXPECT_EQ(helper.GetCountryFromSim(), "");
  EXPECT_EQ(helper.GetAppVersionCode(), platform::Device::versionCode());
  EXPECT_FALSE(helper.halvarActivity.IsNull());
  ASSERT_TRUE(platform::Device::SetLanguageOverride("de"));
  EXPECT_EQ(helper.GetCountryFormResources(), "");
  platform::Device::ClearLanguageOverride();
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

TEST(DeviceInfoHelperTest, NoAdvertisingIdentifierHere) {
  EXPECT_EQ(DeviceInfoHelper::GetIDFA(), "");
  EXPECT_FALSE(DeviceInfoHelper::HasIDFA());
  EXPECT_FALSE(DeviceInfoHelper::GetDeviceModel().empty());
}

}  // namespace
}  // namespace TesselFramework
