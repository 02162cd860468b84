// The effect manager with the game's own effect templates: the overlay panel, sorting orders,
// pools, lifetimes and the active list; the sorting-order observer; the effect mask.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "presentation/panels/SortingOrderObserver.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIRoot.h"
#include "presentation/widgets/EffectBase.h"
#include "presentation/widgets/EffectMask.h"
#include "presentation/widgets/EffectMgr.h"
#include "presentation/widgets/UIParticlePanel.h"
#include "tests/presentation/panels/PanelFixture.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace TesselFramework;

// Counts its resets.
class CountingEffect : public EffectBase {
 public:
  // Public so that a test can tell whether recycling went through Reset, which depends on the
  // effect being in the active list.
  int resets = 0;
  void Reset() override { ++resets; }
};

class EffectMgrTest : public paneltest::PanelFixture {
 protected:
  EffectMgr& fx() { return *EffectMgr::S(); }
  static std::vector<int> Orders(GameObject* effect) {
    std::vector<int> orders;
    // The true includes renderers on inactive objects, so the orders can be read before the
    // overlay panel has been shown and while an effect is pooled.
    for (auto* r : effect->GetComponentsInChildren<engine::SortedRenderer>(true))
      orders.push_back(r->sortingOrder());
    return orders;
  }
  // True while the object waits in a pool (under its hidden container).
  static bool Pooled(GameObject* effect) {
    // A pooled object sits two levels below PoolMgr, under the container of its pool. The null
    // checks let an effect with no parent or grandparent count as not pooled.
    return effect->parent() && effect->parent()->parent() &&
           effect->parent()->parent()->name() == "PoolMgr";
  }
};

TEST_F(EffectMgrTest, AnOverlayEffectOpensThePanelOnTopAndDrawsAboveOrdinaryPanels) {
  ASSERT_EQ(mgr().FindPanel(UIID::UIParticlePanel), nullptr);
  // A lifetime of -1 keeps the effect until someone recycles or destroys it. The call also opens
  // the overlay panel, which the check above proved closed.
  GameObject* sparks = fx().ShowUIEffect("GridLetterSplash", {300, 400, 0}, -1, 0);
  ASSERT_NE(sparks, nullptr);
  auto* panel = dynamic_cast<UIParticlePanel*>(mgr().FindPanel(UIID::UIParticlePanel));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(sparks->parent(), panel->gameObject());
  EXPECT_EQ(sparks->name(), "GridLetterSplash");
  EXPECT_EQ(sparks->layer(), 5);
  EXPECT_EQ(Orders(sparks), (std::vector<int>{1000, 1000}));
  EXPECT_EQ(sparks->transform()->position(), Vector3(300, 400, 0));

  // Without a root the in-panel form goes to the same overlay, at offset 0; with an offset the
  // order follows.
  GameObject* boom = fx().ShowUIEffectInPanel("ToolBoom", {0, 0, 0}, -1, nullptr, 77);
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->parent(), panel->gameObject());
  // The 77 passed in has no effect without a root: the order is the overlay's 1000 plus an offset
  // of 0. ShowUIEffect does add its last number, so 5 gives 1005.
  EXPECT_EQ(Orders(boom), (std::vector<int>{1000, 1000}));
  GameObject* raised = fx().ShowUIEffect("ToolBoom", {0, 0, 0}, -1, 5);
  EXPECT_EQ(Orders(raised), (std::vector<int>{1005, 1005}));
  EXPECT_EQ(mgr().FindPanel(UIID::UIParticlePanel), panel) << "opened once";

  // Under a root of the caller's, the caller's order as it is.
  GameObject* root = GameObject::CreateUI("EffectRoot", panel->transform());
  GameObject* trail = fx().ShowUIEffectInPanel("ToolTrail", {10, 20, 0}, -1, root->transform(), 42);
  EXPECT_EQ(trail->parent(), root);
  // Given a root, the 42 is the sorting order itself and is not added to the 1000 of the panel
  // above it.
  EXPECT_EQ(Orders(trail), (std::vector<int>{42, 42}));
}

TEST_F(EffectMgrTest, TheStartUpHookMakesTheGamesPools) {
  EffectRegister::Register();
  for (const char* name : {"FindWordEffect", "WordLineEffect", "ToolTrail", "GridLetterSplash",
                           "combo_effect_1", "combo_effect_5"})
    EXPECT_TRUE(ScenetPoolMgr::S()->HasPool(name)) << name;
  // Five word bursts wait made; the sixth is made on demand.
  std::vector<GameObject*> taken;
  for (int i = 0; i < 6; ++i)
    taken.push_back(fx().ShowUIEffect("FindWordEffect", {}, 1, 0));
  // A set drops duplicates, so six entries mean that no copy was handed out twice while still in
  // use.
  EXPECT_EQ(std::set<GameObject*>(taken.begin(), taken.end()).size(), 6u);
  Frame();  // the overlay panel shows from the next re-sort on
  for (GameObject* t : taken)
    EXPECT_TRUE(t->activeInHierarchy());
}

