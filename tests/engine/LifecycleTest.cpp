/*
 * Pins the order in which the engine calls behaviour hooks, from waking to destruction, and what
 * pausing, quitting, time scale and exceptions do to it. Recorder components append lines such as
 * "a.Update" to the fixture's log, Frame() moves the engine on by one frame, and the tests compare
 * the lines. ElementsAre demands the whole log in exact order, so the log is cleared between
 * stages and one extra call fails a test. Destroy() queues its target for the end of the frame,
 * and Refs show afterwards what is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Application.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

using Lifecycle = EngineFixture;

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
  GameObject* go = GameObject::Create("A");
  // Tests that pass true here expect FixedUpdate lines; the exact lists of those that leave it out
  // have none.
  go->AddComponent<Recorder>(&log, "a", true);
  EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable"));  // inside AddComponent
  log.clear();

  Frame(0.02);  // exactly one fixed step
  EXPECT_THAT(log, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
  log.clear();

  Frame(0.01);  // no fixed step owed yet
  EXPECT_THAT(log, ElementsAre("a.Update", "a.LateUpdate"));
  log.clear();

  engine::Destroy(go);
  EXPECT_TRUE(log.empty());  // deferred
  // The 0.01 left over from the frame before and this 0.01 make up one 0.02 step, so FixedUpdate
  // runs again. The doomed object still gets its whole last frame before OnDisable and OnDestroy.
  Frame(0.01);
  EXPECT_THAT(
      log, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(Lifecycle, InactiveAndDisabledBehavioursWakeLater) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent->transform());
  parent->SetActive(false);
  child->AddComponent<Recorder>(&log, "c");
  EXPECT_TRUE(log.empty());  // not active in the hierarchy: no Awake
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  auto* disabled = parent->AddComponent<Recorder>(&log, "p");
  // Switched off while the parent is still inactive, so nothing has woken yet; activation then
  // gives it Awake but holds OnEnable back.
  disabled->set_enabled(false);
  parent->SetActive(true);
  // The disabled one wakes but is not enabled; the child wakes and is enabled.
  EXPECT_THAT(log, ElementsAre("p.Awake", "c.Awake", "c.OnEnable"));
  log.clear();

  Frame();
  EXPECT_THAT(log, ElementsAre("c.Start", "c.Update", "c.LateUpdate"));
  log.clear();

  // Enabling on an active object calls OnEnable at once, with no frame run, so the deactivation
  // after it has an OnDisable to pair with. Start has still not happened.
  disabled->set_enabled(true);
  parent->SetActive(false);
  EXPECT_THAT(log, ElementsAre("p.OnEnable", "p.OnDisable", "c.OnDisable"));
  log.clear();
  parent->SetActive(true);
  Frame();
  // Start once, before its first update; the child started already.
  EXPECT_THAT(log, ElementsAre("p.OnEnable", "c.OnEnable", "p.Start", "p.Update", "c.Update",
                               "p.LateUpdate", "c.LateUpdate"));
}

// A behaviour that adds another one during Update: the newcomer starts on the next frame.
class Spawner : public Behaviour {
 public:
  explicit Spawner(std::vector<std::string>* log) : log(log) {}

 protected:
  void Update() override {
    // Without this guard the second frame would spawn another object and put a second late.Awake
    // into the log.
    if (spawned_) return;
    spawned_ = true;
    GameObject::Create("late")->AddComponent<Recorder>(log, "late");
  }

 private:
  std::vector<std::string>* log;
  bool spawned_ = false;
};

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
  GameObject::Create("s")->AddComponent<Spawner>(&log);
  // Awake and OnEnable run inside AddComponent, in the middle of Update; even this frame's
  // LateUpdate passes the newcomer by.
  Frame();
  EXPECT_THAT(log, ElementsAre("late.Awake", "late.OnEnable"));
  log.clear();
  Frame();
  EXPECT_THAT(log, ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(Lifecycle, DestroyIsDeferredAndRefsReadNullAfterwards) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  auto* rec = child->AddComponent<Recorder>(&log, "c");
  Ref<GameObject> rootRef = root;
  Ref<GameObject> childRef = child;
  Ref<Recorder> recRef = rec;
  Ref<engine::Transform> transformRef = child->transform();

  // Only the root is queued; the child, its component and its transform go with it, and their Refs
  // turn null too.
  engine::Destroy(root);
  engine::Destroy(root);  // twice is harmless
  EXPECT_TRUE(root->IsDestroying());
  EXPECT_EQ(rootRef.get(), root);  // still there until the end of the frame
  EXPECT_TRUE(childRef);
  Frame();
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(recRef, nullptr);
  EXPECT_EQ(transformRef.get(), nullptr);
  // Using a Ref whose object is gone throws, so code that may outlive its target has to test the
  // Ref first.
  EXPECT_THROW(recRef->enabled(), engine::MissingReferenceError);
  EXPECT_TRUE(engine_->roots().empty());
  EXPECT_EQ(log.back(), "c.OnDestroy");
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("go");
  auto* rec = go->AddComponent<Recorder>(&log, "r");
  Ref<Recorder> ref = rec;
  engine::Destroy(rec);
  engine::Destroy(go->transform());  // refused at the end of the frame, with an error line
  // Opened after both Destroy calls, so the captured error must come from the frame that carries
  // them out.
  base::ScopedLogCapture capture;
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(go->transform(), nullptr);
  EXPECT_TRUE(capture.Contains("Transform cannot be destroyed"));
  EXPECT_EQ(log.back(), "r.OnDestroy");
}

TEST_F(Lifecycle, NeverAwokenBehaviourGetsNoOnDestroy) {
  GameObject* go = GameObject::Create("go");
  go->SetActive(false);
  go->AddComponent<Recorder>(&log, "r");
  // Works at once, with no frame. Awake never ran on the inactive object, so there is no OnDestroy
  // to match it.
  engine::DestroyImmediate(go);
  EXPECT_TRUE(log.empty());
}

// OnDestroy may destroy other objects; they go in the same end-of-frame pass.
class Chain : public Behaviour {
 public:
  explicit Chain(Ref<GameObject> next) : next_(next) {}

 protected:
  void OnDestroy() override { engine::Destroy(next_.get()); }

 private:
  Ref<GameObject> next_;
};

TEST_F(Lifecycle, DestroysQueuedDuringTearDownRunInTheSamePass) {
  GameObject* b = GameObject::Create("b");
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Chain>(b);
  Ref<GameObject> refB = b;
  engine::Destroy(a);
  // Only a is queued when the frame begins; its OnDestroy queues b during the tear-down, and this
  // one frame has to finish both.
  Frame();
  EXPECT_FALSE(refB);
}

// The destroy step frees everything it tore down together: survivors keep their order and
// their updates, whatever mix of parents, children and siblings went.
TEST_F(Lifecycle, DestroyingManyObjectsKeepsTheSurvivorsInOrder) {
  GameObject* list = GameObject::Create("list");
  std::vector<Ref<GameObject>> items;
  for (int i = 0; i < 200; ++i) {
    GameObject* item = GameObject::Create("item" + std::to_string(i), list->transform());
    GameObject::Create("inner", item->transform());
    item->AddComponent<Recorder>(&log, std::to_string(i));
    items.emplace_back(item);
  }
  Frame();
  // Every item but each tenth; for some of the survivors only their inner child.
  for (int i = 0; i < 200; ++i) {
    GameObject* item = items[static_cast<size_t>(i)].get();
    if (i % 10 != 0) {
      engine::Destroy(item);
      // Queues the inner child as well as its parent, so one pass meets it both by itself and
      // under the parent: so it is for item 3, while item 1 takes its child along unasked.
      if (i % 3 == 0) engine::Destroy(item->transform()->GetChild(0)->gameObject());
    } else if (i % 20 == 0) {
      engine::Destroy(item->transform()->GetChild(0)->gameObject());
    }
  }
  Frame();
  std::vector<std::string> names;
  for (const auto& child : list->children())
    names.push_back(child->name() + ":" + std::to_string(child->children().size()));
  // Items 0, 10 and so on to 190 survive, 20 in all. Item 0 is a multiple of 20 and lost its inner
  // child, hence item0:0; items 10 and 190 are not and kept theirs.
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names[0], "item0:0");
  EXPECT_EQ(names[1], "item10:1");
  EXPECT_EQ(names[19], "item190:1");
  EXPECT_FALSE(items[1]);
  EXPECT_TRUE(items[10]);
  log.clear();
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "10.Update"), 1);
  // The dot in the suffix keeps the other pass out of the count: "10.LateUpdate" does not end in
  // ".Update".
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& s) { return s.ends_with(".Update"); }),
            20);
}

// Only LateUpdate of its own: the engine leaves it out of the other passes, never this one.
class LateOnly : public Behaviour {
 public:
  int lateUpdates = 0;

 protected:
  void LateUpdate() override { ++lateUpdates; }
};

TEST_F(Lifecycle, ABehaviourLeftOutOfAPassItHasNoHookForStillGetsTheOthers) {
  // Behaviours without hooks among those with one, many of them destroyed (the engine's list
  // closes its gaps), one disabled and enabled again.
  std::vector<LateOnly*> late;
  for (int i = 0; i < 100; ++i) {
    late.push_back(GameObject::Create("late")->AddComponent<LateOnly>());
    GameObject::Create("plain")->AddComponent<LateOnly>()->set_enabled(false);
  }
  GameObject::Create("r")->AddComponent<Recorder>(&log, "r", true);
  for (int frame = 0; frame < 3; ++frame)
    Frame(0.02);
  // Destroys the 50 even entries. Their raw pointers dangle after the next frame, so only odd
  // entries are read below.
  for (int i = 0; i < 100; i += 2)
    engine::Destroy(late[static_cast<size_t>(i)]->gameObject());
  late[1]->set_enabled(false);
  Frame(0.02);
  late[1]->set_enabled(true);
  log.clear();
  Frame(0.02);
  Frame(0.02);
  // Three frames, one with the destroys and two more make six; late[1] sat out the fourth, so it
  // has five.
  EXPECT_EQ(late[3]->lateUpdates, 6);
  EXPECT_EQ(late[99]->lateUpdates, 6);
  EXPECT_EQ(late[1]->lateUpdates, 5);  // not while disabled
  EXPECT_EQ(std::count(log.begin(), log.end(), "r.FixedUpdate"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r.LateUpdate"), 2);
}

class Thrower : public Behaviour {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  GameObject::Create("bad")->AddComponent<Thrower>();
  // Added after the thrower, so the log shows that a throw does not cost later behaviours their
  // Update in that frame.
  GameObject::Create("good")->AddComponent<Recorder>(&log, "g");
  base::ScopedLogCapture capture;
  Frame();
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_TRUE(capture.Contains("'bad'"));
  EXPECT_THAT(log, ElementsAre("g.Awake", "g.OnEnable", "g.Start", "g.Update", "g.LateUpdate"));
}

TEST_F(Lifecycle, PauseAndQuitReachBehavioursAndListeners) {
  GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
  Frame();
  log.clear();
  engine::Application::AddPauseListener(
      [&](bool paused) { log.push_back(paused ? "listener.Pause" : "listener.Resume"); });
  engine::Application::AddQuitListener([&] {
    // Would record listener.early if the quitting flag were not yet set, so the expected list also
    // proves that the flag is up before listeners are called.
    log.push_back(engine::Application::isQuitting() ? "listener.Quit" : "listener.early");
  });
  engine_->SetPaused(true);
  engine_->SetPaused(true);  // no change, no call
  EXPECT_TRUE(engine::Application::isPaused());
  engine_->SetPaused(false);
  engine_->Quit();
  engine_->Quit();
  EXPECT_THAT(log, ElementsAre("a.Pause", "listener.Pause", "a.Resume", "listener.Resume", "a.Quit",
                               "listener.Quit"));
}

TEST_F(Lifecycle, HooksRunAroundTheBehavioursInTheirPhase) {
  GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
  Frame();
  log.clear();
  using engine::FramePhase;
  // The last argument orders a hook against the behaviours of its phase: negative runs before
  // them, positive after. The handles must be kept in variables, even those not named again, since
  // a hook goes when its handle does.
  auto h1 = engine_->AddHook(
      FramePhase::Update, [&] { log.push_back("update+1"); }, 1);
  auto h2 = engine_->AddHook(
      FramePhase::Update, [&] { log.push_back("update-1"); }, -1);
  auto h3 = engine_->AddHook(FramePhase::Layout, [&] { log.push_back("layout"); });
  auto h4 = engine_->AddHook(FramePhase::EndOfFrame, [&] { log.push_back("end"); });
  auto h5 = engine_->AddHook(FramePhase::Input, [&] { log.push_back("input"); });
  Frame(0.01);
  EXPECT_THAT(log, ElementsAre("input", "update-1", "a.Update", "update+1", "a.LateUpdate",
                               "layout", "end"));
  log.clear();
  h1.Reset();
  h3 = engine::HookHandle();  // dropping a handle removes its hook
  Frame(0.01);
  EXPECT_THAT(log, ElementsAre("input", "update-1", "a.Update", "a.LateUpdate", "end"));
}

TEST_F(Lifecycle, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
  GameObject::Create("a")->AddComponent<Recorder>(&log, "a", true);
  Frame(0.5);
  EXPECT_FLOAT_EQ(engine::Time::time(), 1.0f / 3.0f);  // capped at maximumDeltaTime
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
  engine::Time::set_timeScale(0);
  log.clear();
  Frames(3, 0.1);
  EXPECT_FLOAT_EQ(engine::Time::time(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.0f);
  // 0.5 from the first frame plus three of 0.1; neither the scale nor the cap touches this clock.
  EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.8f);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.8, 1e-9);
  EXPECT_EQ(engine::Time::frameCount(), 4);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.FixedUpdate"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Update"), 3);
  engine::Time::set_timeScale(2);
  log.clear();
  // The first frame's third of a second holds 16 steps of 0.02 and leaves about 0.0133; with 0.2
  // more that is 0.2133, ten steps with enough to spare for rounding.
  Frame(0.1);  // 0.2 scaled: ten fixed steps (plus what was owed)
  EXPECT_GE(std::count(log.begin(), log.end(), "a.FixedUpdate"), 10);
}

}  // namespace
}  // namespace enginetest
