/*
 * Looks up a key's text, formats and post-processes it, and shows it. SetKeyValue stores the key
 * and arguments, so a later language event can rebuild the text without its caller. Start,
 * OnEnable and the event handler all go through Translate with the current language.
 */
#include "presentation/localisation/MyText.h"

#include <utility>

#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "presentation/localisation/I18NMgr.h"

namespace TesselFramework {

void MyText::Translate(MainGame::AllLanguage lan) {
  if (key.empty() || isOnlyText) return;
  set_text(ApplyPostType(I18NMgr::S().GetFormatLanguageStr(lan, key, _args), type));
}

void MyText::SetKeyValue(const std::string& newKey, std::vector<std::any> value) {
  key = newKey;
  _args = std::move(value);
  Translate(I18NMgr::S().language());
}

void MyText::ReTranslation() {
  // The table is reset before translating, or the lookup would still use the texts loaded earlier.
  I18NMgr::S().ResetConfig(language);
  Translate(language);
}

void MyText::HandleEvent(int32_t /*id*/, EventArgs& /*args*/) {
  Translate(I18NMgr::S().language());
}

void MyText::Start() {
  Translate(I18NMgr::S().language());
}

void MyText::OnEnable() {
  if (isOnlyText) return;
  EnumEventSystem::S().Register(EngineEventID::OnLanguageChange,
                                OnEvent(this, &MyText::HandleEvent));
  Translate(I18NMgr::S().language());
}

void MyText::OnDisable() {
  if (isOnlyText) return;
  EnumEventSystem::S().UnRegister(EngineEventID::OnLanguageChange,
                                  OnEvent(this, &MyText::HandleEvent));
}

}  // namespace TesselFramework
