#pragma once
// A per-type cache of plain objects, one process-wide pool per T:
//
//   auto item = ObjectPool<TimerItem>::S().Allocate();
//   ...
//   ObjectPool<TimerItem>::S().Recycle(item);  // false when refused; the caller keeps it then
//
// Objects are shared handles, so recycling the same object twice is caught by its cacheFlag.
// The last recycled object is handed out first. Main thread only; nothing is locked.
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/app/TSingleton.h"
#include "framework/pooling/CountObserverAble.h"
#include "framework/pooling/ICacheAble.h"

namespace TesselFramework {

template <class T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CountObserverAble {
  static_assert(std::is_base_of_v<ICacheAble, T>, "pooled objects implement ICacheAble");
  static_assert(std::is_default_constructible_v<T>, "pooled objects need a default constructor");

 public:
  // Sets the cache limit (0 or less: none) and fills the cache up to initCount, or to maxCount
  // when that is smaller. Objects made here are not counted as created.
  void Init(int maxCount, int initCount) {
    m_MaxCount = maxCount;
    const int target = (maxCount >= 1 && maxCount < initCount) ? maxCount : initCount;
    for (int missing = target - currentCount(); missing > 0; --missing) {
      Recycle(std::make_shared<T>());
    }
  }

  // A cached object, or a new one; creation is never refused, it is only counted while the
  // creation bound (0: none) allows.
  std::shared_ptr<T> Allocate() {
    std::shared_ptr<T> result;
    if (m_CacheStack && !m_CacheStack->empty()) {
      result = std::move(m_CacheStack->back());
      m_CacheStack->pop_back();
    } else {
      result = std::make_shared<T>();
      if (m_MaxCreateCount == 0 || (m_MaxCreateCount > 0 && m_CreateCount < m_MaxCreateCount)) {
        ++m_CreateCount;
      }
    }
    result->set_cacheFlag(false);
    return result;
  }

  // Refuses a missing object, one already cached, and (after resetting it) one that does not fit
  // into a full cache.
  bool Recycle(const std::shared_ptr<T>& t) {
    if (!t || t->cacheFlag()) return false;
    if (m_MaxCount >= 1 && currentCount() >= m_MaxCount) {
      t->OnCacheReset();
      return false;
    }
    if (!m_CacheStack) m_CacheStack = std::make_unique<std::vector<std::shared_ptr<T>>>();
    t->set_cacheFlag(true);
    t->OnCacheReset();
    m_CacheStack->push_back(t);
    return true;
  }

  int currentCount() const override {
    return m_CacheStack ? static_cast<int>(m_CacheStack->size()) : 0;
  }

  int maxCacheCount() const { return m_MaxCount; }
  // Drops the most recently recycled objects until the cache fits the new limit.
  void set_maxCacheCount(int value) {
    m_MaxCount = value;
    if (value < 1 || !m_CacheStack) return;
    while (static_cast<int>(m_CacheStack->size()) > value)
      m_CacheStack->pop_back();
  }

  int maxCreateCount() const { return m_MaxCreateCount; }
  void set_maxCreateCount(int value) { m_MaxCreateCount = value; }
  int createCount() const { return m_CreateCount; }

 private:
  int m_MaxCount = 0;
  std::unique_ptr<std::vector<std::shared_ptr<T>>> m_CacheStack;
  int m_CreateCount = 0;
  int m_MaxCreateCount = 0;
};

}  // namespace TesselFramework
