/*
 * Exercises pools of cloned game objects, first one pool alone, then a group that picks pools by
 * name, the count observer and the scene-wide manager. The fixture supplies a parent and a
 * template object whose ResetCounter raises a global count, which tells how often copies were
 * reset. Destruction completes only when a frame runs, so tests check IsDestroying before Frame()
 * and weak references or live counts after it. Copies return to their pool's container on
 * recycling, and groups find that pool by the copy's current name.
 */
#include "framework/pooling/ScenetPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/DebugLog.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/ObjectPoolObserver.h"
#include "framework/pooling/PoolObjectComponent.h"
#include "framework/pooling/ScenetPoolGroup.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "framework/pooling/UIPoolStrategy.h"
#include "tests/framework/support/SceneFixture.h"

namespace TesselFramework {
namespace {

// Shared by every copy, since each clone has its own component and a surplus copy is destroyed
// together with it. The fixture constructor sets it back to zero, so the totals below belong to
// one test.
int g_resets = 0;

class ResetCounter : public engine::Cloneable<ResetCounter, PoolObjectComponent> {
 public:
  void OnReset2Cache() override { ++g_resets; }
};

class ScenetPoolTest : public testing::SceneFixture {
 protected:
  ScenetPoolTest() {
    g_resets = 0;
    parent_ = engine::GameObject::Create("Pools");
    formlet_ = engine::GameObject::Create("Tile");
    formlet_->AddComponent<ResetCounter>();
    // The child lets tests see that a copy brings its whole hierarchy, and that layer changes
    // reach below the top object.
    engine::GameObject::Create("Letter", formlet_->transform());
  }

  engine::GameObject* parent_;
  engine::GameObject* formlet_;
};

TEST_F(ScenetPoolTest, InitCreatesNamedCopiesUnderAHiddenContainer) {
  ScenetPool pool;
  pool.InitPool("tile", parent_->transform(), formlet_, 5, 10);
  EXPECT_EQ(pool.currentCount(), 5);
  ASSERT_TRUE(pool.root());
  EXPECT_EQ(pool.root()->gameObject()->name(), "tile");
  EXPECT_EQ(pool.root()->parent(), parent_->transform());
  EXPECT_FALSE(pool.root()->gameObject()->activeSelf());
  // Filling the cache resets each new copy once: the smaller of 5 and 10 gives five copies and
  // five resets.
  EXPECT_EQ(g_resets, 5);

  engine::GameObject* copy = pool.Allocate();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "tile");
  EXPECT_NE(copy->transform()->Find("Letter"), nullptr);
  EXPECT_EQ(pool.currentCount(), 4);

