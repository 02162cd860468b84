#include "framework/pooling/ScenetPoolGroup.h"

#include <utility>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "framework/logging/Log.h"

namespace TesselFramework {

ScenetPoolGroup::ScenetPoolGroup(engine::Transform* parent, IScenetPoolStrategy* strategy)
    : m_Parent(parent), m_Strategy(strategy) {}

bool ScenetPoolGroup::HasPool(const std::string& name) const {
  return m_PoolMap.count(name) > 0;
}

void ScenetPoolGroup::AddPool(const std::string& poolName, engine::GameObject* formlet,
                              int maxCount, int initCount) {
  if (HasPool(poolName)) {
    Log::w("Already Init ScenetPool:" + poolName);
    return;
  }
  auto pool = std::make_shared<ScenetPool>();
  pool->InitPool(poolName, m_Parent.get(), formlet, maxCount, initCount, m_Strategy);
  m_PoolMap.emplace(poolName, std::move(pool));
}

void ScenetPoolGroup::AddPool(std::shared_ptr<ScenetPool> pool) {
  if (!pool) return;
  const std::string name = pool->poolName();
  m_PoolMap[name] = std::move(pool);
}

void ScenetPoolGroup::RemovePool(const std::string& poolName, bool destroyFormlet) {
  auto found = m_PoolMap.find(poolName);
  if (found == m_PoolMap.end()) return;
  found->second->RemoveAllObject(true, destroyFormlet);
  m_PoolMap.erase(found);
}

void ScenetPoolGroup::RemoveAllPool(bool destroyFormlet) {
  for (auto& [name, pool] : m_PoolMap)
    pool->RemoveAllObject(true, destroyFormlet);
  m_PoolMap.clear();
}

engine::GameObject* ScenetPoolGroup::Allocate(const std::string& poolName) {
  auto found = m_PoolMap.find(poolName);
  if (found == m_PoolMap.end()) {
    base::DebugLogError("Allocate Not Find Pool:" + poolName);
    return nullptr;
  }
  return found->second->Allocate();
}

void ScenetPoolGroup::Recycle(const std::string& poolName, engine::GameObject* obj) {
  auto found = m_PoolMap.find(poolName);
  if (found == m_PoolMap.end()) {
    base::DebugLogError("Recycle Not Find Pool:" + poolName);
    return;
  }
  found->second->Recycle(obj);
}

void ScenetPoolGroup::Recycle(engine::GameObject* obj) {
  if (obj == nullptr) return;
  Recycle(obj->name(), obj);
}

}  // namespace TesselFramework
