/*
 * Holds the built-in coin table for the one configuration key that has a default.
 */
#include "flow/shared/OutsideServices.h"

namespace MainGame {

std::string RemoteConfigHost::RemoteConfigDefault(const std::string& key) {
  if (key == "level_clean_coins_config") {
    return R"([{"end":15,"coins":25},{"end":40,"coins":20},{"end":100,"coins":15},)"
           R"({"end":200,"coins":10},{"end":500,"coins":5}])";
  }
  return {};
}

}  // namespace MainGame
