#include "framework/pooling/ScenetPool.h"

#include <algorithm>

#include "base/DebugLog.h"
#include "engine/Instantiate.h"
#include "framework/pooling/DefaultPoolStrategy.h"
#include "framework/pooling/PoolObjectComponent.h"

namespace TesselFramework {

void ScenetPool::InitPool(const std::string& poolName, engine::Transform* parent,
                          engine::GameObject* formlet, int maxCount, int initCount,
                          IScenetPoolStrategy* strategy) {
  if (m_Formlet) {
    base::DebugLogError("Already Init ScenetPool.");
    return;
  }
  if (formlet == nullptr) return;
  m_Strategy = strategy != nullptr ? strategy : &DefaultPoolStrategy::S();
  m_PoolName = poolName;
  engine::GameObject* container = engine::GameObject::Create(poolName, parent);
  m_Root = container->transform();
  m_Strategy->ProcessContainer(container);

  m_Formlet = formlet;
  m_MaxCount = maxCount;
  const int target = (maxCount >= 1 && maxCount < initCount) ? maxCount : initCount;
  for (int i = 0; i < target; ++i)
    Recycle(CreateObject());
}

engine::GameObject* ScenetPool::CreateObject() {
  if (m_MaxCreateCount >= 1 && m_CreateCount >= m_MaxCreateCount) return nullptr;
  if (!m_Formlet || !m_Root) return nullptr;
  ++m_CreateCount;
  engine::GameObject* copy = engine::Instantiate(m_Formlet.get(), m_Root.get(), true);
  if (copy != nullptr) copy->set_name(m_PoolName);
  return copy;
}

int ScenetPool::currentCount() const {
  return static_cast<int>(std::count_if(m_CacheStack.begin(), m_CacheStack.end(),
                                        [](const auto& entry) { return entry.get() != nullptr; }));
}

void ScenetPool::DropDestroyed() {
  std::erase_if(m_CacheStack, [](const auto& entry) { return entry.get() == nullptr; });
}

engine::GameObject* ScenetPool::Allocate() {
  engine::GameObject* result = nullptr;
  // Copies destroyed by someone else while cached are skipped.
  while (result == nullptr && !m_CacheStack.empty()) {
    result = m_CacheStack.back().get();
    m_CacheStack.pop_back();
  }
  if (result == nullptr) {
    if (!m_Formlet) {
      base::DebugLogError("ScenetPool Not Init With Formlet.");
      return nullptr;
    }
    result = CreateObject();
  }
  if (result != nullptr) m_Strategy->OnAllocate(result);
  return result;
}

void ScenetPool::DestroySurplus(engine::GameObject* t) {
  if (auto* component = t->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
  engine::Destroy(t);
}

void ScenetPool::Recycle(engine::GameObject* t) {
  if (t == nullptr) return;
  // A copy that is already cached stays as it is, even in a full cache: destroying it would
  // leave a dead entry in the cache.
  const bool cached = std::any_of(m_CacheStack.begin(), m_CacheStack.end(),
                                  [t](const auto& entry) { return entry == t; });
  if (cached) return;
  DropDestroyed();
  if (m_MaxCount >= 1 && currentCount() >= m_MaxCount) {
    DestroySurplus(t);
    return;
  }
  if (!m_Root) return;  // the container is gone (RemoveAllObject with destroySelf)
  t->transform()->SetParent(m_Root.get(), true);
  m_Strategy->OnRecycle(t);
  m_CacheStack.emplace_back(t);
  if (auto* component = t->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
}

void ScenetPool::set_maxCacheCount(int value) {
  m_MaxCount = value;
  if (value < 1) return;
  DropDestroyed();
  while (currentCount() > value) {
    engine::GameObject* surplus = m_CacheStack.back().get();
    m_CacheStack.pop_back();
    if (surplus != nullptr) DestroySurplus(surplus);
  }
}

void ScenetPool::RemoveAllObject(bool destroySelf, bool destroyFormlet) {
  if (destroyFormlet) {
    engine::Destroy(m_Formlet.get());
    m_Formlet.reset();
  }
  if (destroySelf) {
    if (m_Root) engine::Destroy(m_Root->gameObject());
    m_Root.reset();
    m_CacheStack.clear();
    return;
  }
  while (!m_CacheStack.empty()) {
    engine::GameObject* copy = m_CacheStack.back().get();
    m_CacheStack.pop_back();
    engine::Destroy(copy);
  }
}

}  // namespace TesselFramework
