// The second page of the widget showcase (content/UI/Samples/WidgetShowcase2), driven the way a
// player sees it in the template viewer: a screen camera tagged as the main camera, the game's
// UI root, and the page under a screen canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "presentation/setup/PresentationSetup.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::Vector3;

class ShowcaseTest : public uitest::UIFixture {
 protected:
  // Types are registered before any template is loaded, as loading has to resolve their names. The
  // raycaster and the event system are there for Tap, which sends pointer input instead of calling
  // widgets directly. The frames at the end give the widgets time to start before a test looks at
  // them.
  ShowcaseTest() {
    TesselFramework::RegisterPresentationTypes();
    canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* camera = GameObject::Create("SceneCamera");
    camera->set_tag("MainCamera");
    camera->AddComponent<engine::Camera>()->MakeScreenCamera();
    Build("UI/UIRoot", nullptr);
    page = Build("UI/Samples/WidgetShowcase2", canvas->transform());
    Frames(3);
  }

  // Loads a template from the real content folder and instantiates it; a null parent puts it at
  // the top level. The checks are EXPECT because ASSERT cannot be used in a function that returns
  // a value, so a failed load is reported and gives null.
  GameObject* Build(const std::string& name, engine::Transform* parent) {
    engine::FileAssetSource content(WORDGAME_SOURCE_DIR "/content");
    std::string error;
    EXPECT_TRUE(content.AddPackedAtlases(&error)) << error;  // sprites by bare name
    auto t = content.LoadTemplate(name, &error);
    EXPECT_TRUE(t) << error;
    return t ? engine::Instantiate(*t, parent) : nullptr;
  }
  // Paths are relative to the page. Inactive objects are found too, which the tests need for the
  // closed Guide and the hidden spin parts. A wrong path is reported by name.
  GameObject* At(const char* path) const {
    engine::Transform* t = page->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  std::string TextAt(const char* path) const {
    auto* text = At(path)->GetComponent<engine::Text>();
    // The placeholder makes a missing Text component show up as a readable mismatch.
    return text ? text->text() : "(no text)";
  }
  // The texts of the active items under a list's content, in child order.
  std::vector<std::string> ShownTexts(const char* content) const {
    std::vector<std::string> out;
    for (const auto& child : At(content)->children()) {
      // Only the item's own flag counts, so items switched off under the content are left out of
      // the result.
      if (!child->activeSelf()) continue;
      if (auto* text = child->GetComponentInChildren<engine::Text>()) out.push_back(text->text());
    }
    return out;
  }
  // Press and release go to the same point, read once beforehand, with a frame after each so that
  // they are handled in separate frames.
  void Tap(const char* path) {
    const engine::Vector2 p = At(path)->transform()->position().xy();
    engine::Input::QueuePointerDown(p);
    Frame();
    engine::Input::QueuePointerUp(p);
    Frame();
  }

  GameObject* page = nullptr;
};

TEST_F(ShowcaseTest, TheListsShowTheirFirstRowsAndCells) {
  std::vector<std::string> rows = ShownTexts("Lists/Rows/Viewport/Content");
  // Stops the test before rows[4] is read from a shorter list; the cells below are guarded in the
  // same way.
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0], "Row 1");
  EXPECT_EQ(rows[4], "Row 5");
  EXPECT_LE(rows.size(), 8u);  // recycled: what fits in the view and a margin, not 1,000
  std::vector<std::string> cells = ShownTexts("Lists/Cells/Viewport/Content");
  ASSERT_GE(cells.size(), 12u);
  EXPECT_EQ(cells[0], "1");
  EXPECT_EQ(cells[11], "12");
  EXPECT_LE(cells.size(), 18u);
}

TEST_F(ShowcaseTest, TheSpinCellsShowAPackOnePrizeAndSeveral) {
  EXPECT_TRUE(At("Spins/Pack/Pack")->activeSelf());
  EXPECT_FALSE(At("Spins/Pack/Single")->activeSelf());
  EXPECT_TRUE(At("Spins/Single/Single")->activeSelf());
  EXPECT_EQ(TextAt("Spins/Single/Single/Count"), "+50");
  EXPECT_EQ(TextAt("Spins/Many/Many/Coins/Count"), "+100");
  EXPECT_EQ(TextAt("Spins/Many/Many/Tips/Count"), "+2");
  EXPECT_EQ(TextAt("Spins/Many/Many/Search/Count"), "+1");
  // The cell has a place for each prize, and one that is not won is switched off, not shown with a
  // zero.
  EXPECT_FALSE(At("Spins/Many/Many/Shuffle")->activeSelf());
}

TEST_F(ShowcaseTest, TheRewardsSitOnTwoArcs) {
  // Coin and star take the upper arc at 0.6; the other four the lower one at 0.5.
  const float centre = At("Rewards/Layout")->transform()->position().y;
  for (const char* upper : {"Rewards/Layout/Coin", "Rewards/Layout/Star"}) {
    engine::Transform* t = At(upper)->transform();
    // Two rewards sit at 100 and 80 degrees, whose sines are both 0.9848, so one height of about
    // 295 fits both.
    EXPECT_NEAR(t->position().y - centre, 300 * 0.9848f, 0.5f) << upper;
    EXPECT_FLOAT_EQ(t->localScale().x, 0.6f) << upper;
  }
  for (const char* lower : {"Rewards/Layout/Gems", "Rewards/Layout/Ruby", "Rewards/Layout/Tip",
                            "Rewards/Layout/Search"}) {
    engine::Transform* t = At(lower)->transform();
    // The four lower rewards do not share one height, so a band from 100 to 200 is checked.
    EXPECT_LT(t->position().y - centre, 200) << lower;
    EXPECT_GT(t->position().y - centre, 100) << lower;
    EXPECT_FLOAT_EQ(t->localScale().x, 0.5f) << lower;
  }
}

TEST_F(ShowcaseTest, ThePinStaysOverTheCirclingPlanet) {
  for (int i = 0; i < 3; ++i) {
    // The planet moves on between the samples, so a pin placed only once would fail.
    Frames(20);
    const Vector3 planet = At("Corner/Orbit/Planet")->transform()->position();
    const Vector3 pin = At("Corner/Pin")->transform()->position();
    EXPECT_NEAR(pin.x, planet.x, 0.5f);
    EXPECT_NEAR(pin.y, planet.y + 50, 0.5f);
  }
}

TEST_F(ShowcaseTest, TheGuideOpensFromItsButtonAndFliesBackWhenClosed) {
  GameObject* guide = At("Guide");
  EXPECT_FALSE(guide->activeSelf());
  Tap("Corner/GuideBtn");
  Frames(30);  // the 0.3 s fade
  EXPECT_TRUE(guide->activeSelf());
  // Full scale shows that the opening has ended, so Tap reads the close button's final position.
  EXPECT_FLOAT_EQ(At("Guide/Panel")->transform()->localScale().x, 1);
  Tap("Guide/Panel/Close");
  // The guide is switched off only once its closing animation is over, so frames must pass before
  // the check.
  Frames(30);
  EXPECT_FALSE(guide->activeSelf());
}

}  // namespace
}  // namespace presentationtest
