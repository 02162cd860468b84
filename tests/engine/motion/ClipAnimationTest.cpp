// Clips: reading, sampling properties, the clip player with its events, the animator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Time.h"
#include "engine/motion/Animation.h"
#include "engine/motion/AnimationEvents.h"
#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UIFixture.h"

namespace enginetest {
namespace {

using namespace engine;

// Receives clip events by name.
class EventLog : public Cloneable<EventLog> {
 public:
  // The log belongs to the fixture and must outlive the calls. The receivers use the pointer
  // unchecked, so a component that is to get events needs a real log.
  explicit EventLog(std::vector<std::string>* log = nullptr) : log_(log) {}
  // Writes down the frame number, so that a test can tell on exactly which frame the event came.
  void Ping() { log_->push_back("Ping " + std::to_string(Time::frameCount())); }
  void Count(int n) { log_->push_back("Count " + std::to_string(n)); }
  void Say(const std::string& s) { log_->push_back("Say " + s); }

 private:
  std::vector<std::string>* log_;
};

// Runs once while the program starts, before any test. The three methods cover the kinds of
// receiver used here: no argument, the event's "int" and its "string".
const bool kClipTypesRegistered = [] {
  AnimationEvents::Register<EventLog>("Ping", &EventLog::Ping);
  AnimationEvents::Register<EventLog>("Count", &EventLog::Count);
  AnimationEvents::Register<EventLog>("Say", &EventLog::Say);
  return true;
}();

// An empty path means the sampled object itself and "Icon" its child of that name. The events
// stand out of time order on purpose of the checks below, which expect them by time: "Say" at 0,
// "Ping" at 0.25, and "Count" exactly on the clip's end.
const char* kPop = R"({
  "name": "pop", "length": 0.5,
  "curves": [
    {"path": "", "property": "localScale.x", "keys": [[0, 0], [0.25, 1.5], [0.5, 1]]},
    {"path": "Icon", "property": "active", "keys": [[0, 0], [0.25, 1]]},
    {"path": "Icon", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
    {"path": "Icon", "property": "anchoredPosition.y", "interpolation": "stepped",
     "keys": [[0, 10], [0.25, 20]]},
    {"path": "Icon", "property": "sprite", "keys": [[0, "a"], [0.3, "b"]]}
  ],
  "events": [{"time": 0.25, "function": "Ping"}, {"time": 0.5, "function": "Count", "int": 7},
             {"time": 0, "function": "Say", "string": "hi"}]
})";

class ClipAnimationTest : public uitest::UIFixture {
 protected:
  ClipAnimationTest() {
    (void)kClipTypesRegistered;
    // The keys are the names used by the sprite curve of kPop; Pop looks them up while it reads
    // the clip, so they have to be there first.
    sprites["a"] = Sprite::FromTexture(SolidTexture(4, 4, {255, 0, 0, 255}));
    sprites["b"] = Sprite::FromTexture(SolidTexture(4, 4, {0, 255, 0, 255}));
    root = Make("Root", {100, 100});
    // The object's name and its place under the root are what the path "Icon" is resolved by.
    icon = Make("Icon", {10, 10}, root->transform());
    image = icon->AddComponent<Image>();
    root->AddComponent<EventLog>(&log);
  }
  // Reads a new clip on every call, so a test may change the wrap mode or add events without
  // touching another clip.
  std::shared_ptr<AnimationClip> Pop() {
    std::string error;
    auto clip = AnimationClip::Read(
        kPop, "pop.json", [this](const std::string& n) { return sprites[n]; }, &error);
    // An EXPECT, because ASSERT cannot be used in a function that returns a value; callers may get
    // null.
    EXPECT_TRUE(clip) << error;
    return clip;
  }
  std::map<std::string, std::shared_ptr<Sprite>> sprites;
  GameObject* root = nullptr;
  GameObject* icon = nullptr;
  Image* image = nullptr;
  std::vector<std::string> log;
};

TEST_F(ClipAnimationTest, SamplingPosesTheObjectAndItsChildren) {
  auto clip = Pop();
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  clip->SampleAnimation(root, 0.125f);
  // Halfway from the key 0 at 0 s to 1.5 at 0.25 s is 0.75. At that same time the icon is still
  // inactive, the stepped curve still holds 10 and the sprite is the first one.
  EXPECT_NEAR(root->transform()->localScale().x, 0.75f, 1e-5);
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(image->sprite(), sprites["a"]);
  EXPECT_NEAR(icon->rectTransform()->anchoredPosition().y, 10, 1e-5);
  clip->SampleAnimation(root, 0.4f);
  EXPECT_TRUE(icon->activeSelf());
  // The alpha runs from 0 to 1 over 0.5 s, so 0.4 s gives 0.8. The stepped curve and the sprite
  // have passed their second keys at 0.25 and 0.3 s.
  EXPECT_NEAR(image->color().a, 0.8f, 1e-5);
  EXPECT_NEAR(icon->rectTransform()->anchoredPosition().y, 20, 1e-5);
  EXPECT_EQ(image->sprite(), sprites["b"]);
  // A canvas group takes the alpha instead of the graphic.
  auto* group = icon->AddComponent<CanvasGroup>();
  clip->SampleAnimation(root, 0.25f);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-5);
}

