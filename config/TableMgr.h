#pragma once
// Every reader's way to the configuration tables: one registry (TableCfg), made on first use.
//
//   auto props = TableMgr::GetDataConfig<PropDataConfig>();
//   auto same = TableMgr::S().tableCfg().GetDataConfig<PropDataConfig>(true);
//
// A row pointer taken from a table stays valid while the table is held; cached tables are held
// for the whole run, so keep the shared pointer only when asking with isSave = false.
// Main thread only (the tables take no lock); the singleton itself may be made from anywhere.
#include <memory>

#include "config/TableCfg.h"
#include "framework/app/TSingleton.h"

namespace MainGame {

class TableMgr : public TesselFramework::TSingleton<TableMgr> {
 public:
  // The registry; the first call makes it (and so the prop table).
  TableCfg& tableCfg() {
    if (!_tableCfg) _tableCfg = std::make_unique<TableCfg>();
    return *_tableCfg;
  }

  template <class T>
  static std::shared_ptr<const T> GetDataConfig(bool isSave = true) {
    return S().tableCfg().GetDataConfig<T>(isSave);
  }

 private:
  std::unique_ptr<TableCfg> _tableCfg;
};

}  // namespace MainGame
