// Tracks: callbacks at the right update, queues, mixes, empty animations, clearing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

namespace enginetest {
namespace {

using namespace engine;

class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest() : asset(LoadBox()) {
    skeleton = std::make_unique<Skeleton>(asset->data());
    skeleton->SetSkin("red");
    state = std::make_unique<AnimationState>(asset->stateData());
    state->onStart = [this](TrackEntry& e) { Note("start " + e.animation().name); };
    state->onInterrupt = [this](TrackEntry& e) { Note("interrupt " + e.animation().name); };
    state->onEnd = [this](TrackEntry& e) { Note("end " + e.animation().name); };
    state->onComplete = [this](TrackEntry& e) { Note("complete " + e.animation().name); };
    state->onEvent = [this](TrackEntry&, const SkeletonEvent& ev) { Note("event " + ev.name()); };
  }
  void Note(const std::string& what) { calls.push_back(std::to_string(frame) + " " + what); }
  // One update of dt and a pose.
  void Step(float dt = 0.125f) {
    ++frame;
    state->Update(dt);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
  }
  void Steps(int n, float dt = 0.125f) {
    for (int i = 0; i < n; ++i)
      Step(dt);
  }
  float Lid() const { return skeleton->FindBone("lid")->rotation; }

  std::shared_ptr<SkeletonDataAsset> asset;
  std::unique_ptr<Skeleton> skeleton;
  std::unique_ptr<AnimationState> state;
  std::vector<std::string> calls;
  int frame = 0;
};

TEST_F(AnimationStateTest, EventsAndCompletionAtTheUpdateThatReachesThem) {
  auto entry = state->SetAnimation(0, "open", false);
  ASSERT_TRUE(entry);
  std::vector<std::string> own;
  entry->onEvent = [&](TrackEntry&, const SkeletonEvent& e) {
    own.push_back(e.name() + " " + e.stringValue);
  };
  Steps(6);  // 0.125 .. 0.75; open lasts 0.6
  EXPECT_THAT(calls, testing::ElementsAre("0 start open", "2 event alpha", "4 event opened",
                                          "5 complete open"));
  EXPECT_THAT(own, testing::ElementsAre("alpha ", "opened box"));
  EXPECT_NEAR(Lid(), 115, 1e-3);  // held at the end
  EXPECT_TRUE(entry->isComplete());
}

TEST_F(AnimationStateTest, LoopsCompleteEveryLoop) {
  state->SetAnimation(0, "opened", true);  // 1 s
  Steps(20);
  EXPECT_THAT(calls,
              testing::ElementsAre("0 start opened", "8 complete opened", "16 complete opened"));
  EXPECT_NEAR(state->GetCurrent(0)->animationTime(), 0.5f, 1e-4);
}

TEST_F(AnimationStateTest, QueuedAfterTheEndAndBackToTheSetupPose) {
  state->SetAnimation(0, "open", false);
  state->AddEmptyAnimation(0, 0, 0);  // at the end of open, no mix
  Steps(4);                           // 0.5
  EXPECT_GT(Lid(), 100);
  Step();  // 0.625: open completed, the empty animation took over
  EXPECT_THAT(calls, testing::ElementsAre("0 start open", "2 event alpha", "4 event opened",
                                          "5 complete open", "5 interrupt open", "5 start <empty>",
                                          "5 end open", "5 complete <empty>"));
  EXPECT_NEAR(Lid(), 0, 1e-4);
  EXPECT_EQ(skeleton->FindSlot("glow")->attachment(), nullptr);  // the setup attachment again
}

TEST_F(AnimationStateTest, DelaysCountFromTheStartOfThePreviousEntry) {
  state->SetAnimation(0, "idle", true);
  state->AddAnimation(0, "open", false, 0.3f);
  Steps(2);
  EXPECT_EQ(state->GetCurrent(0)->animation().name, "idle");
  Step();  // 0.375
  EXPECT_EQ(state->GetCurrent(0)->animation().name, "open");
  EXPECT_NEAR(state->GetCurrent(0)->trackTime(), 0.075f, 1e-4);

  // On an empty track the delay counts from now.
  auto late = state->AddAnimation(1, "shake", false, 0.25f);
  EXPECT_FALSE(state->GetCurrent(1)->trackTime() > 0);
  Step();
  EXPECT_NEAR(late->delay(), 0.125f, 1e-4);
  Step();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "5 start shake"), calls.end());
}

