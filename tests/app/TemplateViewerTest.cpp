// The template viewer run as the program: wordgame --template NAME.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

extern char** environ;

namespace apptest {
namespace {

namespace fs = std::filesystem;

class TemplateViewer : public ::testing::Test {
 protected:
  TemplateViewer() {
    dir_ = fs::path(testing::TempDir()) / ("wordgame-viewer-" + std::to_string(getpid()) + "-" +
                                           std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  ~TemplateViewer() override { fs::remove_all(dir_); }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs the program with the content folder set to content; returns the exit status.
  int Run(std::vector<std::string> args, const fs::path& content) {
    args.insert(args.begin(), WORDGAME_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      if (std::string(*e).rfind("WORDGAME_CONTENT_DIR=", 0) != 0) env.emplace_back(*e);
    }
    env.push_back("WORDGAME_CONTENT_DIR=" + content.string());
    std::vector<char*> envp;
    for (std::string& e : env)
      envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string outFile = (dir_ / "stdout").string(), errFile = (dir_ / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    out_ = Slurp(outFile);
    err_ = Slurp(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  static const nlohmann::json* FindObject(const nlohmann::json& list, const std::string& name) {
    for (const auto& o : list) {
      if (o["name"] == name) return &o;
      if (const nlohmann::json* inner = FindObject(o["children"], name)) return inner;
    }
    return nullptr;
  }

  fs::path dir_;
  std::string out_, err_;
};

TEST_F(TemplateViewer, ShowsTheSampleHeadlessWithAScreenshot) {
  fs::path content = fs::path(WORDGAME_SOURCE_DIR) / "content";
  std::string shot = (dir_ / "gallery.png").string();
  int rc = Run({"--headless", "--frames", "5", "--template", "UI/Samples/Gallery", "--screenshot",
                shot, "--dump-state", "--data-dir", (dir_ / "data").string()},
               content);
  ASSERT_EQ(rc, 0) << err_;
  EXPECT_TRUE(fs::exists(shot));
  nlohmann::json state = nlohmann::json::parse(out_);
  EXPECT_EQ(state["template"]["name"], "UI/Samples/Gallery");
  const nlohmann::json* play = FindObject(state["objects"], "Play");
  ASSERT_TRUE(play);
  EXPECT_EQ(play->at("children")[0]["text"], "Play");
}

TEST_F(TemplateViewer, ATemplateThatDoesNotLoadIsBadInput) {
  fs::create_directories(dir_ / "content/UI");
  std::ofstream(dir_ / "content/UI/Broken.template.json")
      << R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Button", "targetGraphic": {"ref": "Nope"}}]}})";
  int rc = Run({"--headless", "--frames", "1", "--template", "UI/Broken"}, dir_ / "content");
  EXPECT_EQ(rc, 2);
  EXPECT_NE(err_.find("Broken.template.json: A: component Button: field \"targetGraphic\": no "
                      "object at \"Nope\""),
            std::string::npos)
      << err_;
  rc = Run({"--headless", "--frames", "1", "--template", "UI/Missing"}, dir_ / "content");
  EXPECT_EQ(rc, 2);
  EXPECT_NE(err_.find("\"UI/Missing\" not found"), std::string::npos) << err_;
  EXPECT_FALSE(fs::exists(dir_ / "data"));
}

TEST(TemplateOption, TakesASafeName) {
  auto ok = app::CommandLine::Parse({"--template", "UI/Samples/Gallery"});
  ASSERT_TRUE(ok.ok()) << ok.error;
  EXPECT_EQ(ok.options.templateName, "UI/Samples/Gallery");
  EXPECT_FALSE(app::CommandLine::Parse({"--template"}).ok());
  EXPECT_FALSE(app::CommandLine::Parse({"--template", "../secret"}).ok());
  EXPECT_FALSE(app::CommandLine::Parse({"--template", "/etc/x"}).ok());
}

}  // namespace
}  // namespace apptest
