/*
 * Puts the prop table into the registry's cache during construction.
 */
#include "config/TableCfg.h"

#include "config/PropDataConfig.h"

namespace MainGame {

TableCfg::TableCfg() {
  Init();
}

void TableCfg::Init() {
  GetDataConfig<PropDataConfig>(true);
}

}  // namespace MainGame