TEST_F(AnimationStateTest, MixesBlendTheLastPoseIntoTheNext) {
  state->SetAnimation(0, "opened", true);  // lid at 115
  Step();
  auto open = state->SetAnimation(0, "open", false);
  open->mixDuration = 0.25f;  // "opened" to "open" has no mix of its own
  EXPECT_THAT(calls, testing::Contains("1 interrupt opened"));
  Step();  // mix 0.5: halfway from 115 to open at 0.125 (about -6.7)
  float openAt = -8.0f * (0.125f / 0.15f);
  EXPECT_NEAR(Lid(), 115 + (openAt - 115) * 0.5f, 1e-2);
  EXPECT_TRUE(open->mixingFrom());
  Step();  // mix done: "opened" ends
  EXPECT_FALSE(open->mixingFrom());
  EXPECT_THAT(calls, testing::Contains("3 end opened"));

  // The data's mix applies without asking.
  auto shake = state->SetAnimation(0, "shake", false);
  auto next = state->SetAnimation(0, "open", false);
  EXPECT_FLOAT_EQ(next->mixDuration, 0.1f);
  (void)shake;
}

TEST_F(AnimationStateTest, TracksLayerAndTimeScales) {
  state->SetAnimation(0, "idle", true);
  auto lid = state->SetAnimation(1, "open", false);
  lid->alpha = 0.5f;
  state->timeScale = 2;
  lid->timeScale = 0.5f;
  Steps(4);  // track 1 at 0.5 s of its own time
  EXPECT_NEAR(lid->trackTime(), 0.5f, 1e-4);
  EXPECT_NEAR(Lid(), 57.5f, 1e-2);
  EXPECT_NEAR(state->GetCurrent(0)->trackTime(), 1.0f, 1e-4);
}

TEST_F(AnimationStateTest, ClearTracksEndsEverythingAndUnknownNamesAreReported) {
  state->SetAnimation(0, "idle", true);
  state->AddAnimation(0, "open", false, 0);  // never starts
  state->SetAnimation(2, "shake", true);
  Step();
  calls.clear();
  state->ClearTracks();
  EXPECT_THAT(calls, testing::UnorderedElementsAre("1 end idle", "1 end shake"));
  EXPECT_EQ(state->GetCurrent(0), nullptr);

  base::ScopedLogCapture log;
  EXPECT_FALSE(state->SetAnimation(0, "dance", true));
  EXPECT_TRUE(log.Contains("Skeleton 'box': no animation named 'dance'"));
}

TEST_F(AnimationStateTest, CallbacksMayChangeTheTrack) {
  // The pattern of a tile: on "alpha" show something, on completion queue the empty animation.
  bool shown = false;
  auto entry = state->SetAnimation(0, "open", false);
  entry->onEvent = [&](TrackEntry&, const SkeletonEvent& e) {
    if (e.name() == "alpha") shown = true;
  };
  entry->onComplete = [this](TrackEntry&) { state->AddEmptyAnimation(0, 0, 0); };
  Steps(5);
  EXPECT_TRUE(shown);
  Step();
  EXPECT_EQ(state->GetCurrent(0)->animation().name, "<empty>");
  // Replacing from inside a completion works too.
  state->SetAnimation(0, "shake", false)->onComplete = [this](TrackEntry&) {
    state->SetAnimation(0, "idle", true);
  };
  Steps(5);
  EXPECT_EQ(state->GetCurrent(0)->animation().name, "idle");
  // An exception in a callback is logged; the state goes on.
  base::ScopedLogCapture log;
  state->GetCurrent(0)->onComplete = [](TrackEntry&) { throw std::runtime_error("bad"); };
  Steps(10);
  EXPECT_TRUE(log.Contains("complete callback: bad"));
}

}  // namespace
}  // namespace enginetest
