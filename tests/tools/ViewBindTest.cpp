// tools/viewbind, run as a developer runs it on a new panel's template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace toolstest {
namespace {

class ViewBind : public ::testing::Test {
 protected:
  // Names may contain folders, which are created first because an ofstream does not do so. The
  // stream closes at the end of the statement, before the tool runs.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir / name).parent_path());
    std::ofstream(dir / name) << text;
  }
  testsupport::ProgramRun Run(std::vector<std::string> args) {
    return testsupport::RunProgram(VIEWBIND_EXECUTABLE, std::move(args), dir.path());
  }

  testsupport::TempDir dir;
};

TEST_F(ViewBind, PrintsTheViewOfThePlusChildrenWithTheButtonsHandlers) {
  // The root carries the Button, and +Inner lies inside the widget. The panel below includes this
  // template, so it shows where the panel's own view ends.
  Write("UI/Widgets/CloseButton.template.json", R"({"root": {"name": "Close", "rect": {},
    "components": [{"component": "Image"}, {"component": "Button"}],
    "children": [{"name": "+Inner", "rect": {}}]}})");
  Write("UI/Panels/ShopPanel.template.json", R"({"root": {"name": "ShopPanel", "rect": {},
    "children": [
      {"name": "Top", "rect": {}, "children": [
        {"name": "+buy-btn", "rect": {}, "components": [
          {"component": "Image"}, {"component": "Button"}],
         "children": [{"name": "+Price", "rect": {}, "components": [{"component": "Text"}]}]},
        {"name": "+Icon", "rect": {}, "components": [{"component": "Image"}]}]},
      {"name": "Bottom", "rect": {}, "children": [
        {"name": "+Icon", "rect": {}, "components": [{"component": "RawImage"}]},
        {"name": "+Glow", "rect": {}, "components": [{"component": "Shadow"}]},
        {"name": "+Empty", "rect": {}}]},
      {"name": "+Close", "template": "UI/Widgets/CloseButton"}]}})");
  testsupport::ProgramRun r = Run({"--content", dir.path().string(), "UI/Panels/ShopPanel"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The whole output is compared, so order and spacing count too. The seven objects include +Close
  // but not the widget's +Inner. "buy-btn" becomes m_Buy_btn, and the second Icon becomes m_Icon2
  // because the name is taken. The field type comes from the components: Button wins over Image,
  // and an object without components is a GameObject. +Close gets its Button from the widget's
  // template. Only the two Button fields get a click handler.
  EXPECT_EQ(r.out, R"(// UI/Panels/ShopPanel: 7 object(s) marked "+"
static void DescribeView(engine::ViewFields<ShopPanel>& v) {
  v.Include<TesselFramework::AbstractPanel>();
  v.Bind<&ShopPanel::m_Buy_btn>("Top/+buy-btn").OnClick<&ShopPanel::OnBuy_btnClick>();
  v.Bind<&ShopPanel::m_Price>("Top/+buy-btn/+Price");
  v.Bind<&ShopPanel::m_Icon>("Top/+Icon");
  v.Bind<&ShopPanel::m_Icon2>("Bottom/+Icon");
  v.Bind<&ShopPanel::m_Glow>("Bottom/+Glow");
  v.Bind<&ShopPanel::m_Empty>("Bottom/+Empty");
  v.Bind<&ShopPanel::m_Close>("+Close").OnClick<&ShopPanel::OnCloseClick>();
}

engine::Ref<engine::Button> m_Buy_btn;
engine::Ref<engine::Text> m_Price;
engine::Ref<engine::Image> m_Icon;
engine::Ref<engine::RawImage> m_Icon2;
engine::Ref<engine::Shadow> m_Glow;
engine::Ref<engine::GameObject> m_Empty;
engine::Ref<engine::Button> m_Close;

void OnBuy_btnClick();
void OnCloseClick();
)");
  // A widget: no base view.
  r = Run({"--content", dir.path().string(), "--class", "Shop", "--base", "",
           "UI/Widgets/CloseButton"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // --class replaces the name taken from the template, and the empty --base removes the Include
  // line. +Inner is bound this time because the widget itself is the template asked for.
  EXPECT_NE(r.out.find("v.Bind<&Shop::m_Inner>(\"+Inner\");"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Include"), std::string::npos) << r.out;
}

TEST_F(ViewBind, ATemplateThatDoesNotLoadIsReportedWithItsPlace) {
  // The type name is misspelt on purpose. The message has to lead to the place by file, object and
  // component, counted from 1.
  Write("UI/Bad.template.json",
        R"({"root": {"name": "A", "components": [{"component": "Imaeg"}]}})");
  testsupport::ProgramRun r = Run({"--content", dir.path().string(), "UI/Bad"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("Bad.template.json: A: component 1: unknown component type \"Imaeg\""),
            std::string::npos)
      << r.err;
  // Refused for the form of the name, not because a file is missing.
  r = Run({"--content", dir.path().string(), "../etc/passwd"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("not a template name"), std::string::npos) << r.err;
  // Calling the tool without a template name is an error as well.
  EXPECT_EQ(Run({}).exitCode, 2);
}

}  // namespace
}  // namespace toolstest
