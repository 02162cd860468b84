// Overrides inside included templates: one shared widget used with its own text, picture,
// colour, flags and extra children, through nested includes; and load errors that name the file
// and the path.
#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/TemplateFixture.h"

namespace uitest {
namespace {

// Each test starts with a button widget and a row that includes it, written to a fresh folder. The
// tests parse a panel that uses them and look at the built objects or at the error.
class Overrides : public TemplateFiles {
 protected:
  Overrides() {
    WritePng("Sprites/coin.png", 8, 4);
    WritePng("Sprites/gem.png", 6, 6);
    // The values here are the ones a test expects where nothing is overridden: a green picture,
    // the label "Button" and an active icon. The empty ref makes the button's graphic the Image on
    // the widget's own root.
    Write("UI/Widgets/Button.template.json", R"({"root": {
        "name": "Button", "rect": {"sizeDelta": [200, 80]},
        "components": [{"component": "Image", "color": "#00ff00"},
                       {"component": "Button", "targetGraphic": {"ref": ""}}],
        "children": [
          {"name": "Label", "rect": {}, "components": [{"component": "Text", "text": "Button"}]},
          {"name": "Icon", "rect": {"sizeDelta": [32, 32]},
           "components": [{"component": "Image", "sprite": "Sprites/coin"}]}]}})");
    // A row that includes the button: overrides reach through two files.
    Write("UI/Widgets/Row.template.json", R"({"root": {"name": "Row", "rect": {}, "children": [
        {"template": "UI/Widgets/Button", "name": "Btn",
         "overrides": {"Label": {"components": [{"component": "Text", "text": "Row"}]}}}]}})");
  }

  static Transform* At(GameObject* go, const char* path) { return go->transform()->Find(path); }
  // Gives null both when the path is missing and when the object there has no T, so one
  // EXPECT_TRUE covers both.
  template <class T>
  static T* Get(GameObject* go, const char* path) {
    Transform* t = At(go, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
};

// Includes the same button twice directly and once through the row, to show that overrides change
// one use and leave the others alone.
TEST_F(Overrides, ChangeAnyFieldOfTheIncludedTreeAndAddChildren) {
  std::string error;
  // Two kinds of path meet here. Override keys start at the included root, as in "Icon", while
  // refs start at the root of this file, as in "+closeBtn/Icon/Shine". The row has no name entry,
  // so it keeps "Row" from its own file.
  auto t = Parse(R"({"root": {"name": "Panel", "rect": {}, "children": [
      {"template": "UI/Widgets/Button", "name": "+okBtn",
       "components": [{"component": "Image", "color": "#ff0000"}],
       "overrides": {
         "Label": {"components": [{"component": "Text", "text": "OK", "fontSize": 50}]},
         "Icon": {"active": false, "rect": {"sizeDelta": [40, 20]},
                  "components": [{"component": "Image", "sprite": "Sprites/gem"}],
                  "children": [{"name": "Glow", "rect": {},
                                "components": [{"component": "Image"}]}]}}},
      {"template": "UI/Widgets/Button", "name": "+closeBtn",
       "components": [{"component": "Button", "targetGraphic": {"ref": "+closeBtn/Icon/Shine"}}],
       "overrides": {"Icon": {"children": [
         {"name": "Shine", "rect": {}, "components": [{"component": "Image"}]}]}}},
      {"template": "UI/Widgets/Row", "overrides": {
         "Btn/Label": {"components": [{"component": "Text", "text": "Deep"}]},
         "Btn": {"rect": {"anchoredPosition": [5, 6]}}}}]}})",
                 &error);
  ASSERT_TRUE(t) << error;
  GameObject* panel = Instantiate(*t, canvas->transform());

  GameObject* ok = At(panel, "+okBtn")->gameObject();
  // A type the included root has is changed, not added twice.
  EXPECT_EQ(ok->GetComponents<Image>().size(), 1u);
  EXPECT_EQ(ok->GetComponent<Image>()->color(), Color(1, 0, 0, 1));
  // The widget's empty ref still means the widget's root after the include, not the panel that
  // holds it.
  EXPECT_EQ(ok->GetComponent<Button>()->targetGraphic(), ok->GetComponent<Image>());
  EXPECT_EQ(Get<Text>(ok, "Label")->text(), "OK");
  EXPECT_EQ(Get<Text>(ok, "Label")->fontSize(), 50);
  EXPECT_FALSE(At(ok, "Icon")->gameObject()->activeSelf());
  // Overriding the sprite changed the icon's Image in place instead of adding another.
  EXPECT_EQ(At(ok, "Icon")->gameObject()->GetComponents<Image>().size(), 1u);
  // A sprite loaded from a single picture is named after the file, without folder or ending.
  EXPECT_EQ(Get<Image>(ok, "Icon")->sprite()->name(), "gem");
  // Find gives a plain Transform. The cast holds because the icon has a "rect" and so is placed by
  // a RectTransform.
  EXPECT_EQ(static_cast<RectTransform*>(At(ok, "Icon"))->sizeDelta(), Vector2(40, 20));
  EXPECT_TRUE(Get<Image>(ok, "Icon/Glow"));

  // The second use keeps the widget's own values, and refers to a child its override added.
  GameObject* close = At(panel, "+closeBtn")->gameObject();
  // Would read "OK" if the first use had written its override into the shared widget.
  EXPECT_EQ(Get<Text>(close, "Label")->text(), "Button");
  EXPECT_EQ(close->GetComponent<Image>()->color(), Color(0, 1, 0, 1));
  EXPECT_TRUE(At(close, "Icon")->gameObject()->activeSelf());
  // Shine exists only through the override, so the ref can be resolved only once the added
  // children are in the tree.
  EXPECT_EQ(close->GetComponent<Button>()->targetGraphic(), Get<Image>(close, "Icon/Shine"));

  // The included root's own flag, at the top of a build as well.
  auto hidden =
      Parse(R"({"template": "UI/Widgets/Button", "overrides": {"": {"active": false}}})", &error);
  // Here the include is the top of the file, with no "root" around it. The empty key stands for
  // the included root itself.
  ASSERT_TRUE(hidden) << error;
  EXPECT_FALSE(Instantiate(*hidden, canvas->transform())->activeSelf());

  // Through two files: the outer file's override wins over the row's own.
  EXPECT_EQ(Get<Text>(panel, "Row/Btn/Label")->text(), "Deep");
  // "Btn" and "Btn/Label" are overridden separately, and the entry for the parent does not undo
  // the one for its child, although it comes later.
  EXPECT_EQ(static_cast<RectTransform*>(At(panel, "Row/Btn"))->anchoredPosition(), Vector2(5, 6));
}

