/*
 * Answers the player data's questions by passing each call on to the singleton or static helper
 * that owns the answer. It stores nothing of its own, so a change of language, unlock or test
 * group is picked up by asking again.
 */
#include "flow/features/LocalisedPlayerDataHost.h"

#include <utility>

#include "flow/features/FunctionMgr.h"
#include "flow/shared/GameUtility.h"
#include "playerdata/PropMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

AllLanguage LocalisedPlayerDataHost::CurrentLanguage() const {
  return TesselFramework::I18NMgr::S().language();
}

std::string LocalisedPlayerDataHost::Localise(const std::string& key) const {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

bool LocalisedPlayerDataHost::IsTestNewThemeTopic() const {
  return GameUtility::IsTestNewThemeTopic();
}

void LocalisedPlayerDataHost::PlayAddCoinsAnim(int32_t count, std::function<void()> finished) {
  // Effect only: the coins were added by the caller.
  PropMgr::S().OldAddCoinsAnim(count, std::move(finished), true, nullptr);
}

bool LocalisedPlayerDataHost::IsFlashEventUnlocked() const {
  return FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::FlashEvent);
}

// Both overloads name Firebase as the platform and pass the same last flag; keep them alike so
// that events with and without an argument are treated the same.
void LocalisedPlayerDataHost::Report(const std::string& eventName) {
  EventReportMgr::S().ReportEvent(eventName, EventPlatform::Firebase, false);
}

void LocalisedPlayerDataHost::Report(const std::string& eventName, const std::string& argName,
                                     int32_t value) {
  EventReportMgr::S().ReportEvent(eventName, argName, value, EventPlatform::Firebase, false);
}

}  // namespace MainGame
