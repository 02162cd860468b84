/*
 * Covers the container that owns a game's models, systems and utilities, together with the events
 * and bindable properties built around it. Parts are made on their first request and then kept,
 * and commands and queries reach them through GetArchitecture(). Handlers live as long as the
 * token returned at registration, whether it is a local variable or a component's member.
 * GameArchitecture is shared by the whole process, so both fixtures reset it when a test ends, and
 * the sample parts write their hooks to g_Log to make the order visible.
 */
#include "framework/architecture/Architecture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tests/framework/FrameworkFixture.h"

namespace TesselFramework {
namespace {

// Shared by all the sample parts; the ArchitectureTest constructor clears it, so its tests see
// just their own entries.
std::vector<std::string> g_Log;

class CountModel : public AbstractModel {
 public:
  BindableProperty<int> count{0};

 protected:
  void OnInit() override { g_Log.push_back("init CountModel"); }
  void OnDeinit() override { g_Log.push_back("deinit CountModel"); }
};

class ScoreSystem : public AbstractSystem {
 public:
  int inits = 0;

 protected:
  void OnInit() override {
    ++inits;
    g_Log.push_back("init ScoreSystem");
    // A hook may reach other parts, and itself, without running twice.
    GetArchitecture().GetModel<CountModel>();
    EXPECT_EQ(&GetArchitecture().GetSystem<ScoreSystem>(), this);
  }
  void OnDeinit() override { g_Log.push_back("deinit ScoreSystem"); }
};

class TimerSystem : public AbstractSystem {
 protected:
  void OnInit() override { g_Log.push_back("init TimerSystem"); }
  void OnDeinit() override { g_Log.push_back("deinit TimerSystem"); }
};

class BrokenSystem : public AbstractSystem {
 public:
  int inits = 0;

 protected:
  void OnInit() override {
    ++inits;
    // The throw comes after the increment, so inits counts attempts, failed ones included.
    throw std::runtime_error("no config");
  }
};

struct Doubler : IUtility {
  int Twice(int v) const { return v * 2; }
};

class AddCommand : public AbstractCommand {
 public:
  explicit AddCommand(int amount) : m_Amount(amount) {}

 protected:
  void OnExecute() override {
    auto& count = GetArchitecture().GetModel<CountModel>().count;
    count.set_Value(count.Value() + GetArchitecture().GetUtility<Doubler>().Twice(m_Amount));
  }

