/*
 * Answers language, text and flash event questions straight from the live managers. Nothing is
 * cached, so a changed language or a new unlock shows at the next call.
 */
#include "flow/shared/LocalisedPlayerDataHost.h"

#include "flow/features/FunctionMgr.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {

AllLanguage LocalisedPlayerDataHost::CurrentLanguage() const {
  return TesselFramework::I18NMgr::S().language();
}

std::string LocalisedPlayerDataHost::Localise(const std::string& key) const {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

bool LocalisedPlayerDataHost::IsFlashEventUnlocked() const {
  return FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::FlashEvent);
}

}  // namespace MainGame
