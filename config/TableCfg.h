#pragma once
// The table registry: at most one instance of each table class, made on the first request and
// kept for the rest of the run.
//
//   auto skins = TableMgr::GetDataConfig<SkinsDataConfig>();   // through the manager
//   const SkinsDataConfigClass* row = skins->Get(13);
//
// Contracts:
//  - The registry builds the prop table when it is made, whichever table is asked for first.
//  - GetDataConfig<T>(true) returns the cached instance, building and caching it on the first
//    request; GetDataConfig<T>(false) returns the cached instance when there is one, and
//    otherwise a complete new table that is not kept (every request builds it again).
//  - A table whose construction throws (a key added twice) is not cached; the error reaches
//    the caller and the next request tries again.
//  - Tables are held by shared pointer, so a table taken out by RemoveDataConfig stays valid
//    for those still holding it; the next request builds a new one.
// Main thread only: nothing here takes a lock.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace MainGame {

class TableCfg {
 public:
  TableCfg();

  template <class T>
  std::shared_ptr<const T> GetDataConfig(bool isSave = true) {
    auto found = _dataConfigDic.find(std::type_index(typeid(T)));
    if (found != _dataConfigDic.end()) return std::static_pointer_cast<const T>(found->second);
    auto made = std::make_shared<const T>();
    if (isSave) _dataConfigDic.emplace(std::type_index(typeid(T)), made);
    return made;
  }

  // Forgets the cached instance of T, if any; a later request builds the table anew.
  template <class T>
  void RemoveDataConfig() {
    _dataConfigDic.erase(std::type_index(typeid(T)));
  }

  // An empty hook; nothing needs a lazy start.
  void InitLazy() {}

 private:
  void Init();

  std::unordered_map<std::type_index, std::shared_ptr<const void>> _dataConfigDic;
};

}  // namespace MainGame