TEST_F(ClipAnimationTest, EventsFireOnTheFrameThatReachesThem) {
  auto* anim = root->AddComponent<Animation>();
  anim->AddClip(Pop());
  ASSERT_TRUE(anim->Play("pop"));
  // Taken after Play and before the first frame. Steps of 0.125 s reach 0.25 s on the second
  // frame, hence start + 2 for the ping.
  int64_t start = Time::frameCount();
  Frames(4, 0.125);
  EXPECT_THAT(log, testing::ElementsAre("Say hi", "Ping " + std::to_string(start + 2), "Count 7"));
  EXPECT_FALSE(anim->IsPlaying("pop"));  // Once: stopped on the last pose
  // The last key, 1, and not the first one: stopping at the end does not rewind the pose.
  EXPECT_NEAR(root->transform()->localScale().x, 1, 1e-5);
  Frames(2, 0.125);
  // No event comes again once the clip has stopped.
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(ClipAnimationTest, LoopsSpeedsAndNormalisedTime) {
  auto* anim = root->AddComponent<Animation>();
  auto clip = Pop();
  clip->wrapMode = WrapMode::Loop;
  anim->set_clip(clip);
  anim->Play();
  AnimationClipState* s = anim->GetState("pop");
  ASSERT_TRUE(s);
  // Set after Play, on the state and not on the clip: three frames of 0.125 s at speed 2 make 0.75
  // s, or 1.5 lengths. The normalised time goes on counting past 1 instead of wrapping.
  s->speed = 2;
  Frames(3, 0.125);  // 0.75 s of clip time: one loop and a half
  EXPECT_NEAR(s->normalizedTime(), 1.5f, 1e-5);
  // The second round brings "Say" and "Ping" again, but stops at 0.75 s, short of the second
  // "Count".
  EXPECT_THAT(log, testing::ElementsAre("Say hi", testing::StartsWith("Ping"), "Count 7", "Say hi",
                                        testing::StartsWith("Ping")));
  // Held at a chosen point: speed 0.
  s->set_normalizedTime(0.5f);
  s->speed = 0;
  Frame(0.125);
  // Half of the 0.5 s length is 0.25 s, where the scale peaks at 1.5. The pose is applied although
  // the time stands still, and the clip counts as playing.
  EXPECT_NEAR(root->transform()->localScale().x, 1.5f, 1e-5);
  EXPECT_TRUE(anim->isPlaying());
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ClipAnimationTest, AnEventAddedAtTheEndAndOneWithoutReceiver) {
  auto* anim = root->AddComponent<Animation>();
  auto clip = Pop();
  AnimationEvent nobody;
  // An event on the very end must still fire on the frame that finishes the clip, here the fourth.
  nobody.time = clip->length;
  nobody.functionName = "Nobody";
  clip->AddEvent(nobody);
  // The given name replaces the clip's own as the key, so "pop" is unknown to the player although
  // the clip is called that.
  anim->AddClip(clip, "renamed");
  EXPECT_EQ(anim->GetClip("renamed"), clip.get());
  EXPECT_FALSE(anim->Play("pop"));
  base::ScopedLogCapture capture;
  anim->Play("renamed");
  Frames(4, 0.125);
  EXPECT_TRUE(capture.Contains("Animation event 'Nobody' on 'Root' has no receiver"));
}

TEST_F(ClipAnimationTest, PlayAutomaticallyOnEnable) {
  // The clip has to be set before the object is enabled, since enabling is what starts it.
  root->SetActive(false);
  auto* anim = root->AddComponent<Animation>();
  anim->set_clip(Pop());
  EXPECT_FALSE(anim->isPlaying());
  root->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("pop"));
}

