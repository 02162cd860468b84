/*
 * Exercises singletons that are components on engine objects, from their first request to
 * application quit. S() returns the live component, adopts one already in the scene, or creates it
 * on the object that TMonoSingletonName describes, and then runs OnSingletonInit. The sample
 * classes share a path, share only a root, have no path, or throw from the hook, and they report
 * hook runs to one common list. The last test drives ScenetHelper::FindScenet directly, without
 * any singleton.
 */
#include "framework/app/TMonoSingleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/app/ScenetHelper.h"
#include "tests/framework/FrameworkFixture.h"

namespace TesselFramework {
namespace {

using engine::GameObject;
using testing::FrameworkFixture;

// One list serves all the sample classes, so it shows the order of hooks across types. It lives
// for the whole process, which is why the fixture's constructor empties it before each test.
std::vector<std::string>& Hooks() {
  static std::vector<std::string> hooks;
  return hooks;
}

class ToolA : public TMonoSingleton<ToolA> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/Shared";
  void OnSingletonInit() override {
    Hooks().push_back("ToolA");
    seenFromHook = S();  // its own accessor, from inside the hook
  }
  ToolA* seenFromHook = nullptr;
};

class ToolB : public TMonoSingleton<ToolB> {
 public:
  // The path equals ToolA's on purpose, so that both components must land on one object.
  static constexpr std::string_view TMonoSingletonName = "[Tools]/Shared";
  void OnSingletonInit() override { Hooks().push_back("ToolB"); }
};

class ToolC : public TMonoSingleton<ToolC> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/Other";
};

class Loose : public TMonoSingleton<Loose> {
 protected:
  void OnSingletonInit() override { Hooks().push_back("Loose"); }
};

class Flaky : public TMonoSingleton<Flaky> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[App]/Flaky";
  void OnSingletonInit() override {
    Hooks().push_back("Flaky");
    if (failNext) {
      // Cleared before the throw, so only the first hook run in the process fails and the next
      // request can succeed.
      failNext = false;
      throw std::runtime_error("hook");
    }
  }
  static inline bool failNext = true;
};

class TMonoSingletonTest : public FrameworkFixture {
 protected:
  TMonoSingletonTest() { Hooks().clear(); }
};

TEST_F(TMonoSingletonTest, PathsBuildTheChainAndShareObjects) {
  ToolA* a = ToolA::S();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, ToolA::S());
  EXPECT_EQ(a->seenFromHook, a);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"ToolA"}));

  GameObject* tools = GameObject::Find("[Tools]");
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->parent(), nullptr);
  EXPECT_TRUE(tools->persistent());
  EXPECT_EQ(a->gameObject()->name(), "Shared");
  EXPECT_EQ(a->gameObject()->parent(), tools);

  // Same path: the same object, a component of its own. Another path under the same root.
  ToolB* b = ToolB::S();
  EXPECT_EQ(b->gameObject(), a->gameObject());
  ToolC* c = ToolC::S();
  EXPECT_EQ(c->gameObject()->parent(), tools);
  // The two children are Shared, which carries both ToolA and ToolB, and Other, which carries
  // ToolC.
  EXPECT_EQ(tools->children().size(), 2u);
  EXPECT_EQ(engine_->roots().size(), 1u);
}

TEST_F(TMonoSingletonTest, WithoutAPathItGetsAnObjectOfItsOwn) {
  Loose* loose = Loose::S();
  EXPECT_EQ(loose->gameObject()->name(), "Singleton of Loose");
  EXPECT_TRUE(loose->gameObject()->persistent());
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"Loose"}));
}

TEST_F(TMonoSingletonTest, AComponentPlacedByHandIsAdoptedAndGetsItsHook) {
  GameObject* placed = GameObject::Create("Placed");
  Loose* byHand = placed->AddComponent<Loose>();
  // Adding the component by hand does not run the hook; the first S() does, when it finds the
  // component.
  EXPECT_TRUE(Hooks().empty());
  EXPECT_EQ(Loose::S(), byHand);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"Loose"}));
}

TEST_F(TMonoSingletonTest, ADestroyedSingletonIsMadeAgain) {
  Loose* first = Loose::S();
  engine::Destroy(first->gameObject());
  // Destroy takes effect at the end of a frame, so one has to pass before S() can see the
  // singleton as gone.
  Frame();
  Loose* second = Loose::S();
  ASSERT_NE(second, nullptr);
  // The second entry proves that a new component was made. Comparing the pointers would not, since
  // a freed address may be handed out again.
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"Loose", "Loose"}));
}

TEST_F(TMonoSingletonTest, AThrowingHookLeavesTheComponentToBeAdoptedAgain) {
  EXPECT_THROW(Flaky::S(), std::runtime_error);
  Flaky* flaky = Flaky::S();
  ASSERT_NE(flaky, nullptr);
  EXPECT_EQ(flaky->gameObject()->name(), "Flaky");
  // A single child means that the failed attempt's object was reused, while the two hook entries
  // show that the hook ran again on it.
  EXPECT_EQ(GameObject::Find("[App]")->children().size(), 1u);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"Flaky", "Flaky"}));
}

TEST_F(TMonoSingletonTest, AfterQuitOnlyExistingSingletonsAreReturned) {
  ToolA* a = ToolA::S();
  Frame();  // application messages reach started behaviours
  EXPECT_FALSE(MonoSingleton::isApplicationQuit());
  engine_->Quit();
  EXPECT_TRUE(MonoSingleton::isApplicationQuit());
  EXPECT_EQ(ToolA::S(), a);
  // ToolC was not requested before the quit, so there is nothing to return and nothing is created.
  EXPECT_EQ(ToolC::S(), nullptr);
  EXPECT_EQ(MonoSingleton::CreateMonoSingleton<Loose>(), nullptr);
}

TEST_F(TMonoSingletonTest, FindScenetBuildsAndFindsPaths) {
  EXPECT_EQ(ScenetHelper::FindScenet(nullptr, "", true, true), nullptr);
  EXPECT_TRUE(engine_->roots().empty());

  GameObject* b = ScenetHelper::FindScenet(nullptr, "A/B", true, true);
  ASSERT_NE(b, nullptr);
  GameObject* a = GameObject::Find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->persistent());
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(ScenetHelper::FindScenet(nullptr, "A/B", true, true), b);
  EXPECT_EQ(engine_->roots().size(), 1u);
  EXPECT_EQ(a->children().size(), 1u);

  // With both flags false a missing path gives null, and A keeps its single child.
  EXPECT_EQ(ScenetHelper::FindScenet(nullptr, "A/C", false, false), nullptr);
  EXPECT_EQ(a->children().size(), 1u);
  // Index 1 skips "x", so the search looks for "B" directly under a.
  EXPECT_EQ(ScenetHelper::FindScenet(a, std::vector<std::string>{"x", "B"}, 1, false, false), b);
}

}  // namespace
}  // namespace TesselFramework
