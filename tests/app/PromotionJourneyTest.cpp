// A script opens the promotion pages the way a deployment's own code would, through the whole
// program, headless: the film's close button does nothing during its countdown and closes the
// page after it; the full-screen promotion opens with its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

// The "/"-separated path of the first active object of that name inside the object named under.
std::optional<std::string> FindOpenObject(const json& list, const std::string& name,
                                          const std::string& under, const std::string& prefix = "",
                                          bool inside = false) {
  // Walks the tree depth first, each object before its children, so the first match in dump order
  // wins. The path is built on the way down: with prefix "UIRoot/PanelRoot", an object
  // "OfflineVideoPanel" gets "UIRoot/PanelRoot/OfflineVideoPanel".
  for (const json& o : list) {
    // An inactive object is skipped with its whole subtree, so an active child under a hidden
    // parent is not found.
    if (!o["active"].get<bool>()) continue;
    const std::string own = o["name"].get<std::string>();
    const std::string path = prefix.empty() ? own : prefix + "/" + own;
    // Once set, this holds for all deeper levels, so the object may lie at any depth below
    // `under`.
    const bool in = inside || own == under;
    if (in && own == name) return path;
    if (auto found = FindOpenObject(o["children"], name, under, path, in)) return found;
  }
  return std::nullopt;
}

bool PageIsOpen(const json& state, const std::string& panel) {
  for (const json& p : state["panels"]["open"])
    if (p["name"] == panel) return true;
  return false;
}

TEST(PromotionJourneyTest, TheFilmClosesOnlyAfterItsCountdownAndThePromotionShowsItsPicture) {
  testsupport::TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  const std::string round = "dump-state -\n";
  // Counts only the rounds spent waiting for startup; after 400 of them the session ends with
  // `promotion` still null.
  int step = 0;
  json duringCount, afterCount, promotion;
  std::string closePath;
  testsupport::ProgramRun r = testsupport::RunProgramSession(
      WORDGAME_EXECUTABLE, {"--headless", "--data-dir", data.string(), "--script", "-"}, dir.path(),
      "frames 5\n" + round, [&](const std::string& line) -> std::optional<std::string> {
        const json state = json::parse(line, nullptr, false);
        if (state.is_discarded() || state["startup"]["finished"] != true ||
            state["panels"]["open"].empty())
          return step++ < 400 ? std::optional("frames 5\n" + round) : std::nullopt;
        // The variables still empty tell which stage the run is in: first `closePath`, then
        // `duringCount`, then `afterCount`. Each reply's commands produce the dump that the next
        // stage reads.
        if (closePath.empty()) {
          if (!PageIsOpen(state, "OfflineVideoPanel"))
            return "open-panel OfflineVideoPanel\nwait 1\n" + round;
          const auto path = FindOpenObject(state["objects"], "+closeBtn", "OfflineVideoPanel");
          if (!path) return std::nullopt;
          closePath = *path;
          return "click " + closePath + "\nwait 0.5\n" + round;
        }
        if (duringCount.is_null()) {
          // This dump was taken after the first click, so the page must still be listed in it.
          duringCount = state;
          // The same path is clicked again after the longer wait, so only the countdown differs
          // between the two clicks.
          return "wait 5\nclick " + closePath + "\nwait 0.5\n" + round;
        }
        if (afterCount.is_null()) {
          afterCount = state;
          return "open-panel LocalInternalPanel\nwait 1\n" + round;
        }
        promotion = state;
        return std::nullopt;
      });
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The three states are filled in order, so a non-null `promotion` means the other two hold dumps
  // as well.
  ASSERT_FALSE(promotion.is_null()) << r.out;
  EXPECT_TRUE(PageIsOpen(duringCount, "OfflineVideoPanel")) << "closed during the countdown";
  EXPECT_FALSE(PageIsOpen(afterCount, "OfflineVideoPanel"));
  EXPECT_TRUE(PageIsOpen(promotion, "LocalInternalPanel"));
  EXPECT_TRUE(FindOpenObject(promotion["objects"], "+iconImg", "LocalInternalPanel"));
  EXPECT_TRUE(FindOpenObject(promotion["objects"], "+timeCountObj", "LocalInternalPanel"));
}

}  // namespace
}  // namespace apptest
