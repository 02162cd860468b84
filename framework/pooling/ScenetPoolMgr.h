#pragma once
// The process-wide group of scene-object pools, on the scene object "[Tools]/PoolMgr"; its
// pools put their containers under that object and use the default strategy.
//
//   ScenetPoolMgr::S()->AddPool("tile", tileTemplate, 30, 30);
//   engine::GameObject* tile = ScenetPoolMgr::S()->Allocate("tile");
//   ScenetPoolMgr::S()->Recycle(tile);
#include <memory>
#include <string>
#include <string_view>

#include "framework/app/TMonoSingleton.h"
#include "framework/pooling/ScenetPool.h"
#include "framework/pooling/ScenetPoolGroup.h"

namespace TesselFramework {

class ScenetPoolMgr : public TMonoSingleton<ScenetPoolMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/PoolMgr";

  ScenetPoolGroup& group() { return *m_Group; }

  bool HasPool(const std::string& name) const;
  void AddPool(const std::string& poolName, engine::GameObject* formlet, int maxCount,
               int initCount);
  void RemovePool(const std::string& poolName, bool deleteFormlet);
  void RemoveAllPool(bool deleteFormlet);
  engine::GameObject* Allocate(const std::string& poolName);
  void Recycle(const std::string& poolName, engine::GameObject* obj);
  void Recycle(engine::GameObject* obj);

  // A new group under the manager's object, not kept by the manager.
  std::unique_ptr<ScenetPoolGroup> CreatePoolGroup(IScenetPoolStrategy* strategy);
  // A new initialised pool under the manager's object, registered nowhere.
  std::shared_ptr<ScenetPool> CreatePool(const std::string& poolName, engine::GameObject* formlet,
                                         int maxCount, int initCount,
                                         IScenetPoolStrategy* strategy);

 protected:
  void OnSingletonInit() override;

 private:
  std::unique_ptr<ScenetPoolGroup> m_Group;
};

}  // namespace TesselFramework
