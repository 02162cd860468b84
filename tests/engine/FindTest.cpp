/*
 * Checks lookup by name and by component type over the whole scene: children are found as well as
 * roots, and inactive objects are passed over until they are switched on.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

class FindMarker : public engine::Behaviour {};

using FindTest = EngineFixture;

TEST_F(FindTest, FindsActiveObjectsAndComponentsAnywhereInTheScene) {
  using engine::GameObject;
  GameObject* a = GameObject::Create("A");
  GameObject* hidden = GameObject::Create("B", a->transform());
  hidden->SetActive(false);
  hidden->AddComponent<FindMarker>();
  GameObject* b = GameObject::Create("B");
  GameObject* deep = GameObject::Create("Deep", b->transform());

  EXPECT_EQ(GameObject::Find("B"), b);  // the inactive one is not seen
  EXPECT_EQ(GameObject::Find("Deep"), deep);
  EXPECT_EQ(GameObject::Find("Missing"), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<FindMarker>(), nullptr);

  FindMarker* visible = deep->AddComponent<FindMarker>();
  EXPECT_EQ(GameObject::FindObjectOfType<FindMarker>(), visible);
  hidden->SetActive(true);
  // Two active markers match now, and the one under A, the root created first, is the one
  // returned.
  EXPECT_EQ(GameObject::FindObjectOfType<FindMarker>(), hidden->GetComponent<FindMarker>());
}

}  // namespace
}  // namespace enginetest
