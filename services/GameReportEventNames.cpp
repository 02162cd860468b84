/*
 * Looks up a milestone's attribution token in the settings, answering an empty string when unset.
 */
#include "services/GameReportEventNames.h"

#include "platform/Settings.h"

namespace MainGame {

std::string GameReportEventNames::AttributionToken(std::string_view milestone) {
  return platform::Settings::Get("attribution.tokens." + std::string(milestone)).value_or("");
}

}  // namespace MainGame