 private:
  int m_Amount;
};

class CountQuery : public AbstractQuery<int> {
 protected:
  int OnDo() override { return GetArchitecture().GetModel<CountModel>().count.Value(); }
};

class GameArchitecture : public Architecture<GameArchitecture> {
 protected:
  void Init() override { g_Log.push_back("init GameArchitecture"); }
};

struct LevelWon {
  int level;
};

class ArchitectureTest : public ::testing::Test {
 protected:
  ArchitectureTest() { g_Log.clear(); }
  // Drops the shared instance, so the next test starts without parts and Init runs again.
  ~ArchitectureTest() override { GameArchitecture::ResetInterface(); }
};

TEST_F(ArchitectureTest, PartsAreMadeOnFirstRequestAndInitialisedOnce) {
  auto& arch = GameArchitecture::Interface();
  EXPECT_EQ(&GameArchitecture::Interface(), &arch);
  EXPECT_FALSE(arch.HasSystem<ScoreSystem>());

  auto& score = arch.GetSystem<ScoreSystem>();
  EXPECT_EQ(&arch.GetSystem<ScoreSystem>(), &score);
  EXPECT_EQ(score.inits, 1);
  EXPECT_TRUE(arch.HasSystem<ScoreSystem>());
  arch.GetSystem<TimerSystem>();
  // ScoreSystem logs before it asks for CountModel, so the model's line follows although it is
  // needed by the system. TimerSystem comes last because it was requested last.
  EXPECT_EQ(g_Log, (std::vector<std::string>{"init GameArchitecture", "init ScoreSystem",
                                             "init CountModel", "init TimerSystem"}));

  g_Log.clear();
  arch.Deinit();  // systems newest first, then models
  EXPECT_EQ(g_Log, (std::vector<std::string>{"deinit TimerSystem", "deinit ScoreSystem",
                                             "deinit CountModel"}));
  // Deinit removes the parts as well as running their hooks, so the request below has to build a
  // new system.
  EXPECT_FALSE(arch.HasSystem<ScoreSystem>());
  EXPECT_EQ(arch.GetSystem<ScoreSystem>().inits, 1);  // a fresh instance
}

TEST_F(ArchitectureTest, AThrowingHookKeepsItsInstanceAndDoesNotRunAgain) {
  auto& arch = GameArchitecture::Interface();
  EXPECT_THROW(arch.GetSystem<BrokenSystem>(), std::runtime_error);
  // The second request returns the instance whose hook threw; a count of 2 would mean that the
  // hook had been run again.
  EXPECT_EQ(arch.GetSystem<BrokenSystem>().inits, 1);
}

TEST_F(ArchitectureTest, RegisteredInstancesStandForTheirType) {
  struct FakeScore : ScoreSystem {};
  auto& arch = GameArchitecture::Interface();
  auto& registered = arch.RegisterSystem<ScoreSystem>(std::make_unique<FakeScore>());
  // The lookup key is the type named at registration, not the object's own type, so asking for
  // ScoreSystem yields the FakeScore.
  EXPECT_NE(dynamic_cast<FakeScore*>(&arch.GetSystem<ScoreSystem>()), nullptr);
  EXPECT_EQ(&arch.GetSystem<ScoreSystem>(), &registered);
  // A second registration keeps the first instance.
  EXPECT_EQ(&arch.RegisterSystem<ScoreSystem>(std::make_unique<ScoreSystem>()), &registered);
}

TEST_F(ArchitectureTest, CommandsQueriesAndUtilitiesReachTheArchitecture) {
  auto& arch = GameArchitecture::Interface();
  arch.SendCommand<AddCommand>(3);
  AddCommand again(1);
  arch.SendCommand(again);
  CountQuery query;
  // The count starts at 0; the first command adds 2 * 3 = 6 and the second adds 2 * 1 = 2, which
  // gives 8.
  EXPECT_EQ(arch.SendQuery(query), 8);
}

TEST_F(ArchitectureTest, EventsFollowTheirTokens) {
  auto& arch = GameArchitecture::Interface();
  std::vector<std::string> got;
  // Declared ahead of the first handler, which captures it by reference, and filled in afterwards.
  // It has to hold its token before the first send for the removal to do anything.
  Unregister second;
  auto first = arch.RegisterEvent<LevelWon>([&](const LevelWon& e) {
    got.push_back("first " + std::to_string(e.level));
    second.UnRegister();  // removed during the send: not called afterwards
  });
  second = arch.RegisterEvent<LevelWon>(
      [&](const LevelWon& e) { got.push_back("second " + std::to_string(e.level)); });
  {
    // The token is destroyed at the end of this block and takes its handler with it, so "scoped"
    // is never logged.
    auto scoped = arch.RegisterEvent<LevelWon>([&](const LevelWon&) { got.push_back("scoped"); });
  }
  // The first handler logs 7 and removes the second before its turn, so the second sees neither 7
  // nor 8.
  arch.SendEvent(LevelWon{7});
  arch.SendEvent(LevelWon{8});
  EXPECT_EQ(got, (std::vector<std::string>{"first 7", "first 8"}));

  // A token may outlive the architecture that made it.
  auto late = arch.RegisterEvent<LevelWon>([](const LevelWon&) {});
  GameArchitecture::ResetInterface();
  // The event registry went with the architecture, so the token must cope with its handler's home
  // being gone and still become inactive.
  late.UnRegister();
  EXPECT_FALSE(late.active());
}

TEST(BindablePropertyTest, TellsListenersOfRealChangesOnly) {
  BindableProperty<std::string> name{"ann"};
  std::vector<std::string> seen;
  // The handler is called at once with "ann". After that only the first "bob" is reported: the
  // repeat is no change, "cat" is set silently, and "dan" arrives after the token was released.
  auto token = name.RegisterWithInitValue([&](const std::string& v) { seen.push_back(v); });
  name.set_Value("bob");
  name.set_Value("bob");
  name.SetValueWithoutEvent("cat");
  EXPECT_EQ(name.Value(), "cat");
  token.UnRegister();
  name.set_Value("dan");
  EXPECT_EQ(seen, (std::vector<std::string>{"ann", "bob"}));
  EXPECT_EQ(name.ListenerCount(), 0u);
}

// A component keeps its tokens as members, so destroying its object removes its handlers.
class CoinLabel : public engine::Behaviour {
 public:
  void Bind(BindableProperty<int>& coins, IArchitecture& arch, int* calls) {
    // The handler captures this, so it must not outlive the component; keeping the token in
    // m_Tokens ties the two together.
    m_Tokens += coins.Register([this, calls](const int& v) {
      m_Shown = v;
      ++*calls;
    });
    m_Tokens += arch.RegisterEvent<LevelWon>([this, calls](const LevelWon& e) {
      m_Shown = e.level;
      ++*calls;
    });
  }

 private:
  UnregisterList m_Tokens;
  int m_Shown = 0;
};

class ArchitectureLifetimeTest : public testing::FrameworkFixture {
 protected:
  // Runs before the base fixture's destructor, so the architecture is dropped while the fixture is
  // still whole.
  ~ArchitectureLifetimeTest() override { GameArchitecture::ResetInterface(); }
};

TEST_F(ArchitectureLifetimeTest, HandlersDieWithTheirComponent) {
  auto& arch = GameArchitecture::Interface();
  auto& coins = arch.GetModel<CountModel>().count;
  // Kept outside the component so that it can be read after the component is destroyed.
  int calls = 0;
  auto* object = engine::GameObject::Create("CoinLabel");
  object->AddComponent<CoinLabel>()->Bind(coins, arch, &calls);
  coins.set_Value(5);
  arch.SendEvent(LevelWon{2});
  // One call came from the property and one from the event.
  EXPECT_EQ(calls, 2);

  engine::Destroy(object);
  Frame();
  coins.set_Value(6);
  arch.SendEvent(LevelWon{3});
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(coins.ListenerCount(), 0u);
}

}  // namespace
}  // namespace TesselFramework
