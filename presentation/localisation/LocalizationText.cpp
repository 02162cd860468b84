/*
 * Looks up a text once at start and writes it to the Text on the same object; without one, nothing
 * happens.
 */
#include "presentation/localisation/LocalizationText.h"

#include "base/CaseMap.h"
#include "engine/ui/Text.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/TransTxtPostType.h"

namespace TesselFramework {

void LocalizationText::Start() {
  engine::Text* text = GetComponent<engine::Text>();
  if (text == nullptr) return;
  std::string value = I18NMgr::S().GetCurrentLanguageStr(key);
  // Upper-casing comes after the lookup, so a "no_" + key result is changed too.
  text->set_text(isUpper ? base::ToUpper(value, CurrentTextCulture()) : std::move(value));
}

void LocationTextWithArgs::Start() {
  engine::Text* text = GetComponent<engine::Text>();
  if (text == nullptr) return;
  // An empty arg still counts as one argument, so "{0}" becomes empty text.
  text->set_text(I18NMgr::S().GetCurrentLanguageStr(key, {arg}));
}

}  // namespace TesselFramework
