// Listeners, events and timers registered by a component die with it. Run under AddressSanitizer,
// any call that reached a freed owner would fail the test as a use after free.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "framework/app/AppLoopMgr.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/Timer.h"
#include "tests/framework/FrameworkFixture.h"

namespace TesselFramework {
namespace {

using testing::FrameworkFixture;

constexpr int32_t kEvent = 4711;

// What the owners did, kept outside them so it can be read after they are gone.
struct Calls {
  std::vector<std::string> log;
};

// A component that registers everything the way a panel would, and never unregisters.
class Owner : public engine::Behaviour {
 public:
  void Register(Calls* calls, const std::string& name) {
    calls_ = calls;
    name_ = name;
    HalvarBehaviour::S()->AddUpdateListener({this, &Owner::OnFrame});
    HalvarBehaviour::S()->AddLateUpdateListener({this, &Owner::OnLateFrame});
    HalvarBehaviour::S()->AddAppPauseListener({this, &Owner::OnPause});
    AppLoopMgr::S()->add_onUpdate({this, &Owner::OnLoop});
    EXPECT_TRUE(EnumEventSystem::S().Register(kEvent, OnEvent(this, &Owner::OnEventSent)));
    repeatId_ = Timer::S()->Post2Really({this, &Owner::OnTimer}, 0.05f, -1);
    laterId_ = Timer::S()->Post2Scale({this, &Owner::OnTimer}, 30.0f);
  }
  int repeatId() const { return repeatId_; }
  int laterId() const { return laterId_; }

  void OnFrame() { Note("frame"); }
  void OnLateFrame() { Note("late"); }
  void OnPause(bool) { Note("pause"); }
  void OnLoop() { Note("loop"); }
  void OnEventSent(int32_t, EventArgs&) { Note("event"); }
  void OnTimer(int) { Note("timer"); }

  // When set, the frame listener destroys this other owner at once.
  engine::GameObject* victim = nullptr;

 private:
  void Note(const char* what) {
    calls_->log.push_back(name_ + ":" + what);
    if (victim != nullptr && std::string(what) == "frame") {
      engine::DestroyImmediate(victim);
      victim = nullptr;
    }
  }

  Calls* calls_ = nullptr;
  std::string name_;
  int repeatId_ = -1;
  int laterId_ = -1;
};

class ListenerLifetimeTest : public FrameworkFixture {
 protected:
  ListenerLifetimeTest() {
    Timer::S();
    EnumEventSystem::S().OnCacheReset();
  }
  ~ListenerLifetimeTest() override { EnumEventSystem::S().OnCacheReset(); }

  Owner* MakeOwner(const std::string& name) {
    Owner* owner = engine::GameObject::Create(name)->AddComponent<Owner>();
    owner->Register(&calls_, name);
    return owner;
  }

  size_t CountOf(const std::string& entry) const {
    size_t n = 0;
    for (const std::string& line : calls_.log)
      n += line == entry ? 1 : 0;
    return n;
  }

  Calls calls_;
};

TEST_F(ListenerLifetimeTest, ADestroyedOwnerIsNeverCalledAgain) {
  Owner* gone = MakeOwner("gone");
  Owner* kept = MakeOwner("kept");
  Frames(3, 0.1);
  EnumEventSystem::S().Send(kEvent);
  EXPECT_GE(CountOf("gone:timer"), 1u);
  EXPECT_EQ(CountOf("gone:frame"), 3u);
  EXPECT_EQ(CountOf("gone:loop"), 3u);
  EXPECT_EQ(CountOf("gone:event"), 1u);

  const int repeatId = gone->repeatId();
  const int laterId = gone->laterId();
  engine::Destroy(gone->gameObject());
  Frame();  // the owner is freed at the end of this frame
  calls_.log.clear();

  Frames(10, 0.1);
  engine_->SetPaused(true);
  engine_->SetPaused(false);
  EXPECT_TRUE(EnumEventSystem::S().Send(kEvent));
  for (const std::string& line : calls_.log)
    EXPECT_EQ(line.rfind("kept:", 0), 0u) << line;
  EXPECT_EQ(CountOf("kept:frame"), 10u);
  EXPECT_EQ(CountOf("kept:late"), 10u);
  EXPECT_EQ(CountOf("kept:loop"), 10u);
  EXPECT_EQ(CountOf("kept:pause"), 2u);
  EXPECT_EQ(CountOf("kept:event"), 1u);
  EXPECT_GE(CountOf("kept:timer"), 5u);

  // Both timers left their heaps (the long one without waiting for its due time) and their ids
  // are free; the kept owner's are still live.
  EXPECT_FALSE(Timer::S()->Cancel(repeatId));
  EXPECT_FALSE(Timer::S()->Cancel(laterId)) << "dropped when it reached the top of its heap";
  EXPECT_TRUE(Timer::S()->Cancel(kept->repeatId()));
}

TEST_F(ListenerLifetimeTest, AnOwnerDestroyedDuringAPassIsSkippedInThatPass) {
  Owner* first = MakeOwner("first");
  Owner* second = MakeOwner("second");
  first->victim = second->gameObject();
  Frame();
  // The first frame listener freed the second owner before its turn in the same pass; nothing
  // else of it ran after that either.
  EXPECT_EQ(CountOf("first:frame"), 1u);
  EXPECT_EQ(CountOf("second:frame"), 0u);
  EXPECT_EQ(CountOf("second:late"), 0u);
  EXPECT_EQ(CountOf("second:loop"), 0u);
  Frames(5);
  EnumEventSystem::S().Send(kEvent);
  EXPECT_EQ(CountOf("second:event"), 0u);
  EXPECT_EQ(CountOf("second:timer"), 0u);
}

TEST_F(ListenerLifetimeTest, AGoneListenerNoLongerCountsAsRegistered) {
  Owner* gone = MakeOwner("gone");
  engine::DestroyImmediate(gone->gameObject());
  // The same key takes a new owner's listener, and a gone one is not counted.
  Owner* fresh = engine::GameObject::Create("fresh")->AddComponent<Owner>();
  EXPECT_TRUE(EnumEventSystem::S().Register(kEvent, OnEvent(fresh, &Owner::OnEventSent)));
  EXPECT_FALSE(EnumEventSystem::S().Register(kEvent, OnEvent(fresh, &Owner::OnEventSent)))
      << "duplicates of a live listener are still refused";
  EnumEventSystem::ListenerWrap wrap;
  EXPECT_TRUE(wrap.Add(OnEvent(fresh, &Owner::OnEventSent)));
  EXPECT_EQ(wrap.Count(), 1u);
  engine::DestroyImmediate(fresh->gameObject());
  EXPECT_EQ(wrap.Count(), 0u);
}

}  // namespace
}  // namespace TesselFramework
