/*
 * Checks how command nodes chain through their finish notification. A sequence starts its next
 * entry when the current one finishes, a group starts its members together and finishes after the
 * last of them, and both notify their own listener at the end. Steps end either by hand or inside
 * Start, which covers both delayed and immediate completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/containers/CommandGroup.h"
#include "framework/containers/CommandNode.h"
#include "framework/containers/CommandSequence.h"

namespace TesselFramework {
namespace {

// A step that records its start and ends when the test says so (or at once when asked).
struct Step : CommandNode {
  Step(std::string n, std::vector<std::string>& l, bool instant = false)
      : name(std::move(n)), log(l), endsAtOnce(instant) {}
  void Start() override {
    log.push_back("start " + name);
    // Finishing here notifies the parent while it is still inside its own Start, the case that a
    // parent's bookkeeping must survive.
    if (endsAtOnce) FinishCommand();
  }
  std::string name;
  std::vector<std::string>& log;
  bool endsAtOnce;
};

std::shared_ptr<Step> MakeStep(const std::string& name, std::vector<std::string>& log,
                               bool instant = false) {
  return std::make_shared<Step>(name, log, instant);
}

void Listen(CommandNode& node, std::vector<std::string>& log, const std::string& text) {
  // The text is copied but the log is held by reference, so the log has to outlive the node.
  node.SetCommandNodeEventListener([&log, text](CommandNode&) { log.push_back(text); });
}

TEST(CommandSequence, EmptySequenceFinishesOnStart) {
  std::vector<std::string> log;
  auto sequence = std::make_shared<CommandSequence>();
  Listen(*sequence, log, "done");
  sequence->Start();
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST(CommandSequence, AppendJoinAppendRunsTheJoinedPairTogether) {
  std::vector<std::string> log;
  auto a = MakeStep("A", log), b = MakeStep("B", log), c = MakeStep("C", log);
  auto sequence = std::make_shared<CommandSequence>();
  // Join puts B beside A, the entry appended last, while C forms the next entry and waits for
  // both.
  sequence->Append(a).Join(b).Append(c);
  Listen(*sequence, log, "done");

  sequence->Start();
  EXPECT_EQ(log, (std::vector<std::string>{"start A", "start B"}));
  b->FinishCommand();
  EXPECT_EQ(log.size(), 2u);  // A still runs
  a->FinishCommand();
  EXPECT_EQ(log.back(), "start C");
  c->FinishCommand();
  EXPECT_EQ(log, (std::vector<std::string>{"start A", "start B", "start C", "done"}));
}

TEST(CommandSequence, JoinOnAnEmptySequenceRunsTheGroupFirst) {
  std::vector<std::string> log;
  // B ends inside its Start, so finishing A alone runs the chain through to "done".
  auto a = MakeStep("A", log), b = MakeStep("B", log, true);
  auto sequence = std::make_shared<CommandSequence>();
  sequence->Join(a).Append(b);
  Listen(*sequence, log, "done");
  sequence->Start();
  EXPECT_EQ(log, (std::vector<std::string>{"start A"}));
  a->FinishCommand();
  EXPECT_EQ(log, (std::vector<std::string>{"start A", "start B", "done"}));
}

TEST(CommandGroup, FinishesOnceAfterTheLastMember) {
  std::vector<std::string> log;
  auto group = std::make_shared<CommandGroup>();
  auto a = MakeStep("A", log, true), b = MakeStep("B", log), c = MakeStep("C", log);
  for (auto& step : {a, b, c})
    group->Add(step);
  Listen(*group, log, "done");
  group->Start();  // A ends inside its own Start and is counted
  c->FinishCommand();
  // A has already finished and C just did, but B is still open, so "done" must not be there yet.
  EXPECT_EQ(log.back(), "start C");
  b->FinishCommand();
  EXPECT_EQ(log, (std::vector<std::string>{"start A", "start B", "start C", "done"}));

  auto empty = std::make_shared<CommandGroup>();
  Listen(*empty, log, "empty done");
  // No member will ever report back, so an empty group has to finish by itself on Start.
  empty->Start();
  EXPECT_EQ(log.back(), "empty done");
}

}  // namespace
}  // namespace TesselFramework
