/*
 * Turns prop ids into text by a linear search of kPropEnumNames and builds badge sprite names from
 * that text.
 */
#include "config/PropEnum.h"

#include "base/CaseMap.h"

namespace MainGame {

std::string PropEnumName(PropEnum prop) {
  for (const auto& [member, name] : kPropEnumNames) {
    if (member == prop) return std::string(name);
  }
  return std::to_string(static_cast<int32_t>(prop));
}

// An id without a member still gives a name: 31 with badge 2 becomes "31_2".
std::string BadgeSpriteName(PropEnum badge, int32_t badgeId) {
  return base::ToLowerInvariant(PropEnumName(badge)) + "_" + std::to_string(badgeId);
}

}  // namespace MainGame
