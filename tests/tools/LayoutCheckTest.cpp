#include "tools/layoutcheck/LayoutCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UIFixture.h"

namespace layoutchecktest {
namespace {

using namespace engine;

class LayoutCheck : public uitest::UIFixture {
 public:
  // The cases of a table build their screens through these.
  using uitest::UIFixture::Make;
  using uitest::UIFixture::MakeText;

  // A green button of LOOK's primary size at (x, y) from the screen's centre, its label on the
  // face above the pressed edge.
  GameObject* MakeButton(const char* name, Vector2 at, const std::string& label = "OK",
                         Vector2 size = {560, 150}) {
    GameObject* go = Make(name, size);
    go->rectTransform()->set_anchoredPosition(at);
    auto* image = go->AddComponent<Image>();
    image->set_sprite(Sprite::FromTexture(SolidTexture(8, 8, {63, 163, 77, 255})));
    go->AddComponent<Button>()->set_targetGraphic(image);
    if (!label.empty()) {
      Text* text = MakeText("Label", {0, 0}, label, 52, go->transform());
      RectTransform* r = text->rectTransform();
      r->set_anchorMin({0, 0});
      r->set_anchorMax({1, 1});
      r->set_offsetMin({0, 8});
      r->set_offsetMax({0, 0});
      text->set_alignment(TextAnchor::MiddleCenter);
      text->set_horizontalOverflow(HorizontalWrapMode::Overflow);
    }
    return go;
  }

 protected:
  std::vector<std::string> Kinds(const layoutcheck::Rules& rules = {}) {
    Frame();
    Canvas::ForceUpdateCanvases();
    std::vector<std::string> kinds;
    for (const layoutcheck::Fault& f : layoutcheck::CheckTree(*canvas->gameObject(), rules))
      kinds.push_back(f.kind + " " + f.path);
    return kinds;
  }
};

TEST_F(LayoutCheck, ALaidOutDialogPasses) {
  MakeButton("okBtn", {0, -300});
  MakeButton("closeBtn", {0, -100}, "Close");
  Text* title = MakeText("title", {800, 80}, "Settings", 56);
  title->set_alignment(TextAnchor::MiddleCenter);
  EXPECT_EQ(Kinds(), std::vector<std::string>{});
}

// Each fault a player would see, on a screen of its own, named by its kind and object.
TEST_F(LayoutCheck, EachFaultIsNamedByItsKindAndObject) {
  struct Case {
    const char* name;
    std::function<void(LayoutCheck&)> build;
    std::string expected;
  };
  const Case cases[] = {
      {"a label that runs past its button",
       [](LayoutCheck& t) {
         t.MakeButton("hintBtn", {0, 0}, "ПІДКАЗКА ПІДКАЗКА", {200, 120});
       },
       "text hintBtn/Label"},
      {"a wrapped body cut at the bottom",
       [](LayoutCheck& t) {
         t.MakeText("desc", {300, 60}, "a body of text that needs three lines or more here", 40);
       },
       "text desc"},
      {"a label off its button's centre",
       [](LayoutCheck& t) {
         GameObject* b = t.MakeButton("okBtn", {0, 0});
         b->transform()->Find("Label")->gameObject()->rectTransform()->set_offsetMin({60, 8});
       },
       "label okBtn/Label"},
      {"two buttons overlapping",
       [](LayoutCheck& t) {
         t.MakeButton("claimBtn", {0, 0}, "", {560, 150});
         t.MakeButton("x2Btn", {200, 60}, "", {300, 150});
       },
       "overlap claimBtn"},
      {"an image without a sprite",
       [](LayoutCheck& t) {
         t.Make("icon", {96, 96})->AddComponent<Image>();
       },
       "sprite icon"},
      {"a missing key's text",
       [](LayoutCheck& t) {
         t.MakeText("name", {400, 80}, "no_title");
       },
       "raw name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = canvas->transform()->childCount() - 1; i >= 0; --i)
      Destroy(canvas->transform()->GetChild(i)->gameObject());
    Frame();
    c.build(*this);
    EXPECT_EQ(Kinds(), std::vector<std::string>{c.expected});
  }
}

// A key shown as the text itself is a fault in every language where the key is not the text;
// what a canvas group hides, or what lies off the screen, is not on screen at all.
TEST_F(LayoutCheck, OnlyWhatShowsCounts) {
  MakeText("lan", {400, 80}, "lan_name_uk");
  layoutcheck::Rules rules;
  rules.texts = {{"lan_name_uk", "Українська"}, {"ok", "OK"}};
  EXPECT_EQ(Kinds(rules), std::vector<std::string>{"raw lan"});

  Destroy(canvas->transform()->GetChild(0)->gameObject());
  GameObject* hidden = Make("hidden", {400, 400});
  hidden->AddComponent<CanvasGroup>()->set_alpha(0);
  Make("icon", {96, 96}, hidden->transform())->AddComponent<Image>();
  GameObject* parked = Make("parked", {96, 96});
  parked->rectTransform()->set_anchoredPosition({-3000, 0});
  parked->AddComponent<Image>();
  EXPECT_EQ(Kinds(rules), std::vector<std::string>{});
}

}  // namespace
}  // namespace layoutchecktest