  base::ScopedLogCapture capture;
  // A second InitPool only logs; the pool keeps its first name.
  pool.InitPool("again", parent_->transform(), formlet_, 1, 1);
  EXPECT_TRUE(capture.Contains("Already Init ScenetPool."));
  EXPECT_EQ(pool.poolName(), "tile");
}

TEST_F(ScenetPoolTest, CreationBoundAndUninitialisedPool) {
  ScenetPool pool;
  {
    base::ScopedLogCapture capture;
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_TRUE(capture.Contains("ScenetPool Not Init With Formlet."));
  }
  // Here the bound really stops creation, unlike in ObjectPool. Nothing is made in advance and
  // nothing is recycled, so three calls create copies and the fourth returns null.
  pool.set_maxCreateCount(3);
  pool.InitPool("tile", parent_->transform(), formlet_, 10, 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(pool.Allocate(), nullptr);
  EXPECT_EQ(pool.Allocate(), nullptr);
}

TEST_F(ScenetPoolTest, RecyclingIntoAFullPoolResetsThenDestroys) {
  ScenetPool pool;
  pool.InitPool("tile", parent_->transform(), formlet_, 2, 0);
  engine::GameObject* a = pool.Allocate();
  engine::GameObject* b = pool.Allocate();
  engine::GameObject* c = pool.Allocate();
  // The raw pointer cannot be tested once the object is gone; this reference turns false when the
  // frame completes the destruction.
  engine::Ref<engine::GameObject> cRef = c;
  engine::GameObject::Create("Elsewhere");
  pool.Recycle(a);
  pool.Recycle(a);  // already cached: ignored
  pool.Recycle(b);
  EXPECT_EQ(pool.currentCount(), 2);
  EXPECT_EQ(a->transform()->parent(), pool.root());
  // One reset each for a and b; the repeated recycle of a adds none.
  EXPECT_EQ(g_resets, 2);
  pool.Recycle(c);
  // A surplus copy is still reset before it is destroyed, so its components get their reset call
  // either way.
  EXPECT_EQ(g_resets, 3);
  EXPECT_TRUE(c->IsDestroying());
  Frame();
  EXPECT_FALSE(cRef);
  EXPECT_EQ(pool.Allocate(), b);  // the last recycled first
  // Taking b left only a in the cache. Recycling a again must neither add a second entry nor
  // destroy it, so the count stays at 1.
  pool.Recycle(a);                // a full cache still ignores a copy it already holds
  EXPECT_EQ(pool.currentCount(), 1);
  EXPECT_FALSE(a->IsDestroying());
}

TEST_F(ScenetPoolTest, CachedCopiesDestroyedElsewhereTakeNoRoom) {
  ScenetPool pool;
  pool.InitPool("tile", parent_->transform(), formlet_, 3, 0);
  // Four copies against a maximum of 3: three fill the cache, and the fourth can enter only if
  // dead entries stop counting.
  engine::GameObject* copies[4];
  for (engine::GameObject*& copy : copies)
    copy = pool.Allocate();
  for (int i = 0; i < 3; ++i)
    pool.Recycle(copies[i]);
  // Two cached copies are destroyed by someone else (a parent's clean-up, say).
  engine::Destroy(copies[0]);
  engine::Destroy(copies[1]);
  Frame();
  EXPECT_EQ(pool.currentCount(), 1);
  // The cache has room for two more; the fourth copy is kept, not destroyed as surplus.
  pool.Recycle(copies[3]);
  EXPECT_FALSE(copies[3]->IsDestroying());
  EXPECT_EQ(pool.currentCount(), 2);

  // A new maximum counts only the live copies: both stay.
  engine::Destroy(copies[2]);
  Frame();
  // Only copies[3] is still alive, so the new maximum of 1 is already met and trimming has no live
  // copy to reset.
  const int resets = g_resets;
  pool.set_maxCacheCount(1);
  EXPECT_EQ(pool.currentCount(), 1);
  EXPECT_EQ(g_resets, resets) << "only the destroyed copy made room";
  EXPECT_EQ(pool.Allocate(), copies[3]);
  EXPECT_EQ(pool.currentCount(), 0);
}

TEST_F(ScenetPoolTest, ShrinkingAndRemovingDestroyCopies) {
  ScenetPool pool;
  // A maximum of 0 sets no limit, so all five initial copies are made.
  pool.InitPool("tile", parent_->transform(), formlet_, 0, 5);
  EXPECT_EQ(pool.currentCount(), 5);
  pool.set_maxCacheCount(2);
  EXPECT_EQ(pool.currentCount(), 2);
  EXPECT_EQ(g_resets, 8);  // five cached, three reset before being destroyed

  engine::Ref<engine::Transform> root = pool.root();
  // With both flags false the copies go but the container stays. With both true, below, the
  // container is destroyed too and root() becomes null.
  pool.RemoveAllObject(false, false);
  EXPECT_EQ(pool.currentCount(), 0);
  Frame();
  EXPECT_TRUE(root);
  EXPECT_EQ(root->childCount(), 0);
  pool.RemoveAllObject(true, true);
  Frame();
  EXPECT_FALSE(root);
  EXPECT_EQ(pool.root(), nullptr);
}

TEST_F(ScenetPoolTest, UIStrategyMovesCopiesBetweenLayers) {
  ScenetPool pool;
  // With this strategy the container stays active, and cached copies are told apart by layer: 10
  // while cached and 5 once handed out, children included.
  pool.InitPool("tile", parent_->transform(), formlet_, 3, 1, &UIPoolStrategy::S());
  EXPECT_TRUE(pool.root()->gameObject()->activeSelf());
  EXPECT_EQ(pool.root()->gameObject()->layer(), 10);
  engine::GameObject* copy = pool.Allocate();
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->transform()->Find("Letter")->gameObject()->layer(), 5);
  pool.Recycle(copy);
  EXPECT_EQ(copy->transform()->Find("Letter")->gameObject()->layer(), 10);
}

TEST_F(ScenetPoolTest, GroupRoutesByNameAndWarnsOnDuplicates) {
  ScenetPoolGroup group(parent_->transform(), nullptr);
  group.AddPool("tile", formlet_, 4, 1);
  {
    base::ScopedLogCapture capture;
    group.AddPool("tile", formlet_, 9, 9);
    // The exact match shows that the duplicate logs one line and nothing else.
    EXPECT_EQ(capture.Text(), "Already Init ScenetPool:tile\n");
  }
  EXPECT_TRUE(group.HasPool("tile"));
  engine::GameObject* copy = group.Allocate("tile");
  ASSERT_NE(copy, nullptr);
  group.Recycle(copy);
  EXPECT_EQ(copy->transform()->parent()->gameObject()->name(), "tile");
  {
    base::ScopedLogCapture capture;
    EXPECT_EQ(group.Allocate("word"), nullptr);
    EXPECT_TRUE(capture.Contains("Allocate Not Find Pool:word"));
    engine::GameObject* renamed = group.Allocate("tile");
    // Recycle looks the pool up by the object's present name, so a copy renamed while in use no
    // longer finds its way back.
    renamed->set_name("tile2");
    group.Recycle(renamed);
    EXPECT_TRUE(capture.Contains("Recycle Not Find Pool:tile2"));
  }
  group.RemovePool("tile", false);
  EXPECT_FALSE(group.HasPool("tile"));
  group.RemovePool("tile", false);  // unregistered: nothing
}

}  // namespace
}  // namespace TesselFramework