TEST_F(ClipAnimationTest, MalformedClipsNameThePlace) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"curves": [{"property": "spin", "keys": [[0, 1]]}]})",
       "curves[0].property: unknown property 'spin'"},
      {R"({"curves": [{"property": "alpha", "keys": [[0.5, 1], [0.1, 2]]}]})",
       "curves[0].keys[1]: keys out of time order"},
      {R"({"curves": [{"property": "sprite", "keys": [[0, "zzz"]]}]})",
       "curves[0].keys[0][1]: no sprite 'zzz'"},
      {R"({"wrap": "Bounce"})", "wrap: unknown wrap mode 'Bounce'"},
      {R"({"events": [{"time": 1}]})", "events[0]: 'function' is missing"},
      {R"({"curves": [{"property": "alpha", "interpolation": "cubic", "keys": [[0, 1]]}]})",
       "curves[0].interpolation: unknown interpolation 'cubic'"},
      {R"({"curves": [{"property": "alpha", "keys": [[0, 1e400]]}]})", "bad.json: not valid JSON"},
      {R"({"curves": [{"property": "alpha", "keys": [[0, 1e39]]}]})",
       "curves[0].keys[0][1]: a number out of range"},
  };
  // Each message gives the path to the faulty value, with indices from 0. The two large numbers
  // fail at different stages: 1e400 is too big for a double, so the JSON itself is refused, while
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
  for (const Case& c : cases) {
    std::string error;
    // No sprite lookup is passed, so a sprite name must end in an error and not in a call through
    // nothing.
    EXPECT_FALSE(AnimationClip::Read(c.json, "bad.json", nullptr, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  base::ScopedLogCapture capture;
  EXPECT_FALSE(AnimationClip::Load("/nonexistent/pop.json"));
  EXPECT_TRUE(capture.Contains("Animation clip /nonexistent/pop.json: cannot be opened"));
}

TEST_F(ClipAnimationTest, AnimatorStatesDefaultNextAndPlayback) {
  auto jump = Pop();
  std::string error;
  auto idle = AnimationClip::Read(
      R"({"name": "idle", "length": 1, "curves": [
            {"property": "localScale.x", "keys": [[0, 2], [1, 3]]}]})",
      "idle.json", nullptr, &error);
  ASSERT_TRUE(idle) << error;
  root->SetActive(false);
  auto* animator = root->AddComponent<Animator>();
  // "idle" loops and has no next state; "jump" plays once and names "idle" as the state to follow.
  // The root is inactive meanwhile, so the default state is known when the animator is enabled.
  animator->AddState({"idle", idle, 1.0f, true, ""});
  animator->AddState({"jump", jump, 1.0f, false, "idle"});
  animator->set_defaultState("idle");
  root->SetActive(true);
  EXPECT_EQ(animator->currentState(), "idle");
  Frames(2, 0.125);
  // 0.25 s into a ramp from 2 to 3 over one second gives 2.25.
  EXPECT_NEAR(root->transform()->localScale().x, 2.25f, 1e-5);

  animator->Play("jump");
  Frames(4, 0.125);
  EXPECT_EQ(animator->currentState(), "idle");  // jump ended: on to idle
  Frame(0.125);
  // One frame after the change gives 2.125, so idle began from its start and not from where it was
  // left at 0.25 s.
  EXPECT_NEAR(root->transform()->localScale().x, 2.125f, 1e-5);

  // Off and on again: the default state from the start.
  animator->set_enabled(false);
  Frame(0.125);
  float held = root->transform()->localScale().x;
  Frame(0.125);
  // A disabled animator leaves the last pose standing.
  EXPECT_EQ(root->transform()->localScale().x, held);
  animator->set_enabled(true);
  EXPECT_NEAR(animator->normalizedTime(), 0, 1e-6);

  // Playback mode: the pose at a normalised time, held.
  animator->StopPlayback();
  animator->Play("idle", 0, 0.5f);
  animator->StartPlayback();
  // A step of 0 applies the pose without moving the time: the start at 0.5 of one second gives a
  // scale of 2.5, which the frames after it must not change.
  animator->UpdateNow(0);
  EXPECT_NEAR(root->transform()->localScale().x, 2.5f, 1e-5);
  Frames(3, 0.125);
  EXPECT_NEAR(root->transform()->localScale().x, 2.5f, 1e-5);

  base::ScopedLogCapture capture;
  EXPECT_FALSE(animator->Play("fly"));
  EXPECT_TRUE(capture.Contains("no state 'fly'"));
}

}  // namespace
}  // namespace enginetest
