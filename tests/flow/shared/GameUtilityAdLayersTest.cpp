// The ad-layer strategy read from remote configuration, with the stand-in service's values.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#include "base/DebugLog.h"
#include "flow/shared/GameUtility.h"
#include "services/FirebaseRemoteConfigMgr.h"
#include "services/KorvelCloudData.h"
#include "tests/services/AnalyticsTestFixture.h"

namespace MainGame {
namespace {

class GameUtilityAdLayersTest : public testing::AnalyticsTest {};

TEST_F(GameUtilityAdLayersTest, TheLayerGroupsValueIsReadInItsOwnMemberOrder) {
  // The banner table's range comes before "others", the rewarded table's after it: the first
  // entry that fits wins, so the text's order must survive the reading.
  std::ofstream(data / "remote_config.json")
      << R"({"korvel_layer2":)"
      << R"("{\"hasLowerLayer\":true,)"
      << R"(\"bannerConfig\":{\"valueRate\":0.5,\"layerConfig\":{\"0_0.5\":[1,2],\"others\":[3]}},)"
      << R"(\"rewardConfig\":{\"layerConfig\":{\"others\":[9],\"0_0.5\":[4]}}}",)"
      << R"("korvel_layer3":"{\"bannerConfig\":{\"layerConfig\":[1]}}"})";
  EXPECT_FALSE(GameUtility::GetAdKorvelConfig(2));  // the service is not ready yet
  StartServices();
  ASSERT_TRUE(FramesUntil(
      [] { return !FirebaseRemoteConfigMgr::S().GetValue("korvel_layer2").value_or("").empty(); }));

  base::ScopedLogCapture logs;
  const std::optional<SdkAdapter::AdKorvelLayerConfigs> configs = GameUtility::GetAdKorvelConfig(2);
  ASSERT_TRUE(configs);
  EXPECT_TRUE(logs.Contains("[ads_korvel]:pull korvel layer cloud:korvel_layer2"));
  EXPECT_TRUE(logs.Contains("[ads_korvel]:korvel layer cloud config:{"));
  EXPECT_TRUE(configs->hasLowerLayer);
  EXPECT_FLOAT_EQ(configs->bannerConfig.valueRate, 0.5f);
  EXPECT_FLOAT_EQ(configs->rewardConfig.valueRate, 1.0f);  // missing: the built-in value
  EXPECT_EQ(configs->bannerConfig.GetLayerDelta(0.5), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(configs->bannerConfig.GetLayerDelta(0.7), (std::vector<int32_t>{3}));
  EXPECT_EQ(configs->rewardConfig.GetLayerDelta(0.5), (std::vector<int32_t>{9}));
  EXPECT_FALSE(configs->interstitialConfig.GetLayerDelta(0.5));

  // A group without a value, and one whose table is not an object: none.
  EXPECT_FALSE(GameUtility::GetAdKorvelConfig(1));
  EXPECT_FALSE(GameUtility::GetAdKorvelConfig(3));
}

}  // namespace
}  // namespace MainGame