namespace TesselFramework {
namespace {

// Its own item type gives the observer test a pool apart from those of other types, since the pool
// instance belongs to the type.
struct Counted : ICacheAble {
  void OnCacheReset() override {}
  bool cacheFlag() const override { return flag; }
  void set_cacheFlag(bool v) override { flag = v; }
  bool flag = false;
};

TEST_F(ScenetPoolTest, ObserverRefreshesPoolCounts) {
  auto* observer = parent_->AddComponent<ObjectPoolObserver>();
  auto& pool = ObjectPool<Counted>::ResetInstance();
  observer->AddObserverObject("Counted", &pool);
  pool.Init(0, 3);
  // The observer shows a stored count: it still reads 0 after Init made three items, and changes
  // to 3 only when UpdateState runs.
  EXPECT_EQ(observer->poolCounts(), (std::vector<int>{0}));
  observer->UpdateState();
  EXPECT_EQ(observer->poolTypes(), (std::vector<std::string>{"Counted"}));
  EXPECT_EQ(observer->poolCounts(), (std::vector<int>{3}));
}

}  // namespace
}  // namespace TesselFramework

namespace TesselFramework {
namespace {

TEST_F(ScenetPoolTest, ManagerLivesOnItsToolsObjectAndOwnsTheDefaultGroup) {
  ScenetPoolMgr* mgr = ScenetPoolMgr::S();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->gameObject()->name(), "PoolMgr");
  EXPECT_EQ(mgr->transform()->parent()->gameObject()->name(), "[Tools]");
  mgr->AddPool("tile", formlet_, 3, 2);
  EXPECT_TRUE(mgr->HasPool("tile"));
  engine::Transform* container = mgr->transform()->Find("tile");
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(container->gameObject()->activeSelf());
  engine::GameObject* copy = mgr->Allocate("tile");
  ASSERT_NE(copy, nullptr);
  // Moving the copy out of the container first makes the later parent check prove that Recycle
  // moved it back.
  copy->transform()->SetParent(parent_->transform());
  mgr->Recycle(copy);
  EXPECT_EQ(copy->transform()->parent(), container);

  // CreatePool places the container under the manager but does not register the pool there, so
  // HasPool is false. A group can then adopt the pool under the name it already has.
  auto loose = mgr->CreatePool("loose", formlet_, 1, 1, &UIPoolStrategy::S());
  EXPECT_FALSE(mgr->HasPool("loose"));
  EXPECT_EQ(loose->root()->parent(), mgr->transform());
  auto group = mgr->CreatePoolGroup(nullptr);
  group->AddPool(loose);
  EXPECT_TRUE(group->HasPool("loose"));
  mgr->RemoveAllPool(false);
  EXPECT_FALSE(mgr->HasPool("tile"));
}

}  // namespace
}  // namespace TesselFramework
