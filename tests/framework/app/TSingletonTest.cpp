/*
 * Checks plain singletons that S() makes on first use: one instance and one hook run even when
 * eight threads race for it, replacement through ResetInstance, and what is left after a failure.
 * A throwing constructor leaves nothing, so the next S() tries again, whereas a throwing hook
 * leaves an instance that later calls return without running the hook again.
 */
#include "framework/app/TSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace TesselFramework {
namespace {

class CountingMgr : public TSingleton<CountingMgr> {
 public:
  CountingMgr() { ++constructed; }
  void OnSingletonInit() override {
    ++hooked;
    // Reaching the own accessor from the hook gets this instance, not a new one.
    seenFromHook = &CountingMgr::S();
  }
  static inline std::atomic<int> constructed{0};
  static inline std::atomic<int> hooked{0};
  CountingMgr* seenFromHook = nullptr;
};

TEST(TSingletonTest, OneInstanceAndOneHookAcrossThreads) {
  std::vector<std::thread> threads;
  // Sized before the threads start, so each one writes only its own slot and no lock is needed;
  // join makes the results visible here.
  std::vector<CountingMgr*> seen(8, nullptr);
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&seen, i] { seen[i] = &CountingMgr::S(); });
  }
  for (auto& t : threads)
    t.join();
  for (CountingMgr* p : seen)
    EXPECT_EQ(p, &CountingMgr::S());
  EXPECT_EQ(CountingMgr::constructed, 1);
  EXPECT_EQ(CountingMgr::hooked, 1);
  EXPECT_EQ(CountingMgr::S().seenFromHook, &CountingMgr::S());
}

class ResettableMgr : public TSingleton<ResettableMgr> {
 public:
  void OnSingletonInit() override { ++hooks; }
  int hooks = 0;
  int value = 0;
};

TEST(TSingletonTest, ResetInstanceMakesAFreshOneAndKeepsTheOldAlive) {
  ResettableMgr& first = ResettableMgr::S();
  first.value = 5;
  ResettableMgr& second = ResettableMgr::ResetInstance();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(&second, &ResettableMgr::S());
  // The counter belongs to the instance, so 1 means that the hook ran for the replacement itself.
  EXPECT_EQ(second.hooks, 1);
  EXPECT_EQ(second.value, 0);
  EXPECT_EQ(first.value, 5);  // still readable
}

class FailingConstructorMgr : public TSingleton<FailingConstructorMgr> {
 public:
  FailingConstructorMgr() {
    if (failNext) {
      // Cleared before the throw, so the second attempt constructs normally.
      failNext = false;
      throw std::runtime_error("ctor");
    }
  }
  static inline bool failNext = true;
};

TEST(TSingletonTest, ThrowingConstructorLeavesNoInstance) {
  EXPECT_THROW(FailingConstructorMgr::S(), std::runtime_error);
  EXPECT_NO_THROW(FailingConstructorMgr::S());
}

class FailingHookMgr : public TSingleton<FailingHookMgr> {
 public:
  void OnSingletonInit() override {
    ++hooks;
    throw std::runtime_error("hook");
  }
  // Static, so it would also count a hook run on a second instance.
  static inline int hooks = 0;
};

TEST(TSingletonTest, ThrowingHookKeepsTheInstanceAndDoesNotRunAgain) {
  EXPECT_THROW(FailingHookMgr::S(), std::runtime_error);
  FailingHookMgr* instance = nullptr;
  EXPECT_NO_THROW(instance = &FailingHookMgr::S());
  EXPECT_EQ(instance, &FailingHookMgr::S());
  EXPECT_EQ(FailingHookMgr::hooks, 1);
}

}  // namespace
}  // namespace TesselFramework
