/*
 * Builds the event rows from the generated list, keyed by eventName; a repeated name throws.
 */
#include "config/EventDataConfig.h"

namespace MainGame {

EventDataConfig::Dictionary EventDataConfig::GetData() {
  return MakeDictionary(
      {
#include "config/generated/EventDataConfig.inc"
      },
      &EventDataConfigClass::eventName);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::EventDataConfigClass);
