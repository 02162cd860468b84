#pragma once
// Lists the fill levels of pools for diagnostics: register each pool once, then UpdateState
// refreshes the counts.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "framework/pooling/CountObserverAble.h"

namespace TesselFramework {

class ObjectPoolObserver : public engine::Behaviour {
 public:
  // The pool must outlive the observer (object pools are process-wide singletons).
  void AddObserverObject(const std::string& name, const CountObserverAble* obj);
  void UpdateState();

  const std::vector<std::string>& poolTypes() const { return m_PoolTypeArray; }
  const std::vector<int>& poolCounts() const { return m_PoolCount; }

 private:
  std::vector<std::string> m_PoolTypeArray;
  std::vector<int> m_PoolCount;
  std::vector<const CountObserverAble*> m_ObserverObjectList;
};

}  // namespace TesselFramework
