// A player answers the rating question through the whole program, headless, against the local
// back-end: not enjoying the game, yes to feedback, a topic ticked, a line typed and sent. The
// player is thanked on screen and the back-end receives the feedback once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/BackendSettingsFile.h"
#include "tests/app/RunPastStartup.h"
#include "tests/support/FakeBackendTest.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

// The "/"-separated path of the first active object of that name, below `under` when given.
std::optional<std::string> FindPath(const json& list, const std::string& name,
                                    const std::string& under = "", const std::string& prefix = "",
                                    bool inside = false) {
  for (const json& o : list) {
    const std::string own = o["name"].get<std::string>();
    const std::string path = prefix.empty() ? own : prefix + "/" + own;
    const bool in = inside || under.empty() || own == under;
    if (in && own == name && o["active"].get<bool>()) return path;
    if (auto found = FindPath(o["children"], name, under, path, in)) return found;
  }
  return std::nullopt;
}

class FeedbackJourneyTest : public ::testing::Test {
 protected:
  FeedbackJourneyTest() {
    std::filesystem::create_directories(data_);
    WriteBackendSettings(data_, backend_.url());
  }

  size_t FeedbackPosts() const {
    size_t n = 0;
    for (const auto& r : backend_.Received())
      n += r.path == "/user/feedback-v2/";
    return n;
  }

  testsupport::TempDir dir_;
  std::filesystem::path data_ = dir_.path() / "data";
  fakebackend::FakeBackend backend_{
      {testsupport::FakeBackendKeys(), fakebackend::FakeBackend::DefaultFixtures(), 0}};
};

TEST_F(FeedbackJourneyTest, NoThenFeedbackWithATopicAndATypedLineReachesTheBackEnd) {
  const std::string kLine = "The coins come too slowly";
  // Each step: the object to click (inside the panel named second), then what follows the click.
  struct Step {
    const char* object;
    const char* panel;
    std::string after;
  };
  const std::vector<Step> steps = {
      {"+noEnjoyBtn", "TopRatePanel", "wait 1\n"},
      {"+canFeedBtn", "TopRatePanel", "wait 1\n"},
      {"+tg2", "FeedBackPanel", "frames 2\n"},
      {"+InputField", "FeedBackPanel", "frames 2\ntype " + kLine + "\nframes 2\n"},
      {"+submitBtn", "FeedBackPanel", "frames 3\n"},
  };
  size_t next = 0;
  bool opened = false;
  json thanked;
  int waits = 0;
  const std::string round = "dump-state -\n";
  testsupport::ProgramRun r = testsupport::RunProgramSession(
      WORDGAME_EXECUTABLE, {"--headless", "--data-dir", data_.string(), "--script", "-"},
      dir_.path(), "frames 5\n" + round,
      [&](const std::string& line) -> std::optional<std::string> {
        const json state = json::parse(line, nullptr, false);
        if (state.is_discarded()) return "frames 5\n" + round;
        if (state["startup"]["finished"] != true || state["panels"]["open"].empty())
          return "frames 5\n" + round;
        if (!opened) {
          opened = true;
          return "open-panel TopRatePanel\nwait 1\n" + round;
        }
        if (next < steps.size()) {
          const Step& step = steps[next];
          const std::optional<std::string> path =
              FindPath(state["objects"], step.object, step.panel);
          if (!path) return ++waits > 20 ? std::nullopt : std::optional("wait 0.5\n" + round);
          ++next;
          return "click " + *path + "\n" + step.after + round;
        }
        if (thanked.is_null()) thanked = state;
        // The post runs in the background: wait for it as a player would wait, a second a round.
        if (FeedbackPosts() == 0 && ++waits < 30) return "wait 1\n" + round;
        return std::nullopt;
      });
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(next, steps.size()) << r.out;

  // Thanked at once, on screen; the form and the dialog are gone.
  ASSERT_FALSE(thanked.is_null());
  EXPECT_NE(thanked["toasts"].dump().find("Thanks for your feedback!"), std::string::npos)
      << thanked["toasts"].dump();
  for (const json& p : thanked["panels"]["open"]) {
    EXPECT_NE(p["name"], "FeedBackPanel");
    EXPECT_NE(p["name"], "TopRatePanel");
  }

  // One post with the ticked topic and the typed line.
  ASSERT_EQ(FeedbackPosts(), 1u);
  for (const auto& received : backend_.Received()) {
    if (received.path != "/user/feedback-v2/") continue;
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.verdict, "ok");
    const json body = json::parse(received.body);
    EXPECT_EQ(body["functions"], "ads;");
    EXPECT_EQ(body["content"], kLine);
    EXPECT_EQ(body["language"], "en");
    EXPECT_EQ(body["deviceType"], 1);
  }
}

}  // namespace
}  // namespace apptest
