// Tween shortcuts on the UI toolkit's types: image and text colours, canvas-group alpha, fill
// amounts, scroll positions, material values.
#include <gtest/gtest.h>

#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace enginetest {
namespace {

using namespace engine;

class UITweenTest : public uitest::UIFixture {};

TEST_F(UITweenTest, ImageTextAndGroupColours) {
  auto* image = Make("Image", {100, 100})->AddComponent<Image>();
  image->set_color(Color(1, 0.5f, 0.25f, 1));
  TweenFade(image, 0.3f, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Text* text = MakeText("Label", {200, 50}, "100");
  TweenColor(text, Color(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
  auto* group = Make("Group", {10, 10})->AddComponent<CanvasGroup>();
  TweenFade(group, 0, 0.5f).SetEase(Ease::Linear);
  Frames(2, 0.25);
  // Halfway from 1 to 0.3 is 0.65.
  EXPECT_NEAR(image->color().a, 0.65f, 1e-4);
  EXPECT_EQ(image->color().g, 0.5f);  // red, green and blue stay
  EXPECT_NEAR(text->color().b, 1, 1e-4);
  EXPECT_NEAR(group->alpha(), 0, 1e-4);
  Frames(4, 0.25);  // the yoyo comes back
  // At 1.5 s the fade is halfway back, so alpha is the same as it was at 0.5 s.
  EXPECT_NEAR(image->color().a, 0.65f, 1e-4);
}

TEST_F(UITweenTest, FillAmountScrollPositionAndMaterialValue) {
  auto* image = Make("Bar", {100, 20})->AddComponent<Image>();
  image->set_type(Image::Type::Filled);
  image->set_fillAmount(0);
  TweenFillAmount(image, 1, 0.5f).SetEase(Ease::Linear);

  GameObject* view = Make("View", {200, 200});
  GameObject* viewport = Make("Viewport", {200, 200}, view->transform());
  GameObject* content = Make("Content", {1000, 200}, viewport->transform());
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->set_viewport(viewport->rectTransform());
  scroll->set_content(content->rectTransform());
  // Set after the viewport and content, whose sizes give the position its meaning: content 1000
  // wide in a view of 200 leaves 800 to scroll, so 0.5 stands for 400.
  scroll->set_horizontalNormalizedPosition(0);
  TweenHorizontalNormalizedPos(scroll, 1, 0.5f).SetEase(Ease::Linear);

  auto material = std::make_shared<Material>();
  material->SetFloat("_Value", -600);
  TweenMaterialFloat(material, "_Value", 600, 0.5f).SetEase(Ease::Linear);

  Frame(0.25);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3);
  // Halfway between -600 and 600.
  EXPECT_NEAR(material->GetFloat("_Value"), 0, 1e-3);

  // A material nobody holds any more: the tween goes on harmlessly and ends.
  material.reset();
  // Each of the three tweens had 0.25 s left, so two frames are enough to end them all, including
  // the one whose material is gone. The tween does not keep the material alive itself.
  Frames(2, 0.25);
  EXPECT_EQ(Tweens::TotalActive(), 0);
  EXPECT_NEAR(image->fillAmount(), 1, 1e-4);
}

TEST_F(UITweenTest, ADestroyedGraphicStopsItsTween) {
  auto* image = Make("Gone", {10, 10})->AddComponent<Image>();
  Tween t = TweenFade(image, 0, 1);
  Frame(0.25);
  engine::Destroy(image->gameObject());
  // Only 0.75 s have passed in all, so the 1 s fade cannot have ended by itself; it stopped
  // because its image was destroyed.
  Frames(2, 0.25);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace enginetest
