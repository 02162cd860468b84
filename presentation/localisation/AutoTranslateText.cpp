/*
 * Keeps a key and its values so that the text can be built again whenever the language changes.
 * Waking, enabling, the language event and SetKeyValue all lead to Translate with the manager's
 * current language.
 */
#include "presentation/localisation/AutoTranslateText.h"

#include <utility>

#include "base/DebugLog.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "presentation/localisation/I18NMgr.h"

namespace TesselFramework {

void AutoTranslateText::Translate(MainGame::AllLanguage lan) {
  if (!text) text = GetComponent<engine::Text>();
  if (!text) {
    base::DebugLogError("Not Find Text Component On:" + gameObject()->name());
    return;
  }
  if (key.empty()) {
    text->set_text({});
    return;
  }
  text->set_text(ApplyPostType(I18NMgr::S().GetFormatLanguageStr(lan, key, m_Value), type));
}

void AutoTranslateText::SetKeyValue(const std::string& newKey, std::vector<std::any> value) {
  key = newKey;
  m_Value = std::move(value);
  Translate(I18NMgr::S().language());
}

// Uses this component's own language field, not the manager's current one, and resets that
// language's config before translating.
void AutoTranslateText::ReTranslation() {
  I18NMgr::S().ResetConfig(language);
  Translate(language);
}

void AutoTranslateText::HandleEvent(int32_t /*id*/, EventArgs& /*args*/) {
  Translate(I18NMgr::S().language());
}

// Points the clone at its own copy of the text element where the map has one.
void AutoTranslateText::OnCloned(const engine::CloneMap& map) {
  text = map.Remap(text);
}

void AutoTranslateText::Awake() {
  Translate(I18NMgr::S().language());
}

void AutoTranslateText::OnEnable() {
  EnumEventSystem::S().Register(EngineEventID::OnLanguageChange,
                                OnEvent(this, &AutoTranslateText::HandleEvent));
  // A language switch made while disabled was not heard, so the text is refreshed here.
  Translate(I18NMgr::S().language());
}

void AutoTranslateText::OnDisable() {
  EnumEventSystem::S().UnRegister(EngineEventID::OnLanguageChange,
                                  OnEvent(this, &AutoTranslateText::HandleEvent));
}

}  // namespace TesselFramework
