// A panel's view through the manager: bound before the panel's first hook with its clicks wired,
// and a panel whose view does not match its template refused at open, with the place named.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "base/DebugLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/panels/PanelRegistry.h"
#include "tests/presentation/panels/PanelFixture.h"

namespace paneltest {
namespace {

// Both paths name nodes that Template() builds, so this panel opens. The public fields carry what
// the hook and the click handler saw back to the test.
class ViewPanel : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "ViewPanel";
  static constexpr UIInfoConfigAttribute kUIInfo{"ViewPanel", 0, 0};

  static void DescribeView(engine::ViewFields<ViewPanel>& v) {
    v.Include<AbstractPanel>();
    // The path is followed from the template's root by node names, and the plus sign is part of
    // the name. The click handler is chained to the binding, so OnUIInit does no wiring of its
    // own.
    v.Bind<&ViewPanel::okBtn>("bg/+okBtn").OnClick<&ViewPanel::OnOk>();
    v.Bind<&ViewPanel::icon>("bg/+icon");
  }

  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Image> icon;
  bool viewAtInit = false;
  int oks = 0;

 protected:
  void OnUIInit() override {
    AbstractPanel::OnUIInit();
    // Taken inside the hook, because fields checked only after opening could not tell whether they
    // were bound before or after it ran.
    viewAtInit = okBtn && icon;
  }

 private:
  void OnOk() { ++oks; }
};

// The same template, with the button's name mistyped in the view.
class MistypedPanel : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "MistypedPanel";
  static constexpr UIInfoConfigAttribute kUIInfo{"MistypedPanel", 0, 0};

  static void DescribeView(engine::ViewFields<MistypedPanel>& v) {
    v.Include<AbstractPanel>();
    // The template has "+okBtn", so the last step of this path fails, while the icon path below is
    // right. That lets the test show that a correct binding is not blamed.
    v.Bind<&MistypedPanel::okBtn>("bg/+okBtm");
    v.Bind<&MistypedPanel::icon>("bg/+icon");
  }

  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Image> icon;
  bool hooked = false;

 protected:
  void OnUIInit() override { hooked = true; }
};

// The component name goes in twice, as the root node's name and as the component beside the
// Canvas. It is pasted into the JSON without escaping, so it has to be a plain identifier.
std::string Template(const std::string& component) {
  return R"({"root": {"name": ")" + component + R"(", "rect": {},
      "components": [{"component": "Canvas"}, {"component": ")" +
         component + R"("}],
      "children": [{"name": "bg", "rect": {}, "children": [
        {"name": "+okBtn", "rect": {}, "components": [{"component": "Image"},
                                                     {"component": "Button"}]},
        {"name": "+icon", "rect": {}, "components": [{"component": "Image"}]}]}]}})";
}

class PanelViewTest : public PanelFixture {
 protected:
  PanelViewTest() {
    // gtest builds the fixture anew for each test, so the flag keeps the registrations to one per
    // run, while the template texts are set each time.
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterPanel<ViewPanel>();
      RegisterPanel<MistypedPanel>();
    });
    source->texts["UI/Panels/ViewPanel"] = Template("ViewPanel");
    source->texts["UI/Panels/MistypedPanel"] = Template("MistypedPanel");
  }
};

TEST_F(PanelViewTest, TheViewIsBoundBeforeTheFirstHookAndItsClicksAreWired) {
  auto* panel = dynamic_cast<ViewPanel*>(mgr().OpenPanel<ViewPanel>());
  ASSERT_NE(panel, nullptr);
  Frame();
  EXPECT_TRUE(panel->viewAtInit);
  // Fires the button's click event directly, without any input. A count of exactly 1 also rules
  // out a handler wired twice.
  panel->okBtn->onClick().Invoke();
  EXPECT_EQ(panel->oks, 1);
}

TEST_F(PanelViewTest, APanelWithAMistypedPathIsRefusedWithTheTemplateClassFieldAndPath) {
  base::ScopedLogCapture capture;
  // A refused panel must leave nothing on the stack, so its state before the open is compared with
  // the state after a frame.
  const std::vector<int32_t> before = Stack();
  EXPECT_EQ(mgr().OpenPanel<MistypedPanel>(), nullptr);
  Frame();
  EXPECT_EQ(Stack(), before);
  EXPECT_TRUE(capture.Contains("Panel MistypedPanel is refused"));
  EXPECT_TRUE(
      capture.Contains("UI/Panels/MistypedPanel: MistypedPanel::okBtn at \"bg/+okBtm\": "
                       "no child \"+okBtm\" under \"bg\""))
      << capture.Text();
  // Only the faulty binding is named.
  EXPECT_FALSE(capture.Contains("MistypedPanel::icon")) << capture.Text();
  // The same check without opening, as the content test runs it for every panel.
  const PanelEntry* entry = PanelRegistry::Find("MistypedPanel");
  ASSERT_NE(entry, nullptr);
  std::string error;
  EXPECT_FALSE(entry->checkView(*source->LoadTemplate(entry->templatePath(), &error), &error));
  EXPECT_NE(error.find("MistypedPanel::okBtn at \"bg/+okBtm\""), std::string::npos) << error;
}

}  // namespace
}  // namespace paneltest