TEST_F(EffectMgrTest, AMissingTemplateShowsNothing) {
  EXPECT_EQ(fx().ShowUIEffect("NoSuchEffect", {}, 1, 0), nullptr);
  EXPECT_EQ(fx().AllocateEffectObj("NoSuchEffect"), nullptr);
  // A pool for an unknown template is not created at all, so a later HasPool answers no instead of
  // pointing at an empty pool.
  fx().AddEffectPool("NoSuchEffect", 10, 2);
  EXPECT_FALSE(ScenetPoolMgr::S()->HasPool("NoSuchEffect"));
}

// A pooled effect with a lifetime goes back to its pool and then calls back, once; one without a
// pool is destroyed instead.
TEST_F(EffectMgrTest, ALifetimeRecyclesTheEffectAndThenCallsBack) {
  fx().AddEffectPool("GridLetterSplash", 100, 5);
  ASSERT_TRUE(ScenetPoolMgr::S()->HasPool("GridLetterSplash"));
  struct Case {
    const char* name;
    bool pooled;
  };
  // The same steps run with and without a pool; only the fate of the object at the end of its
  // lifetime differs.
  for (const Case& c : {Case{"GridLetterSplash", true}, Case{"ToolBoom", false}}) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    // Held by a Ref because the case without a pool destroys the object, and the Ref then tests
    // false where a raw pointer would dangle.
    engine::Ref<GameObject> effect =
        fx().ShowUIEffect(c.name, {100, 100, 0}, 1.5f, 0, [&calls] { ++calls; });
    ASSERT_TRUE(effect);
    // A frame is a sixtieth of a second by default. The lifetime of 1.5 s therefore lies between
    // frame 80 at 1.33 s and frame 100 at 1.67 s.
    Frames(80);  // 1.33 s
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Pooled(effect.get()));
    Frames(20);  // 1.67 s
    EXPECT_EQ(calls, 1);
    if (c.pooled) {
      ASSERT_TRUE(effect);
      EXPECT_TRUE(Pooled(effect.get()));
      // What goes back to the pool must be neutral for its next user: scale one and no particle
      // system still emitting.
      EXPECT_EQ(effect->transform()->localScale(), Vector3::one());
      for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
        EXPECT_FALSE(ps->isEmitting());
    } else {
      EXPECT_FALSE(effect) << "destroyed";
    }
    // Another 2 s, longer than the whole lifetime, would bring out a second callback.
    Frames(120);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(EffectMgrTest, APooledCopyIsReusedAndItsEffectBaseResetOnlyWhileActive) {
  fx().AddEffectPool("ToolBoom", 10, 1);
  GameObject* first = fx().AllocateEffectObj("ToolBoom");
  // The component stays on the pooled object, so the same counter sees every later use of this
  // copy.
  auto* counter = first->AddComponent<CountingEffect>();
  // Allocating alone does not enter the effect in the active list; showing it does. Only an effect
  // found in that list is reset when it is recycled.
  EXPECT_TRUE(fx().RecycleEffect(first));
  EXPECT_EQ(counter->resets, 0) << "never shown: not in the active list";
  // Recycling twice: the pool keeps one entry.
  EXPECT_TRUE(fx().RecycleEffect(first));

  // The lifetime here is 0.5 s, and the 40 frames below are 0.67 s, enough to bring the effect
  // back to its pool by itself.
  GameObject* shown = fx().ShowEffect("ToolBoom", {50, 60, 0}, 0, 0.5f);
  EXPECT_EQ(shown, first) << "the cached copy comes back";
  EXPECT_TRUE(counter->acitve);
  ASSERT_EQ(fx().activeEffects().size(), 1u);
  EXPECT_EQ(fx().activeEffects()[0].get(), counter);
  EXPECT_EQ(shown->parent(), fx().gameObject()) << "a world effect sits under the manager";
  Frames(40);
  EXPECT_TRUE(Pooled(shown));
  EXPECT_EQ(counter->resets, 1);
  EXPECT_FALSE(counter->acitve);
  EXPECT_TRUE(fx().activeEffects().empty());
  // The first allocation returns the cached copy and the second must be another object. Had the
  // double recycle above stored the copy twice, two users would now share it.
  EXPECT_EQ(fx().AllocateEffectObj("ToolBoom"), first);
  EXPECT_NE(fx().AllocateEffectObj("ToolBoom"), first) << "the pool held it once";
  EXPECT_FALSE(fx().RecycleEffect(nullptr));
}

