#pragma once
// A named pool of copies of one template scene object. Every copy carries the pool's name, so a
// group can find a copy's pool from the copy alone. Cached copies wait under the pool's container
// object, hidden by the pool's strategy.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/pooling/IScenetPoolStrategy.h"

namespace TesselFramework {

class ScenetPool {
 public:
  // Makes the container (named poolName, under parent), stores the template and caches
  // initCount copies (maxCount when that is smaller). Without a strategy the default one hides
  // the container. A pool initialises once; a missing template does nothing.
  void InitPool(const std::string& poolName, engine::Transform* parent, engine::GameObject* formlet,
                int maxCount, int initCount, IScenetPoolStrategy* strategy = nullptr);

  // A cached copy, or a new one; none before InitPool or once the creation bound is reached.
  // The caller re-parents and activates it as it needs.
  engine::GameObject* Allocate();
  // Takes a copy back; a surplus copy (full cache) is reset and destroyed.
  void Recycle(engine::GameObject* t);
  // Destroys the cached copies (with the container when destroySelf; the pool is then unusable)
  // and, when destroyFormlet, the template.
  void RemoveAllObject(bool destroySelf, bool destroyFormlet);

  const std::string& poolName() const { return m_PoolName; }
  // Cached copies that are still alive (one that something else destroyed no longer counts).
  int currentCount() const;
  // Below 1: no limit. Lowering it destroys the most recently cached surplus.
  int maxCacheCount() const { return m_MaxCount; }
  void set_maxCacheCount(int value);
  // Below 1: no limit.
  int maxCreateCount() const { return m_MaxCreateCount; }
  void set_maxCreateCount(int value) { m_MaxCreateCount = value; }

  engine::Transform* root() const { return m_Root.get(); }

 private:
  engine::GameObject* CreateObject();
  // Forgets cached copies that something else destroyed, so they take no room in the cache.
  void DropDestroyed();
  static void DestroySurplus(engine::GameObject* t);

  std::string m_PoolName;
  engine::Ref<engine::Transform> m_Root;
  engine::Ref<engine::GameObject> m_Formlet;
  int m_MaxCount = 10;
  int m_MaxCreateCount = -1;
  IScenetPoolStrategy* m_Strategy = nullptr;
  std::vector<engine::Ref<engine::GameObject>> m_CacheStack;
  int m_CreateCount = 0;
};

}  // namespace TesselFramework
