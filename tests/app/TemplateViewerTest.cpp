// The template viewer run as the program: wordgame --template NAME.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "tests/app/StateDump.h"
#include "tests/support/RunProgram.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

// Each test gets a scratch folder of its own, and Run starts the real executable in a separate
// process, so only its exit status, output and files can be checked.
class TemplateViewer : public ::testing::Test {
 protected:
  TemplateViewer() {
    // The process id and a random number keep test processes that run at the same time out of each
    // other's folders.
    dir_ = fs::path(testing::TempDir()) / ("wordgame-viewer-" + std::to_string(getpid()) + "-" +
                                           std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  ~TemplateViewer() override { fs::remove_all(dir_); }

  // Runs the program with the content folder set to content; returns the exit status.
  int Run(std::vector<std::string> args, const fs::path& content) {
    testsupport::ProgramRun r =
        testsupport::RunProgram(WORDGAME_EXECUTABLE, std::move(args), dir_,
                                {"", {{"WORDGAME_CONTENT_DIR", content.string()}}});
    // Each run overwrites the output of the one before, so a test has to check it before calling
    // Run again.
    out_ = std::move(r.out);
    err_ = std::move(r.err);
    return r.exitCode;
  }

  fs::path dir_;
  std::string out_, err_;
};

TEST_F(TemplateViewer, ShowsTheSampleHeadlessWithAScreenshot) {
  fs::path content = fs::path(WORDGAME_SOURCE_DIR) / "content";
  std::string shot = (dir_ / "gallery.png").string();
  // No file follows --dump-state, so the state goes to standard output, which then has to be one
  // JSON document for the parse below to succeed.
  int rc = Run({"--headless", "--frames", "5", "--template", "UI/Samples/Gallery", "--screenshot",
                shot, "--dump-state", "--data-dir", (dir_ / "data").string()},
               content);
  ASSERT_EQ(rc, 0) << err_;
  EXPECT_TRUE(fs::exists(shot));
  nlohmann::json state = nlohmann::json::parse(out_);
  EXPECT_EQ(state["template"]["name"], "UI/Samples/Gallery");
  const nlohmann::json* play = FindObject(state["objects"], "Play");
  // Stops the test here, before a null pointer would be followed.
  ASSERT_TRUE(play);
  EXPECT_EQ(play->at("children")[0]["text"], "Play");
}

TEST_F(TemplateViewer, ATemplateThatDoesNotLoadIsBadInput) {
  // The file is valid JSON, but its button refers to an object that does not exist. The message
  // has to lead there step by step: file, object A, component, field.
  fs::create_directories(dir_ / "content/UI");
  std::ofstream(dir_ / "content/UI/Broken.template.json")
      << R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Button", "targetGraphic": {"ref": "Nope"}}]}})";
  int rc = Run({"--headless", "--frames", "1", "--template", "UI/Broken"}, dir_ / "content");
  EXPECT_EQ(rc, 2);
  EXPECT_NE(err_.find("Broken.template.json: A: component Button: field \"targetGraphic\": no "
                      "object at \"Nope\""),
            std::string::npos)
      << err_;
  // Nested 20,000 objects deep: refused before it is followed (it once overflowed the stack).
  {
    // The block closes the file before the program is started on it.
    std::ofstream deep(dir_ / "content/UI/Deep.template.json");
    deep << R"({"root": )";
    // Each turn opens an object and an array, so the real depth is about 40,000 levels against a
    // limit of 128.
    for (int i = 0; i < 20'000; ++i)
      deep << R"({"children": [)";
    deep << "{}";
    // Closing every level keeps the JSON well formed, so its depth is the only reason to refuse
    // it.
    for (int i = 0; i < 20'000; ++i)
      deep << "]}";
    deep << "}";
  }
  rc = Run({"--headless", "--frames", "1", "--template", "UI/Deep"}, dir_ / "content");
  EXPECT_EQ(rc, 2);
  EXPECT_NE(err_.find("Deep.template.json: not valid JSON (nested deeper than 128 levels"),
            std::string::npos)
      << err_;
  rc = Run({"--headless", "--frames", "1", "--template", "UI/Missing"}, dir_ / "content");
  EXPECT_EQ(rc, 2);
  EXPECT_NE(err_.find("\"UI/Missing\" not found"), std::string::npos) << err_;
  // None of these runs passes --data-dir, and a refused template must not leave a data folder
  // behind.
  EXPECT_FALSE(fs::exists(dir_ / "data"));
}

TEST(TemplateOption, TakesASafeName) {
  auto ok = app::CommandLine::Parse({"--template", "UI/Samples/Gallery"});
  ASSERT_TRUE(ok.ok()) << ok.error;
  EXPECT_EQ(ok.options.templateName, "UI/Samples/Gallery");
  // A missing value, a ".." part and an absolute path are refused while the options are parsed,
  // before any file is looked up, so a name cannot point outside the content folder in these ways.
  EXPECT_FALSE(app::CommandLine::Parse({"--template"}).ok());
  EXPECT_FALSE(app::CommandLine::Parse({"--template", "../secret"}).ok());
  EXPECT_FALSE(app::CommandLine::Parse({"--template", "/etc/x"}).ok());
}

}  // namespace
}  // namespace apptest
