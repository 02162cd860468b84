/*
 * Checks the object pool and the list pool through their public calls alone. The object pool tests
 * start from FreshPool, then allocate, recycle or change limits and compare counts, flags and
 * object identity. PooledItem records its resets and flag, so a test can tell an item that was
 * cached from one that was only reset and refused. The list pool test instead compares buffer
 * addresses.
 */
#include "framework/pooling/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/pooling/ListPool.h"

namespace TesselFramework {
namespace {

struct PooledItem : ICacheAble {
  void OnCacheReset() override {
    ++resets;
    value = 0;
  }
  bool cacheFlag() const override { return flag; }
  void set_cacheFlag(bool v) override { flag = v; }
  int resets = 0;
  int value = 0;
  bool flag = false;
};

// The pool is reached through a static call, so items and limits from one test or loop case would
// otherwise reach the next.
ObjectPool<PooledItem>& FreshPool() {
  return ObjectPool<PooledItem>::ResetInstance();
}

TEST(ObjectPool, InitFillsUpToTheSmallerTarget) {
  struct Case {
    int maxCount, initCount, filled;
  };
  // Only a positive maximum limits the fill: {5, 10} stops at 5, while 0 and -1 leave the initial
  // count to decide, giving 10 and 2. Items made by Init are not added to createCount.
  for (const Case& c : {Case{5, 10, 5}, Case{0, 10, 10}, Case{10, 3, 3}, Case{-1, 2, 2}}) {
    auto& pool = FreshPool();
    pool.Init(c.maxCount, c.initCount);
    EXPECT_EQ(pool.currentCount(), c.filled) << c.maxCount << " " << c.initCount;
    EXPECT_EQ(pool.createCount(), 0);
  }
  auto& pool = FreshPool();
  pool.Init(0, 3);
  pool.Init(0, 5);  // only the missing two are made
  EXPECT_EQ(pool.currentCount(), 5);
}

TEST(ObjectPool, RecyclesOnceAndHandsOutTheLastRecycledFirst) {
  auto& pool = FreshPool();
  EXPECT_EQ(pool.currentCount(), 0);
  auto a = pool.Allocate();
  auto b = pool.Allocate();
  a->value = 7;
  EXPECT_TRUE(pool.Recycle(a));
  EXPECT_EQ(a->value, 0);
  EXPECT_TRUE(a->cacheFlag());
  EXPECT_FALSE(pool.Recycle(a));
  EXPECT_FALSE(pool.Recycle(nullptr));
  EXPECT_TRUE(pool.Recycle(b));
  EXPECT_EQ(pool.currentCount(), 2);
  EXPECT_EQ(pool.Allocate(), b);
  auto again = pool.Allocate();
  EXPECT_EQ(again, a);
  EXPECT_FALSE(again->cacheFlag());
}

TEST(ObjectPool, FullCacheResetsAndRefuses) {
  auto& pool = FreshPool();
  pool.Init(1, 1);
  auto extra = pool.Allocate();  // the cached one
  // This fresh item takes the single slot that extra left, so recycling extra then meets a full
  // cache.
  pool.Recycle(std::make_shared<PooledItem>());
  extra->value = 3;
  EXPECT_FALSE(pool.Recycle(extra));
  EXPECT_EQ(extra->value, 0);
  EXPECT_EQ(extra->resets, 2);  // once when Init cached it, once now
  EXPECT_FALSE(extra->cacheFlag());
}

TEST(ObjectPool, ShrinkingTheCacheKeepsTheFirstRecycled) {
  auto& pool = FreshPool();
  std::vector<std::shared_ptr<PooledItem>> items;
  for (int i = 0; i < 5; ++i)
    items.push_back(pool.Allocate());
  for (auto& item : items)
    pool.Recycle(item);
  // The cached order is items 0 to 4, so a limit of 2 keeps items 0 and 1. The last kept comes out
  // first, hence items[1] before items[0].
  pool.set_maxCacheCount(2);
  EXPECT_EQ(pool.currentCount(), 2);
  EXPECT_EQ(pool.Allocate(), items[1]);
  EXPECT_EQ(pool.Allocate(), items[0]);
}

TEST(ObjectPool, CreationIsCountedOnlyWithinItsBound) {
  struct Case {
    int bound, allocations, counted;
  };
  // The bound limits the count, not the supply: with bound 2, four calls still give four items but
  // createCount stops at 2. Zero counts every creation and -1 counts none.
  for (const Case& c : {Case{0, 4, 4}, Case{2, 4, 2}, Case{-1, 4, 0}}) {
    auto& pool = FreshPool();
    pool.set_maxCreateCount(c.bound);
    std::vector<std::shared_ptr<PooledItem>> held;
    for (int i = 0; i < c.allocations; ++i)
      held.push_back(pool.Allocate());
    EXPECT_EQ(pool.createCount(), c.counted) << c.bound;
    for (auto& item : held)
      EXPECT_TRUE(item);
  }
}

TEST(ListPool, RecycledListComesBackEmptyWithItsStorage) {
  std::vector<int> list = ListPool<int>::Allocate();
  list.assign({1, 2, 3});
  // Moving a vector hands over its buffer, so an equal address later shows that the storage was
  // reused rather than allocated again.
  const int* storage = list.data();
  ListPool<int>::Recycle(std::move(list));
  std::vector<int> again = ListPool<int>::Allocate();
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(again.data(), storage);
  EXPECT_TRUE(ListPool<int>::Allocate().empty());
}

}  // namespace
}  // namespace TesselFramework
