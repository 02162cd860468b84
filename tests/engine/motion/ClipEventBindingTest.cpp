// Clip events bound in a template call a named method of another object of the same file.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/Instantiate.h"
#include "engine/motion/Animation.h"
#include "engine/ui/ComponentRegistry.h"
#include "tests/engine/ui/TemplateFixture.h"

namespace uitest {
namespace {

// Plays a clip whose event at 0.5 s is bound to a method of a sibling object, and counts the
// calls. The fixture registers the counting component and writes the clip file before the test
// parses a template that names them both. A second template binds an unknown method and must fail
// in the parse, before any object exists.
class Stars : public Cloneable<Stars, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "Stars";
  int shown = 0;
  void Show() { ++shown; }
};

class ClipEventBinding : public TemplateFiles {
 protected:
  ClipEventBinding() {
    // The registry is shared by the whole process while gtest builds a new fixture for each test,
    // so the registration is guarded to run once.
    static std::once_flag once;
    std::call_once(
        once, [] { ComponentRegistry::Instance().Register<Stars>().Method("Show", &Stars::Show); });
    Write("Clips/win.clip.json", R"({"name": "win", "wrap": "Once", "length": 1,
        "curves": [{"path": "", "property": "alpha", "keys": [[0, 0], [1, 1]]}],
        "events": [{"time": 0.5, "function": "ShowStars"}]})");
  }
};

TEST_F(ClipEventBinding, AClipEventCallsTheBoundMethodOnce) {
  std::string error;
  auto t = Parse(R"({"root": {"name": "Win", "rect": {}, "children": [
      {"name": "Banner", "rect": {}, "components": [
        {"component": "Image"},
        {"component": "Animation", "clip": "Clips/win", "playAutomatically": true,
         "on": {"ShowStars": {"target": "Stars", "method": "Show"}}}]},
      {"name": "Stars", "rect": {}, "components": [{"component": "Stars"}]}]}})",
                 &error);
  ASSERT_TRUE(t) << error;
  GameObject* win = Instantiate(*t, canvas->transform());
  auto* stars = win->transform()->Find("Stars")->gameObject()->GetComponent<Stars>();
  // Four frames of 0.1 s stop at about 0.4 s, short of the event; the next four reach about 0.8 s
  // and pass it.
  Frames(4, 0.1);
  EXPECT_EQ(stars->shown, 0);
  Frames(4, 0.1);
  EXPECT_EQ(stars->shown, 1);
  // One more second runs beyond the clip's length of 1, where wrap "Once" must not bring the event
  // round again.
  Frames(10, 0.1);
  EXPECT_EQ(stars->shown, 1);

  EXPECT_FALSE(Parse(R"({"root": {"name": "Win", "rect": {}, "components": [
      {"component": "Animation", "on": {"ShowStars": {"target": "", "method": "Show"}}}]}})",
                     &error));
  EXPECT_NE(error.find("test.template.json: Win: component Animation: \"on\": \"ShowStars\": "
                       "unknown method \"Show\""),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace uitest
