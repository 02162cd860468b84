// Persistent event bindings of templates: widget events call named methods of components in the
// same file, die with their source, skip a destroyed target, and every fault is a load error
// naming the file and the path.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/TemplateFixture.h"

namespace uitest {
namespace {

// A panel class of the game, with the methods its template binds.
class BoundPanel : public Cloneable<BoundPanel, UIBehaviour> {
 public:
  // Has to equal the "component" entry in the templates, as the registration below passes no other
  // name.
  static constexpr std::string_view kComponentName = "BoundPanel";
  // Calls in the order they came. Each panel has its own list, which is how the test tells two
  // builds apart.
  std::vector<std::string> calls;
  void OnClose() { calls.push_back("close"); }
  void OnSound(bool on) { calls.push_back(on ? "sound on" : "sound off"); }
  // The cast drops the fraction, so 7.0 is logged as "volume 7" and not as "volume 7.000000".
  void OnVolume(float v) { calls.push_back("volume " + std::to_string(static_cast<int>(v))); }
  // The position is ignored, but the parameter has to be there to match what the scroll event
  // passes.
  void OnScroll(Vector2) { calls.push_back("scroll"); }
};

// The registry is shared by the whole run while the fixture is built once per test, so the once
// flag keeps the second test from registering the class again. The strings are what a template
// writes under "method".
void RegisterBoundPanel() {
  static std::once_flag once;
  std::call_once(once, [] {
    ComponentRegistry::Instance()
        .Register<BoundPanel>()
        .Method("OnClose", &BoundPanel::OnClose)
        .Method("OnSound", &BoundPanel::OnSound)
        .Method("OnVolume", &BoundPanel::OnVolume)
        .Method("OnScroll", &BoundPanel::OnScroll);
  });
}

class Bindings : public TemplateFiles {
 protected:
  Bindings() {
    // Has to come before a test parses, because the loader looks component and method names up in
    // the registry.
    RegisterBoundPanel();
    // This widget brings its own Button without bindings; kPanel includes it and adds one to that
    // button.
    Write("UI/Widgets/Close.template.json", R"({"root": {"name": "Close", "rect": {},
        "components": [{"component": "Image"}, {"component": "Button"}]}})");
  }
};

// An empty target means the root of the file, where BoundPanel sits. A binding may be a single
// object or a list of them; Ok lists the same method twice to show that both entries are called.
constexpr const char* kPanel = R"({"root": {"name": "Panel", "rect": {},
  "components": [{"component": "BoundPanel"}],
  "children": [
    {"name": "Ok", "rect": {}, "components": [{"component": "Image"},
      {"component": "Button", "on": {"click": [{"target": "", "method": "OnClose"},
                                               {"target": "", "method": "OnClose"}]}}]},
    {"name": "Sound", "rect": {}, "components": [
      {"component": "Toggle", "on": {"valueChanged": {"target": "", "method": "OnSound"}}}]},
    {"name": "Volume", "rect": {}, "components": [
      {"component": "Slider", "maxValue": 10,
       "on": {"valueChanged": {"target": "", "method": "OnVolume"}}}]},
    {"name": "List", "rect": {}, "components": [
      {"component": "ScrollRect", "on": {"valueChanged": {"target": "", "method": "OnScroll"}}}]},
    {"template": "UI/Widgets/Close", "components": [
      {"component": "Button", "on": {"click": {"target": "", "method": "OnClose"}}}]}
  ]}})";

