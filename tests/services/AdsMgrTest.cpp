#include "services/AdsMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "platform/Settings.h"
#include "tests/engine/EngineFixture.h"

namespace SdkAdapter {
namespace {

class AdsMgrTest : public enginetest::EngineFixture {
 protected:
  explicit AdsMgrTest(bool testAd = false) {
    platform::Settings::Reset();
    if (testAd) platform::Settings::SetOverride(AdsMgr::kTestAdSetting, "true");
    ads = &AdsMgr::ResetInstance();
    ads->ReadSettings();
    engine::GameObject* camera = engine::GameObject::Create("UICamera");
    camera->AddComponent<engine::Camera>()->set_cullingMask(32);
  }
  ~AdsMgrTest() override { platform::Settings::Reset(); }

  // In the scene, and on a layer that the game's UI camera (culling mask 32, UI/UIRoot) draws:
  // an overlay that no camera sees would be in the state dump but not on the screen.
  bool OverlayShown() const {
    engine::GameObject* overlay = engine::GameObject::Find(AdsMgr::kTestAdObjectName);
    if (!overlay) return false;
    EXPECT_NE(engine::Camera::LayersSeenByAnyCamera() & (1u << overlay->layer()), 0u);
    for (int i = 0; i < overlay->transform()->childCount(); ++i) {
      engine::GameObject* child = overlay->transform()->GetChild(i)->gameObject();
      EXPECT_EQ(child->layer(), overlay->layer()) << child->name();
    }
    return true;
  }

  AdsMgr* ads = nullptr;
};

class TestAdTest : public AdsMgrTest {
 protected:
  TestAdTest() : AdsMgrTest(true) {}
};

TEST_F(AdsMgrTest, WithoutTheSwitchNoAdIsReadyAndTheNoAdPathsRun) {
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Reward, AdType::NativeAd}) {
    EXPECT_FALSE(ads->IsAdReady(type)) << static_cast<int>(type);
  }
  int rewardCalls = 0;
  EXPECT_FALSE(ads->ShowReward("", [&](const std::string&, bool) { ++rewardCalls; }));
  int interCalls = 0;
  EXPECT_FALSE(ads->ShowInterstitial("inter1", [&] { ++interCalls; }));
  EXPECT_EQ(interCalls, 1);  // at once, shown or not
  Frames(200);
  EXPECT_EQ(rewardCalls, 0);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(TestAdTest, ARewardedTestAdCoversTheScreenForTwoSecondsThenGrantsTheReward) {
  ASSERT_TRUE(ads->IsAdReady(AdType::Reward));
  std::vector<std::pair<std::string, bool>> calls;
  ASSERT_TRUE(ads->ShowReward(
      "", [&](const std::string& info, bool earned) { calls.emplace_back(info, earned); }));
  Frame();
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(ads->showing());
  // One ad at a time.
  EXPECT_FALSE(ads->IsAdReady(AdType::Reward));
  EXPECT_FALSE(ads->ShowReward("", [&](const std::string&, bool) { calls.emplace_back("", 0); }));
  Frames(100);  // 1.7 s
  EXPECT_TRUE(calls.empty());
  Frames(25);  // past 2 s
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].second);
  Frame();
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(ads->IsAdReady(AdType::Reward));
}

TEST_F(TestAdTest, ATestInterstitialCallsBackAtOnceAndStillShows) {
  int calls = 0;
  EXPECT_TRUE(ads->ShowInterstitial("inter1", [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  Frame();
  EXPECT_TRUE(OverlayShown());
  Frames(130);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(calls, 1);
}

TEST_F(TestAdTest, TheBannerAndNativeFormatsAreNeverReady) {
  EXPECT_FALSE(ads->IsAdReady(AdType::Banner));
  EXPECT_FALSE(ads->IsAdReady(AdType::NativeAd));
  ads->ShowBannerAd();
  ads->HideBanner();
  Frame();
  EXPECT_FALSE(OverlayShown());
}

}  // namespace
}  // namespace SdkAdapter
