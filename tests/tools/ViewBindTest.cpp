// tools/viewbind, run as a developer runs it on a new panel's template.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

extern char** environ;

namespace toolstest {
namespace {

struct RunResult {
  int exitCode = -1;
  std::string out, err;
};

class ViewBind : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir / name).parent_path());
    std::ofstream(dir / name) << text;
  }

  RunResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), VIEWBIND_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string outFile = (dir / "stdout").string(), errFile = (dir / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    RunResult r;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = Slurp(outFile);
    r.err = Slurp(errFile);
    return r;
  }

  static std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  testsupport::TempDir dir;
};

TEST_F(ViewBind, PrintsTheBindingsOfThePlusChildren) {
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
  RunResult r = Run({"--content", dir.path().string(), "UI/Panels/ShopPanel"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, R"(// UI/Panels/ShopPanel: 7 object(s) marked "+"
static void DescribeView(engine::ViewFields<ShopPanel>& v) {
  v.Bind<&ShopPanel::m_Buy_btn>("Top/+buy-btn");
  v.Bind<&ShopPanel::m_Price>("Top/+buy-btn/+Price");
  v.Bind<&ShopPanel::m_Icon>("Top/+Icon");
  v.Bind<&ShopPanel::m_Icon2>("Bottom/+Icon");
  v.Bind<&ShopPanel::m_Glow>("Bottom/+Glow");
  v.Bind<&ShopPanel::m_Empty>("Bottom/+Empty");
  v.Bind<&ShopPanel::m_Close>("+Close");
}

engine::Ref<engine::Button> m_Buy_btn;
engine::Ref<engine::Text> m_Price;
engine::Ref<engine::Image> m_Icon;
engine::Ref<engine::RawImage> m_Icon2;
engine::Ref<engine::Shadow> m_Glow;
engine::Ref<engine::GameObject> m_Empty;
engine::Ref<engine::Button> m_Close;
)");
  r = Run({"--content", dir.path().string(), "--class", "Shop", "UI/Widgets/CloseButton"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("v.Bind<&Shop::m_Inner>(\"+Inner\");"), std::string::npos) << r.out;
}

TEST_F(ViewBind, ATemplateThatDoesNotLoadIsReportedWithItsPlace) {
  Write("UI/Bad.template.json",
        R"({"root": {"name": "A", "components": [{"component": "Imaeg"}]}})");
  RunResult r = Run({"--content", dir.path().string(), "UI/Bad"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("Bad.template.json: A: component 1: unknown component type \"Imaeg\""),
            std::string::npos)
      << r.err;
  r = Run({"--content", dir.path().string(), "../etc/passwd"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("not a template name"), std::string::npos) << r.err;
  EXPECT_EQ(Run({}).exitCode, 2);
}

}  // namespace
}  // namespace toolstest
