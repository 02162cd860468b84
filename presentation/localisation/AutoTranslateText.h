#pragma once
// AutoTranslateText: drives the text element on its own object with the text of a localisation
// key, and follows language switches. Panels show run-time numbers through SetKeyValue.
//
//   {"component": "AutoTranslateText", "key": "level_num", "m_Value": ["12"], "type": "None"}
//   translate->SetKeyValue("level_num", {std::to_string(level)});
//
// An empty key shows the empty text. Without a text element on its object each attempt logs
// "Not Find Text Component On:<object>" and changes nothing. It translates when it wakes (before
// it is first enabled) and each time it is enabled, and listens for OnLanguageChange while
// enabled.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "framework/eventing/OnEvent.h"
#include "presentation/localisation/AllLanguage.h"
#include "presentation/localisation/TransTxtPostType.h"

namespace engine {
class Text;
}

namespace TesselFramework {

class AutoTranslateText : public engine::Cloneable<AutoTranslateText> {
 public:
  static constexpr std::string_view kComponentName = "AutoTranslateText";

  MainGame::AllLanguage language = MainGame::AllLanguage::English;
  std::string key;
  TransTxtPostType type = TransTxtPostType::None;
  engine::Ref<engine::Text> text;
  std::vector<std::any> m_Value;

  void Translate(MainGame::AllLanguage lan);
  void SetKeyValue(const std::string& newKey, std::vector<std::any> value);
  void ReTranslation();
  void HandleEvent(int32_t id, EventArgs& args);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace TesselFramework
