#include "framework/pooling/ScenetPoolMgr.h"

namespace TesselFramework {

void ScenetPoolMgr::OnSingletonInit() {
  m_Group = std::make_unique<ScenetPoolGroup>(transform(), nullptr);
}

bool ScenetPoolMgr::HasPool(const std::string& name) const {
  return m_Group->HasPool(name);
}

void ScenetPoolMgr::AddPool(const std::string& poolName, engine::GameObject* formlet, int maxCount,
                            int initCount) {
  m_Group->AddPool(poolName, formlet, maxCount, initCount);
}

void ScenetPoolMgr::RemovePool(const std::string& poolName, bool deleteFormlet) {
  m_Group->RemovePool(poolName, deleteFormlet);
}

void ScenetPoolMgr::RemoveAllPool(bool deleteFormlet) {
  m_Group->RemoveAllPool(deleteFormlet);
}

engine::GameObject* ScenetPoolMgr::Allocate(const std::string& poolName) {
  return m_Group->Allocate(poolName);
}

void ScenetPoolMgr::Recycle(const std::string& poolName, engine::GameObject* obj) {
  m_Group->Recycle(poolName, obj);
}

void ScenetPoolMgr::Recycle(engine::GameObject* obj) {
  m_Group->Recycle(obj);
}

std::unique_ptr<ScenetPoolGroup> ScenetPoolMgr::CreatePoolGroup(IScenetPoolStrategy* strategy) {
  return std::make_unique<ScenetPoolGroup>(transform(), strategy);
}

std::shared_ptr<ScenetPool> ScenetPoolMgr::CreatePool(const std::string& poolName,
                                                      engine::GameObject* formlet, int maxCount,
                                                      int initCount,
                                                      IScenetPoolStrategy* strategy) {
  auto pool = std::make_shared<ScenetPool>();
  pool->InitPool(poolName, transform(), formlet, maxCount, initCount, strategy);
  return pool;
}

}  // namespace TesselFramework
