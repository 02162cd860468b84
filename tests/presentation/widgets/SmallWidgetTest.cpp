// The small widgets: step progress bars, the progress marker, the flow guide, spin prizes, the
// touch-only area and the wipe switch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Input.h"
#include "engine/motion/Animation.h"
#include "engine/motion/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/FlowGuide.h"
#include "presentation/widgets/MultiStepProgressBar.h"
#include "presentation/widgets/ProgressPositionSetter.h"
#include "presentation/widgets/RaycastArea.h"
#include "presentation/widgets/SpinReward.h"
#include "presentation/widgets/SwitchAnimShaderEffect.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::Image;
using engine::Vector3;
using namespace TesselFramework;

// Builds small widgets on the test canvas and reads back what they write: fill amounts, positions,
// alpha, labels and material values. The tests make their objects by hand, set the widget's public
// fields and let time pass with Frame or Frames only where a tween or a tap needs it. Where the
// fields must be in place at wake-up, the component is added to an inactive object that is
// switched on afterwards. The two step bar tests share the helpers for making segments and reading
// their fills.
class SmallWidgetTest : public uitest::UIFixture {
 protected:
  // Makes one bar segment. Filled and Horizontal make fillAmount the visible length, which is the
  // value the bar drives; the width counts as input only for the auto-built bar, which takes its
  // shares from it.
  Image* FilledImage(const char* name, float width, engine::Transform* parent) {
    auto* img = Make(name, {width, 40}, parent)->AddComponent<Image>();
    img->set_sprite(engine::Sprite::FromTexture(SolidTexture(4, 4, {255, 255, 255, 255})));
    img->set_type(Image::Type::Filled);
    img->set_fillMethod(Image::FillMethod::Horizontal);
    return img;
  }
  static std::vector<float> Fills(const MultiStepProgressBar& bar) {
    std::vector<float> fills;
    for (const auto& img : bar.targetImages())
      fills.push_back(img->fillAmount());
    return fills;
  }
};

TEST_F(SmallWidgetTest, AStepBarFillsItsSegmentsInTurn) {
  GameObject* go = Make("Bar", {400, 40});
  std::vector<engine::Ref<Image>> images = {FilledImage("A", 100, go->transform()),
                                            FilledImage("B", 100, go->transform()),
                                            FilledImage("C", 200, go->transform())};
  auto* bar = go->AddComponent<MultiStepProgressBar>();
  bar->set_targetImages(images);
  bar->set_precents({0.25f, 0.25f, 0.5f});
  struct Case {
    float progress;
    std::vector<float> fills;
    float stored;
  };
  // 0.6 uses up the first two shares (0.25 + 0.25) and leaves 0.1 of the last 0.5, so C stands at
  // 0.2. 0.3 fills A and leaves 0.05 of B's 0.25, again 0.2. 1.5 is stored as 1. All cases run on
  // one bar, so 0.3 after 1.5 also checks that full segments empty again.
  const Case cases[] = {
      {0.6f, {1, 1, 0.2f}, 0.6f}, {0, {0, 0, 0}, 0},          {1, {1, 1, 1}, 1},
      {1.5f, {1, 1, 1}, 1},       {0.3f, {1, 0.2f, 0}, 0.3f},
  };
  for (const Case& c : cases) {
    bar->set_progress(c.progress);
    EXPECT_FLOAT_EQ(bar->progress(), c.stored);
    const std::vector<float> fills = Fills(*bar);
    // Stops here on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(fills.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(fills[i], c.fills[i], 1e-5) << c.progress << " segment " << i;
  }
}

TEST_F(SmallWidgetTest, AnAutoBuiltBarTakesItsSharesFromTheWidths) {
  GameObject* go = Make("Bar", {400, 40});
  std::vector<engine::Ref<Image>> images = {FilledImage("A", 100, go->transform()),
                                            FilledImage("B", 300, go->transform())};
  // An active object would wake the bar inside AddComponent, before the flag and the images are
  // set.
  go->SetActive(false);
  auto* bar = go->AddComponent<MultiStepProgressBar>();
  bar->m_AutoBiild = true;
  bar->set_targetImages(images);
  go->SetActive(true);  // wakes
  // The widths 100 and 300 add up to 400, so the shares are 100 / 400 and 300 / 400; set_precents
  // is never called here.
  ASSERT_EQ(bar->precents().size(), 2u);
  EXPECT_FLOAT_EQ(bar->precents()[0], 0.25f);
  EXPECT_FLOAT_EQ(bar->precents()[1], 0.75f);
  bar->set_progress(0.5f);
  // Half of the progress uses up A's 0.25 and leaves 0.25 of B's 0.75, a third.
  EXPECT_NEAR(Fills(*bar)[1], 1.0f / 3, 1e-5);
}

