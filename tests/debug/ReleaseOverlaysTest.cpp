// The per-release overlays' template buttons and the universal overlay's country override.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "debug/ReleaseOverlays.h"
#include "debug/UniversalOverlays.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "tests/engine/EngineFixture.h"

namespace {

class ReleaseOverlaysTest : public enginetest::EngineFixture {
 protected:
  // An overlay object with the array "Canvas/ABObj/<array>/0 .. count-1" of buttons.
  engine::GameObject* MakeRelease(const char* array, int count) {
    engine::GameObject* root = engine::GameObject::CreateUI("Overlay");
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas", root->transform());
    engine::GameObject::CreateUI("adTestBtn", canvas->transform())->AddComponent<engine::Button>();
    engine::GameObject* area = engine::GameObject::CreateUI("ABObj", canvas->transform());
    engine::GameObject* group = engine::GameObject::CreateUI(array, area->transform());
    // Each button is named by its index, which is how the paths given to Press reach it. The array
    // must be in place before the overlay component is added.
    for (int i = 0; i < count; ++i) {
      engine::GameObject::CreateUI(std::to_string(i), group->transform())
          ->AddComponent<engine::Button>();
    }
    return root;
  }
  static void Press(engine::GameObject* root, const std::string& path) {
    // The path is relative to the root's transform and must lead to an object that carries a
    // Button.
    root->transform()->Find(path)->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
  }
};

TEST_F(ReleaseOverlaysTest, TheTournamentReleaseSendsTestClaimsOfOneTenAndFifty) {
  std::vector<int32_t> claims;
  // The claim amount travels as the first event argument and must be exactly an int32_t, since
  // std::any_cast throws on any other type, even another integer type.
  TesselFramework::OnEvent listener = [&claims](int32_t, TesselFramework::EventArgs& args) {
    claims.push_back(std::any_cast<int32_t>(args.at(0)));
  };
  TesselFramework::EnumEventSystem::S().Register(MainGame::EventID::TESTClaim, listener);
  engine::GameObject* root = MakeRelease("buttons", 7);
  root->AddComponent<MainGame::_2v3Test>();
  Frame();
  Press(root, "Canvas/ABObj/buttons/2");
  Press(root, "Canvas/ABObj/buttons/3");
  Press(root, "Canvas/ABObj/buttons/4");
  // The listener holds a reference to the local claims, so it has to leave the shared event system
  // before this test returns.
  TesselFramework::EnumEventSystem::S().UnRegister(MainGame::EventID::TESTClaim, listener);
  EXPECT_EQ(claims, (std::vector<int32_t>{1, 10, 50}));
}

TEST(UniversalOverlayTest, TheCountryShownIsTheOverridesName) {
  using MainGame::Testers::UniversalTest;
  // Override 0 shows the country passed in. Any other case here ignores that argument: 1 with "US"
  // still gives Brazil's name.
  EXPECT_EQ(UniversalTest::CountryLabel(0, "BR"), "BR");
  EXPECT_EQ(UniversalTest::CountryLabel(1, "US"), "巴西");
  EXPECT_EQ(UniversalTest::CountryLabel(2, "BR"), "墨西哥");
  EXPECT_EQ(UniversalTest::CountryLabel(4, "BR"), "美国");
  // The overlay extends the override the location checks read.
  UniversalTest::country = 2;
  // Both class names reach the same static value, so a write through the overlay is seen by code
  // reading the base.
  EXPECT_EQ(MainGame::UniversalTest::country, 2);
  // The static outlives the test, so it goes back to 0, meaning no override.
  UniversalTest::country = 0;
}

}  // namespace
