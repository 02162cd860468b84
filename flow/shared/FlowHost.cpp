/*
 * Derives the English fallback and the Spain-or-Chile test from the host's current language and
 * country code, keeping no state.
 */
#include "flow/shared/FlowHost.h"

#include <string>

namespace MainGame {

bool FlowHost::IsEn() const {
  switch (CurrentLanguage()) {
    // Each language with its own flag in the header needs a case here, or IsEn would hold
    // alongside that flag.
    case AllLanguage::Spanish:
    case AllLanguage::Indonesian:
    case AllLanguage::Portuguese:
    case AllLanguage::French:
    case AllLanguage::Malaysia:
    case AllLanguage::Turkish:
    case AllLanguage::Russian:
    case AllLanguage::Polish:
    case AllLanguage::Ukrainian:
    case AllLanguage::German:
    case AllLanguage::Romanian:
    case AllLanguage::Bulgarian:
    case AllLanguage::Italian:
      return false;
    default:
      return true;
  }
}

bool FlowHost::CheckIsSpainAndChile() const {
  const std::string country = CountryCode();
  // An empty code matches neither, so a Spanish-language player with no known country counts as
  // IsEsAl unless CheckIsAmerica holds.
  return country == "ES" || country == "CL";
}

}  // namespace MainGame
