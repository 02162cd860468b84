/*
 * Builds small object trees on the engine fixture and checks component search, cloning and scene
 * loading through what callers can observe. Two helper behaviours carry the cloning checks: one
 * cannot be copied and must drop out, while the other holds handles and notes what it sees when it
 * wakes. The scene test shares lists and handles between the builder lambdas and the test body, so
 * the captured locals must outlive the frame that runs them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

using Scene = EngineFixture;

// Deliberately not Cloneable, which is what makes Instantiate leave it out of a copy.
class Marker : public Behaviour {};

TEST_F(Scene, GetComponentsSearchChildrenDepthFirst) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* a1 = GameObject::Create("a1", a->transform());
  GameObject* b = GameObject::Create("b", root->transform());
  auto* m1 = a1->AddComponent<Marker>();
  auto* m2 = b->AddComponent<Marker>();
  // Switching off a also hides m1 on its child a1. The plain searches must therefore skip to m2,
  // while those passing true reach m1 first, because a's subtree is walked before b.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), m2);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m1);
  EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(m1, m2));
  EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(m2));
  // The upward search begins at the component's own object, so a1's transform is found before a's.
  EXPECT_EQ(m1->GetComponentInParent<engine::Transform>(true), a1->transform());
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
}

// Holds a handle to a sibling object; a copy must point at the copied sibling.
class Linker : public engine::Cloneable<Linker> {
 public:
  Ref<GameObject> target;
  Ref<GameObject> outside;
  int woke = 0;
  bool targetKnownAtAwake = false;
  void OnCloned(const engine::CloneMap& map) override {
    // Both handles go through the same call: one to an object inside the copied tree is swapped
    // for its copy, one to anything else comes back unchanged.
    target = map.Remap(target);
    outside = map.Remap(outside);
  }

 protected:
  void Awake() override {
    ++woke;
    // Testing target first keeps a wake with an empty handle from dereferencing it. The flag turns
    // true only if remapping happened before Awake.
    targetKnownAtAwake = target && target->GetComponent<Marker>() == nullptr;
  }
};

TEST_F(Scene, InstantiateCopiesTheTreeAndWakesItOnceComplete) {
  GameObject* elsewhere = GameObject::Create("elsewhere");
  GameObject* original = GameObject::CreateUI("Card");
  original->rectTransform()->set_anchoredPosition({40, 50});
  original->set_tag("card");
  original->set_layer(5);
  GameObject* face = GameObject::CreateUI("+Face", original->transform());
  GameObject* back = GameObject::Create("Back", original->transform());
  back->SetActive(false);
  auto* link = original->AddComponent<Linker>();
  link->target = face;
  link->outside = elsewhere;
  original->AddComponent<Marker>();  // not copyable: left out with a warning

  GameObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Card(Clone)");
  EXPECT_EQ(copy->tag(), "card");
  EXPECT_EQ(copy->layer(), 5);
  ASSERT_NE(copy->rectTransform(), nullptr);
  EXPECT_EQ(copy->rectTransform()->anchoredPosition(), engine::Vector2(40, 50));
  engine::Transform* copiedFace = copy->transform()->Find("+Face");
  ASSERT_NE(copiedFace, nullptr);
  EXPECT_FALSE(copy->transform()->Find("Back")->gameObject()->activeSelf());
  auto* copiedLink = copy->GetComponent<Linker>();
  ASSERT_NE(copiedLink, nullptr);
  EXPECT_EQ(copiedLink->target.get(), copiedFace->gameObject());
  EXPECT_EQ(copiedLink->outside.get(), elsewhere);
  // The copy carries over the original's counter, so a single wake shows as that count plus one.
  EXPECT_EQ(copiedLink->woke, original->GetComponent<Linker>()->woke + 1);  // woke once
  EXPECT_TRUE(copiedLink->targetKnownAtAwake);
  EXPECT_EQ(copy->GetComponent<Marker>(), nullptr);

  // Under a parent the local values are kept.
  GameObject* holder = GameObject::CreateUI("holder");
  holder->rectTransform()->set_anchoredPosition({1000, 0});
  // Instantiating a component copies its whole object and returns the matching component on the
  // copy.
  Linker* second = engine::Instantiate(link, holder->transform());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->transform()->parent(), holder->transform());
  EXPECT_EQ(second->GetComponent<engine::RectTransform>()->anchoredPosition(),
            engine::Vector2(40, 50));
}

TEST_F(Scene, PersistentObjectsSurviveASceneChange) {
  std::vector<std::string> built;
  // Ref handles turn false once their object is destroyed, so they can be tested after the scene
  // change where raw pointers could not.
  Ref<GameObject> sceneObject, keptObject, keptChild;
  engine_->RegisterScene("first", [&] {
    built.push_back("first");
    sceneObject = GameObject::Create("scene object");
    keptObject = GameObject::Create("kept");
    keptChild = GameObject::Create("kept child", keptObject->transform());
    // The child is passed on purpose: the mark has to reach its root, or keptObject would go with
    // the scene.
    engine::DontDestroyOnLoad(keptChild.get());  // keeps its root
  });
  engine_->RegisterScene("second", [&] { built.push_back("second"); });
  ASSERT_TRUE(engine_->LoadScene("first"));  // outside a frame: at once
  EXPECT_EQ(engine_->activeSceneName(), "first");
  EXPECT_TRUE(keptChild->persistent());

  // Asked for during a frame: at its end.
  auto hook = engine_->AddHook(engine::FramePhase::Update, [&] {
    // The size check makes the request only while "first" is the sole scene built, so later
    // updates do not load "second" again.
    if (built.size() == 1) engine_->LoadScene("second");
  });
  Frame();
  EXPECT_THAT(built, ElementsAre("first", "second"));
  EXPECT_FALSE(sceneObject);
  EXPECT_TRUE(keptObject);
  EXPECT_TRUE(keptChild);
  EXPECT_EQ(engine_->activeSceneName(), "second");
  EXPECT_FALSE(engine_->LoadScene("nowhere"));
}

}  // namespace
}  // namespace enginetest
