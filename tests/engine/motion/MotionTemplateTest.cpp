// The motion components in template files: the showcase template builds and plays; bad asset
// names fail the load with the place.
#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "engine/motion/Animation.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UITemplate.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/engine/ui/UIFixture.h"

namespace enginetest {
namespace {

using namespace engine;

// Loads templates and single template values through one file asset source and checks what the
// motion components make of them. The showcase test reads the content folder, instantiates the
// result, finds its objects by name and then runs frames to see them advance. The other tests pass
// inline JSON to the parser and look at the error text or the enum that comes back.
class MotionTemplateTest : public uitest::UIFixture {
 protected:
  FileAssetSource assets{ContentPath("")};
};

TEST_F(MotionTemplateTest, TheShowcaseBuildsAndPlays) {
  std::string error;
  auto t = assets.LoadTemplate("Motion/MotionShowcase", &error);
  ASSERT_TRUE(t) << error;
  GameObject* root = Instantiate(*t, nullptr);
  ASSERT_TRUE(root);
  auto* red = root->transform()->Find("+RedBox")->GetComponent<SkeletonGraphic>();
  ASSERT_TRUE(red && red->valid());
  // Checked before any frame runs: the animation and the slot's attachment must already be in
  // place when Instantiate returns.
  EXPECT_EQ(red->animationState()->GetCurrent(0)->animation().name, "shake");
  EXPECT_EQ(red->skeleton()->FindSlot("body")->attachment()->region.name, "body_red");
  auto* sparkle = root->transform()->Find("+Sparkle")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(sparkle);
  EXPECT_EQ(sparkle->sortingOrder(), 10);
  EXPECT_TRUE(sparkle->rendering.texture);
  auto* pulse = root->transform()->Find("+Pulse")->GetComponent<Animation>();
  ASSERT_TRUE(pulse);
  auto* line = root->transform()->Find("+Line")->GetComponent<LineRenderer>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->positionCount(), 5);
  // Six frames of 0.1 s, so the track time below must come to 0.6; the tolerance takes up the
  // rounding of the summed steps.
  Frames(6, 0.1);
  EXPECT_GT(sparkle->particleCount(), 10);
  EXPECT_TRUE(pulse->IsPlaying("pulse"));
  EXPECT_NEAR(red->animationState()->GetCurrent(0)->trackTime(), 0.6f, 1e-4);
  EXPECT_GT(red->mesh().currentVertCount(), 0);
}

TEST_F(MotionTemplateTest, AMissingSkeletonFailsTheLoadWithItsPlace) {
  std::string error;
  auto t = TemplateLoader::Parse(R"({"root": {"rect": {}, "components": [
      {"component": "SkeletonGraphic", "skeletonDataAsset": "Skeletons/Nope/nope"}]}})",
                                 "broken.template.json", assets, &error);
  EXPECT_FALSE(t);
  EXPECT_NE(error.find("broken.template.json"), std::string::npos) << error;
  EXPECT_NE(error.find("skeletonDataAsset"), std::string::npos) << error;
  EXPECT_NE(error.find("Skeletons/Nope/nope"), std::string::npos) << error;
  // A gradient number beyond a float.
  EXPECT_FALSE(TemplateLoader::Parse(R"({"root": {"components": [{"component": "TrailRenderer",
      "colorGradient": {"alphas": [[0, 1e39]]}}]}})",
                                     "broken.template.json", assets, &error));
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the JSON is valid
  // and the refusal has to come from the field's own range check, which names the field.
  EXPECT_NE(error.find("field \"colorGradient\": number out of range"), std::string::npos) << error;
}

TEST_F(MotionTemplateTest, EaseNamesInTemplates) {
  TemplateParseContext ctx(assets, nullptr);
  EXPECT_EQ(TemplateValue<Ease>::Parse(TemplateJson("OutBack"), ctx), Ease::OutBack);
  EXPECT_EQ(TemplateValue<LoopType>::Parse(TemplateJson("Yoyo"), ctx), LoopType::Yoyo);
  try {
    TemplateValue<Ease>::Parse(TemplateJson("OutBak"), ctx);
    // Reached only if Parse returns; without this line a name that was wrongly accepted would let
    // the test pass.
    ADD_FAILURE() << "an unknown ease name was taken";
  } catch (const TemplateError& e) {
    EXPECT_NE(std::string(e.what()).find("OutBak"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace enginetest
