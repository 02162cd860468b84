// Engine systems are made with their engine and destroyed with it, after its scene.
#include "engine/EngineSystem.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/UISystem.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

std::vector<std::string>* g_notes = nullptr;

// Notes when it is made and destroyed, and counts the frames it sees.
class CountingSystem : public engine::EngineSystem {
 public:
  explicit CountingSystem(engine::Engine& engine)
      : hook_(engine.AddHook(engine::FramePhase::Update, [this] { ++frames; })) {
    if (g_notes) g_notes->push_back("system made");
  }
  ~CountingSystem() override {
    if (g_notes) g_notes->push_back("system destroyed");
  }
  int frames = 0;

 private:
  engine::HookHandle hook_;
};

// Registered before any engine exists, as a program's start-up does.
const bool kSystemsRegistered = [] {
  engine::RegisterEngineSystem<CountingSystem>();
  return true;
}();

class Unregistered : public engine::EngineSystem {
 public:
  explicit Unregistered(engine::Engine&) {}
};

// Reaches the system while the scene is torn down.
class SystemUser : public engine::Cloneable<SystemUser> {
 protected:
  void OnDestroy() override {
    auto* system = engine::Engine::Current()->FindSystem<CountingSystem>();
    g_notes->push_back(system ? "scene destroyed, system there" : "scene destroyed, no system");
  }
};

class EngineSystemTest : public EngineFixture {
 protected:
  EngineSystemTest() { g_notes = &log; }
  ~EngineSystemTest() override { g_notes = nullptr; }
};

TEST_F(EngineSystemTest, EachEngineHasItsOwnSystemsMadeAndDestroyedWithIt) {
  ASSERT_TRUE(kSystemsRegistered);
  CountingSystem& first = engine_->system<CountingSystem>();
  Frames(3);
  EXPECT_EQ(first.frames, 3);
  engine::GameObject::Create("User")->AddComponent<SystemUser>();
  log.clear();
  engine_.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"scene destroyed, system there", "system destroyed"}));

  log.clear();
  engine_ = std::make_unique<engine::Engine>();
  EXPECT_EQ(log, (std::vector<std::string>{"system made"}));
  EXPECT_EQ(engine_->system<CountingSystem>().frames, 0);  // a fresh one
  // The engine's own systems come from the one start-up registration.
  EXPECT_EQ(engine::UISystem::Current(), engine_->FindSystem<engine::UISystem>());
  EXPECT_NE(engine::UISystem::Current(), nullptr);
}

TEST_F(EngineSystemTest, MissingAndLateRegistrationsAreRefused) {
  EXPECT_EQ(engine_->FindSystem<Unregistered>(), nullptr);
  try {
    engine_->system<Unregistered>();
    ADD_FAILURE() << "an unregistered system was handed out";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Unregistered is missing"), std::string::npos) << e.what();
  }
  // Registering while an engine runs would leave that engine without the system.
  EXPECT_THROW(engine::RegisterEngineSystem<Unregistered>(), std::logic_error);
  EXPECT_THROW(engine::RegisterEngineSystem<CountingSystem>(), std::logic_error);
}

}  // namespace
}  // namespace enginetest