// The pending recycle of an effect's earlier use never reaches its next one, and an effect
// destroyed early takes its callback with it.
TEST_F(EffectMgrTest, AnEarlyRecycleOrDestroyDropsThePendingLifetime) {
  fx().AddEffectPool("GridLetterSplash", 10, 1);
  int calls = 0;
  GameObject* a = fx().ShowUIEffect("GridLetterSplash", {}, 1, 0, [&calls] { ++calls; });
  Frames(30);
  // Recycled at 0.5 s of a 1 s lifetime. This drops the callback along with the pending recycle,
  // so a caller that waits for it is not told.
  fx().RecycleEffect(a);
  GameObject* again = fx().ShowUIEffect("GridLetterSplash", {}, -1, 0);
  // Getting the same object back is what gives the test its meaning: only then could the old
  // lifetime hit the new use.
  ASSERT_EQ(again, a);
  // Sixty frames more make 1.5 s since the first show, past the moment when the old lifetime would
  // have ended.
  Frames(60);
  EXPECT_FALSE(Pooled(again)) << "still shown: the old lifetime was dropped";
  EXPECT_EQ(calls, 0);

  GameObject* b = fx().ShowUIEffect("ToolBoom", {}, 1, 0, [&calls] { ++calls; });
  engine::Destroy(b);
  Frames(90);
  EXPECT_EQ(calls, 0);
}

TEST_F(EffectMgrTest, AnObserverFollowsItsPanelsCanvasWithItsOffset) {
  GameObject* holder = GameObject::CreateUI("Holder");
  auto* canvas = holder->AddComponent<engine::Canvas>();
  // Shown with order 0, so a renderer that the observer leaves alone can be told apart below.
  GameObject* effect = fx().ShowUIEffectInPanel("ToolBoom", {}, -1, holder->transform(), 0);
  auto* observer = effect->AddComponent<SortingOrderObserver>();
  auto renderers = effect->GetComponentsInChildren<engine::SortedRenderer>(true);
  ASSERT_EQ(renderers.size(), 2u);
  observer->m_TargetCanvas = canvas;
  observer->m_Renderer = renderers[0];
  observer->m_OrderOffset = 2;
  canvas->set_sortingOrder(210);
  observer->OnSortingOrderUpdate();
  // The order is the canvas's plus the offset, 210 + 2, and goes to the one renderer named. With
  // allChild set, both renderers get 300 + 2.
  EXPECT_EQ(Orders(effect), (std::vector<int>{212, 0}));
  observer->allChild = true;
  canvas->set_sortingOrder(300);
  observer->OnSortingOrderUpdate();
  EXPECT_EQ(Orders(effect), (std::vector<int>{302, 302}));
  observer->m_TargetCanvas = nullptr;
  observer->OnSortingOrderUpdate();
  EXPECT_EQ(Orders(effect), (std::vector<int>{302, 302})) << "without a canvas: nothing";
}

// An open panel's re-sort reaches the observers inside it.
TEST_F(EffectMgrTest, APanelsResortUpdatesItsObservers) {
  // Shown only to open the overlay panel, which the next line needs to find.
  fx().ShowUIEffect("ToolBoom", {}, -1, 0);
  auto* panel = mgr().FindPanel(UIID::UIParticlePanel);
  GameObject* effect = fx().ShowUIEffectInPanel("ToolBoom", {}, -1, panel->transform(), 0);
  auto* observer = effect->AddComponent<SortingOrderObserver>();
  observer->m_TargetCanvas = panel->GetComponent<engine::Canvas>();
  observer->m_Renderer = effect->GetComponentsInChildren<engine::SortedRenderer>(true)[0];
  observer->m_OrderOffset = 3;
  panel->UpdateCanvasSortingOrder();
  // Compared with the canvas's order after the re-sort, not with a fixed number, since the re-sort
  // may assign a new one.
  EXPECT_EQ(Orders(effect)[0], panel->GetComponent<engine::Canvas>()->sortingOrder() + 3);
}

TEST_F(EffectMgrTest, AMaskWritesItsScreenRectangleToTheParticlesBelowIt) {
  Frame();
  // Placed under the root canvas so that size and position can be read directly as the mask's
  // screen units.
  GameObject* panel = GameObject::CreateUI("Masked", mgr().uiRoot()->rootCanvas()->transform());
  panel->rectTransform()->set_sizeDelta({400, 200});
  panel->rectTransform()->set_anchoredPosition({100, -50});
  auto* mask = panel->AddComponent<EffectMask>();
  GameObject* effect = fx().ShowUIEffectInPanel("ToolBoom", {}, -1, panel->transform(), 0);
  effect->transform()->set_localPosition({});
  Frame();
  mask->Refresh();
  // The rectangle is the position plus and minus half the size: 100 ± 200 gives -100 to 300, and
  // -50 ± 100 gives -150 to 50.
  EXPECT_NEAR(mask->minX, 100 - 200, 0.5f);
  EXPECT_NEAR(mask->maxX, 100 + 200, 0.5f);
  EXPECT_NEAR(mask->minY, -50 - 100, 0.5f);
  EXPECT_NEAR(mask->maxY, -50 + 100, 0.5f);
  for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ASSERT_TRUE(ps->material());
    // The material gets the edges divided by 100, so -100 arrives as -1 and the upper edge of 50
    // as 0.5.
    EXPECT_FLOAT_EQ(ps->material()->GetFloat("_MinX"), mask->minX / 100);
    EXPECT_FLOAT_EQ(ps->material()->GetFloat("_MaxY"), mask->maxY / 100);
  }
}

}  // namespace
}  // namespace presentationtest