TEST_F(Overrides, LoadErrorsNameTheFileAndThePath) {
  // The first text goes between the braces of "overrides"; the second is a part of the error, so
  // it can leave out the wording that follows.
  struct Case {
    const char* overrides;
    const char* expected;
  };
  // Each message leads to the overridden object, such as Panel/+okBtn/Icon, and not just to the
  // include. The cases go from a path the widget lacks, through values of the wrong kind, to
  // entries an override may not hold, such as "name", and a ref that leads nowhere.
  const Case cases[] = {
      {R"("Lable": {"active": false})",
       R"(test.template.json: Panel/+okBtn/Lable: overrides: template "UI/Widgets/Button" has no object at "Lable")"},
      {R"("Label": {"components": [{"component": "Text", "text": 5}]})",
       R"(test.template.json: Panel/+okBtn/Label: component Text: field "text": expected)"},
      {R"("Icon": {"components": [{"component": "Image", "sprite": "Sprites/none"}]})",
       R"(test.template.json: Panel/+okBtn/Icon: component Image: field "sprite": )"},
      {R"("Icon": {"active": "no"})", R"(test.template.json: Panel/+okBtn/Icon: "active": )"},
      {R"("Icon": {"name": "Other"})",
       R"(test.template.json: Panel/+okBtn/Icon: unknown override entry "name")"},
      {R"("Icon": {"position": [1, 2, 3]})",
       R"(test.template.json: Panel/+okBtn/Icon: a UI object is placed by "rect")"},
      {R"("Label": {"components": [{"component": "Button", "targetGraphic": {"ref": "+okBtn/X"}}]})",
       R"(test.template.json: Panel/+okBtn/Label: component Button: field "targetGraphic": no object at "+okBtn/X")"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The include itself is valid, so a failure comes from the inserted text. The tail closes
    // "overrides", the include, the children, the root and the file.
    auto t = Parse(std::string(R"({"root": {"name": "Panel", "rect": {}, "children": [
        {"template": "UI/Widgets/Button", "name": "+okBtn", "overrides": {)") +
                       c.overrides + "}}]}}",
                   &error);
    EXPECT_FALSE(t) << c.overrides;
    EXPECT_NE(error.find(c.expected), std::string::npos)
        << c.overrides << "\n  got:      " << error << "\n  expected: " << c.expected;
  }
  std::string error;
  // Overrides need an included tree to act on, so an ordinary object that has them is refused
  // instead of having them ignored.
  EXPECT_FALSE(Parse(R"({"root": {"name": "Panel", "overrides": {"A": {}}}})", &error));
  EXPECT_NE(error.find("Panel: \"overrides\" belong to an object that includes a \"template\""),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace uitest
