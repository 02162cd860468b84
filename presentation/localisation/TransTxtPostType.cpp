#include "presentation/localisation/TransTxtPostType.h"

#include "base/CaseMap.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "presentation/localisation/I18NMgr.h"

namespace TesselFramework {

std::string CurrentTextCulture() {
  // The text on screen is in the game's language, so its case rules are that language's (a
  // Turkish text upper-cases "i" to "İ" whatever the device's locale is).
  const AllLanguage lan = I18NMgr::S().language();
  if (lan == AllLanguage::Indonesian) return "id";  // "in" is the game's own code for it
  return I18NMgr::GetLanCode(lan);
}

std::string ApplyPostType(std::string_view text, TransTxtPostType type) {
  switch (type) {
    case TransTxtPostType::ToUpper:
      return base::ToUpper(text, CurrentTextCulture());
    case TransTxtPostType::ToLower:
      return base::ToLower(text, CurrentTextCulture());
    case TransTxtPostType::Capital1st:
      return CustomExtensions::FirstToUpper(base::ToLowerInvariant(text));
    case TransTxtPostType::Capital1stAny:
      return CustomExtensions::CapitalFirstAny(base::ToLowerInvariant(text));
    case TransTxtPostType::None:
      break;
  }
  return std::string(text);
}

}  // namespace TesselFramework