TEST_F(Bindings, WidgetEventsCallTheNamedMethods) {
  std::string error;
  auto t = Parse(kPanel, &error);
  ASSERT_TRUE(t) << error;
  GameObject* panel = Instantiate(*t, canvas->transform());
  auto* bound = panel->GetComponent<BoundPanel>();
  auto find = [panel](const char* path) { return panel->transform()->Find(path)->gameObject(); };

  // One click adds two entries, one for each binding in the list.
  find("Ok")->GetComponent<Button>()->onClick().Invoke();
  auto* sound = find("Sound")->GetComponent<Toggle>();
  // The value is flipped instead of set to a fixed one, so it is sure to change whatever the
  // toggle starts with. The expected text below reads the state after the flip.
  sound->set_isOn(!sound->isOn());
  // Lies inside the template's range, whose maxValue is 10, so the method receives 7 as it is.
  find("Volume")->GetComponent<Slider>()->set_value(7);
  // The event is raised directly, which tests the binding without a drag or any list content.
  find("List")->GetComponent<ScrollRect>()->onValueChanged().Invoke({0, 1});
  // A binding added on an included widget (its button type is changed, not added twice).
  ASSERT_EQ(find("Close")->GetComponents<Button>().size(), 1u);
  // The method belongs to the including panel, so the call crosses from the widget's file into the
  // one that uses it.
  find("Close")->GetComponent<Button>()->onClick().Invoke();
  EXPECT_EQ(bound->calls,
            (std::vector<std::string>{"close", "close", sound->isOn() ? "sound on" : "sound off",
                                      "volume 7", "scroll", "close"}));

  // A second build binds to its own panel.
  GameObject* other = Instantiate(*t, canvas->transform());
  // Ok's two bindings give the second panel 2 calls, while the first stays at 2 + 1 + 1 + 1 + 1 =
  // 6.
  other->transform()->Find("Ok")->gameObject()->GetComponent<Button>()->onClick().Invoke();
  EXPECT_EQ(bound->calls.size(), 6u);
  EXPECT_EQ(other->GetComponent<BoundPanel>()->calls.size(), 2u);
}

// The list of calls goes away with the component, so there is nothing left to compare: the test
// passes when Invoke returns normally.
TEST_F(Bindings, ADestroyedTargetIsNotCalled) {
  auto t = Parse(kPanel);
  ASSERT_TRUE(t);
  GameObject* panel = Instantiate(*t, canvas->transform());
  // Taken before the component is destroyed; the panel object and its children stay, so the button
  // can still be clicked.
  Ref<Button> ok(panel->transform()->Find("Ok")->gameObject()->GetComponent<Button>());
  // The button outlives the panel's component that its click calls.
  DestroyImmediate(panel->GetComponent<BoundPanel>());
  ok->onClick().Invoke();
  SUCCEED();
}

TEST_F(Bindings, LoadErrorsNameTheFileAndThePath) {
  // The first text goes between the braces of the button's "on" object. The second is a part of
  // the error, so it may stop early, as "a binding is" does.
  struct Case {
    const char* on;
    const char* expected;
  };
  // The x in the raw string delimiters is needed: messages with "(root)" contain a bracket
  // followed by a quote, which would end a plain raw string.
  const Case cases[] = {
      {R"("click": {"target": "", "method": "OnClse"})",
       R"x(test.template.json: Panel/Ok: component Button: "on": "click": unknown method "OnClse": no component at "(root)" has it (components: BoundPanel))x"},
      {R"("click": {"target": "Nowhere", "method": "OnClose"})",
       R"x(test.template.json: Panel/Ok: component Button: "on": "click": no object at "Nowhere")x"},
      {R"("click": {"target": "", "method": "OnVolume"})",
       R"x(test.template.json: Panel/Ok: component Button: "on": "click": method "OnVolume" of BoundPanel at "(root)" takes float, but the event gives nothing)x"},
      {R"("clik": {"target": "", "method": "OnClose"})",
       R"x(test.template.json: Panel/Ok: component Button: "on": no event "clik" (events of Button: click))x"},
      {R"("click": {"target": "", "method": "OnClose", "delay": 1})",
       R"x(test.template.json: Panel/Ok: component Button: "on": "click": unknown binding entry "delay")x"},
      {R"("click": "OnClose")",
       R"x(test.template.json: Panel/Ok: component Button: "on": "click": a binding is)x"},
  };
  // The checks are EXPECTs, so one wrong message does not hide the cases after it.
  for (const Case& c : cases) {
    std::string error;
    // Everything around c.on is valid. The tail closes, in order, "on", the button, its component
    // list, Ok, the children, the root and the file.
    auto t = Parse(std::string(R"({"root": {"name": "Panel", "rect": {},
        "components": [{"component": "BoundPanel"}],
        "children": [{"name": "Ok", "rect": {}, "components": [
          {"component": "Button", "on": {)") +
                       c.on + "}}]}]}}",
                   &error);
    EXPECT_FALSE(t) << c.on;
    EXPECT_NE(error.find(c.expected), std::string::npos)
        << c.on << "\n  got:      " << error << "\n  expected: " << c.expected;
  }
}

}  // namespace
}  // namespace uitest
