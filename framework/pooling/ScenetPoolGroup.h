#pragma once
// Named scene-object pools that share a parent for their containers and a strategy.
#include <map>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "framework/pooling/ScenetPool.h"

namespace TesselFramework {

class ScenetPoolGroup {
 public:
  // Without a strategy the pools use the default one.
  ScenetPoolGroup(engine::Transform* parent, IScenetPoolStrategy* strategy);

  bool HasPool(const std::string& name) const;
  // A name already present keeps its pool and logs a warning.
  void AddPool(const std::string& poolName, engine::GameObject* formlet, int maxCount,
               int initCount);
  // Registers an existing pool under its own name.
  void AddPool(std::shared_ptr<ScenetPool> pool);
  void RemovePool(const std::string& poolName, bool destroyFormlet);
  void RemoveAllPool(bool destroyFormlet);

  engine::GameObject* Allocate(const std::string& poolName);
  void Recycle(const std::string& poolName, engine::GameObject* obj);
  // Finds the pool by the copy's name, which every copy carries.
  void Recycle(engine::GameObject* obj);

 private:
  engine::Ref<engine::Transform> m_Parent;
  IScenetPoolStrategy* m_Strategy;
  std::map<std::string, std::shared_ptr<ScenetPool>> m_PoolMap;
};

}  // namespace TesselFramework
