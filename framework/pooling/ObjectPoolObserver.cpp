#include "framework/pooling/ObjectPoolObserver.h"

namespace TesselFramework {

void ObjectPoolObserver::AddObserverObject(const std::string& name, const CountObserverAble* obj) {
  if (obj == nullptr) return;
  m_ObserverObjectList.push_back(obj);
  m_PoolTypeArray.push_back(name);
  m_PoolCount.push_back(obj->currentCount());
}

void ObjectPoolObserver::UpdateState() {
  for (size_t i = 0; i < m_ObserverObjectList.size(); ++i) {
    m_PoolCount[i] = m_ObserverObjectList[i]->currentCount();
  }
}

}  // namespace TesselFramework