TEST_F(SmallWidgetTest, AProgressMarkerMovesBetweenItsEndsAndBeyond) {
  auto* setter = Make("Track", {10, 10})->AddComponent<ProgressPositionSetter>();
  setter->set_progress(0.5f);  // no target yet: only stored
  EXPECT_FLOAT_EQ(setter->progress(), 0.5f);
  GameObject* marker = Make("Marker", {10, 10});
  setter->m_Target = marker->transform();
  setter->m_StartLocalPosition = {-100, 0, 0};
  setter->m_EndLocalPosition = {100, 50, 0};
  // x covers 200 from -100, so a quarter gives -100 + 50 = -50; y gives 0.25 * 50 = 12.5.
  setter->set_progress(0.25f);
  EXPECT_EQ(marker->transform()->localPosition(), Vector3(-50, 12.5f, 0));
  // Unlike the step bar, the marker does not stop at 1: x is -100 + 1.5 * 200 = 200 and y is 1.5 *
  // 50 = 75.
  setter->set_progress(1.5f);
  EXPECT_EQ(marker->transform()->localPosition(), Vector3(200, 75, 0));
}

TEST_F(SmallWidgetTest, TheFlowGuideOpensFromItsButtonAndFliesBackIntoIt) {
  GameObject* screen = Make("Screen", {1080, 1920});
  GameObject* open = Make("Open", {120, 120}, screen->transform());
  // Away from the panel, which keeps its default place, so the position check at the end passes
  // only if the panel has moved.
  open->rectTransform()->set_anchoredPosition({400, 800});
  GameObject* guide = Make("Guide", {1080, 1920}, screen->transform());
  auto* mask = guide->AddComponent<engine::CanvasGroup>();
  GameObject* panel = Make("Panel", {800, 600}, guide->transform());
  auto* anim = panel->AddComponent<engine::Animation>();
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "float";
  clip->length = 2;
  anim->set_clip(clip);
  // With automatic play off, a playing clip later on shows that opening the guide started it.
  anim->playAutomatically = false;
  GameObject* close = Make("Close", {120, 120}, panel->transform());
  guide->SetActive(false);

  // The component sits on a host beside the guide, so it can wake while the guide is still off.
  // The host itself stays off until both buttons and the panel are assigned.
  GameObject* host = Make("Host", {10, 10}, screen->transform());
  host->SetActive(false);
  auto* flow = host->AddComponent<FlowGuide>();
  flow->guide = guide;
  flow->guideTrs = panel->transform();
  flow->guideMask = mask;
  flow->guideAnim = anim;
  flow->guideBtn = open->AddComponent<engine::Button>();
  flow->closeBtn = close->AddComponent<engine::Button>();
  host->SetActive(true);
  int closed = 0, alsoClosed = 0;
  flow->AddGuideCloseListener([&] { ++closed; });
  flow->AddGuideCloseListener([&] { ++alsoClosed; });

  flow->guideBtn->onClick().Invoke();
  // The click switches the guide on at once, but the panel starts from zero size and zero alpha;
  // the frames that follow bring it in.
  EXPECT_TRUE(guide->activeSelf());
  EXPECT_EQ(panel->transform()->localScale(), Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(mask->alpha(), 0);
  // 0.4 s, by which the opening is over and the clip is running.
  Frames(20, 0.02);
  EXPECT_FLOAT_EQ(mask->alpha(), 1);
  EXPECT_EQ(panel->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(anim->isPlaying());

  flow->closeBtn->onClick().Invoke();
  EXPECT_FALSE(anim->isPlaying());
  // Closing takes time too: 0.1 s after the click the guide must still be on, and by 0.4 s it is
  // off and both listeners have been called once.
  Frames(5, 0.02);
  EXPECT_TRUE(guide->activeSelf());
  Frames(15, 0.02);
  EXPECT_FALSE(guide->activeSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(alsoClosed, 1);
  // The flight ends at a tenth of the size rather than at zero.
  EXPECT_NEAR(panel->transform()->localScale().x, 0.1f, 1e-5);
  // World positions, because the panel and the button have different parents and their local
  // positions cannot be compared.
  const Vector3 at = panel->transform()->position(), button = open->transform()->position();
  EXPECT_NEAR(at.x, button.x, 1e-3);
  EXPECT_NEAR(at.y, button.y, 1e-3);
}

TEST_F(SmallWidgetTest, ASpinPrizeShowsAsAPackASinglePrizeOrSeveralCounts) {
  GameObject* root = Make("Spin", {10, 10});
  auto* spin = root->AddComponent<SpinReward>();
  auto object = [&](const char* name) { return Make(name, {10, 10}, root->transform()); };
  auto text = [&](GameObject* parent) {
    return MakeText("Count", {10, 10}, "", 30, parent->transform());
  };
  spin->coins = object("Coins");
  spin->tips = object("Tips");
  spin->search = object("Search");
  spin->shuffle = object("Shuffle");
  spin->pack = object("Pack");
  spin->single = object("Single");
  spin->coinsText = text(spin->coins.get());
  spin->tipsText = text(spin->tips.get());
  spin->searchText = text(spin->search.get());
  spin->shuffleText = text(spin->shuffle.get());
  spin->singleText = text(spin->single.get());
  spin->singleImage = spin->single->AddComponent<Image>();
  spin->coinsSprite = engine::Sprite::FromTexture(SolidTexture(4, 4, {255, 200, 0, 255}));
  spin->tipsSprite = engine::Sprite::FromTexture(SolidTexture(4, 4, {0, 200, 0, 255}));
  // Lists the visible objects in a fixed order, so one comparison proves both what is on and that
  // the rest is off.
  auto shown = [&] {
    std::vector<std::string> names;
    for (const auto* o :
         {&spin->coins, &spin->tips, &spin->search, &spin->shuffle, &spin->pack, &spin->single})
      if ((*o)->activeSelf()) names.push_back((*o)->name());
    return names;
  };

  // One kind of prize goes to the single view, which borrows that kind's sprite and shows the
  // count with a plus sign.
  spin->SetSpin(SpinItem{.coins = 50});
  EXPECT_EQ(shown(), std::vector<std::string>{"Single"});
  EXPECT_EQ(spin->singleText->text(), "+50");
  EXPECT_EQ(spin->singleImage->sprite(), spin->coinsSprite);

  // A second kind switches to one object per kind, and the single view from the call before has to
  // go off.
  spin->SetSpin(SpinItem{.coins = 50, .tips = 1});
  EXPECT_EQ(shown(), (std::vector<std::string>{"Coins", "Tips"}));
  EXPECT_EQ(spin->coinsText->text(), "+50");
  EXPECT_EQ(spin->tipsText->text(), "+1");

  // A pack wins over the coins that come with it.
  spin->SetSpin(SpinItem{.pack = 1, .coins = 50});
  EXPECT_EQ(shown(), std::vector<std::string>{"Pack"});
  // Called without an item, it leaves the last view standing.
  spin->SetSpin();
  EXPECT_EQ(shown(), std::vector<std::string>{"Pack"});
  // A negative count is still a second kind: -1 tips beside 5 coins is enough to make the prize
  // not single.
  EXPECT_FALSE(SpinReward::IsSingle(SpinItem{.coins = 5, .tips = -1}));
}

TEST_F(SmallWidgetTest, ARaycastAreaDrawsNothingAndStillCatchesTaps) {
  // The tap travels from the queued input through the event system and this raycaster to the
  // button, so both must exist before the first frame.
  canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* area = Make("Area", {300, 300});
  auto* graphic = area->AddComponent<RaycastArea>();
  auto* button = area->AddComponent<engine::Button>();
  button->set_targetGraphic(graphic);
  int taps = 0;
  button->onClick().AddListener([&] { ++taps; });
  Frame();
  // No vertices, so nothing is drawn, yet the tap below must still land on this graphic.
  EXPECT_EQ(graphic->mesh().currentVertCount(), 0);
  EXPECT_EQ(area->layer(), RaycastArea::kLayer);
  // The press and the release each get a frame of their own at the same point, which makes one
  // click.
  engine::Input::QueuePointerDown({540, 960});
  Frame();
  engine::Input::QueuePointerUp({540, 960});
  Frame();
  EXPECT_EQ(taps, 1);
}

TEST_F(SmallWidgetTest, TheWipeSwitchWritesItsRadiusAndTweensItBothWays) {
  GameObject* go = Make("Picture", {300, 300});
  auto* image = go->AddComponent<engine::RawImage>();
  // Off while the material is assigned, because waking hands it to the image.
  go->SetActive(false);
  auto* wipe = go->AddComponent<SwitchAnimShaderEffect>();
  wipe->m_Material = std::make_shared<engine::Material>();
  wipe->m_FadeInDuration = 0.5f;
  go->SetActive(true);
  EXPECT_EQ(wipe->m_Image.get(), image);
  EXPECT_EQ(image->material(), wipe->m_Material);
  // The radius is left alone by this test, so this is its starting value, not the fade duration
  // set above.
  EXPECT_FLOAT_EQ(wipe->m_Material->GetFloat("_Radium"), 0.5f);

  int done = 0;
  wipe->FadeIn([&] { ++done; });
  // The fade jumps to its start value within the call, before any frame has passed.
  EXPECT_FLOAT_EQ(wipe->m_Radium, 0.46f);
  // 0.6 s, past the 0.5 s set above; the field and the material must both end on -0.1.
  Frames(30, 0.02);
  EXPECT_FLOAT_EQ(wipe->m_Radium, -0.1f);
  EXPECT_FLOAT_EQ(wipe->m_Material->GetFloat("_Radium"), -0.1f);
  EXPECT_EQ(done, 1);

  wipe->FadeOut([&] { ++done; });  // one second, InQuad
  Frames(25, 0.02);
  // 0.5 s is half of the way in time, and InQuad makes that 0.5 * 0.5 = 0.25 of the distance. From
  // -0.1 to 0.46 is 0.56, so the radius is -0.1 + 0.14 = 0.04.
  EXPECT_NEAR(wipe->m_Radium, -0.1f + 0.56f * 0.25f, 1e-4);
  Frames(30, 0.02);
  EXPECT_FLOAT_EQ(wipe->m_Radium, 0.46f);
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace presentationtest
