#pragma once
// MyText: a text element that shows the text of a localisation key and follows language
// switches. While `isOnlyText` is set (the default) it is a plain text and never translates.
//
//   {"component": "MyText", "isOnlyText": false, "key": "level_num", "_args": ["12"],
//    "type": "ToUpper", "fontSize": 48}
//   myText->SetKeyValue("level_num", {std::to_string(level)});
//
// Translating: the text of `key` in a language, formatted with `_args`, post-processed by
// `type`; an empty key keeps the text as it is. It listens for OnLanguageChange only while
// enabled, and translates each time it is enabled, so a text hidden during a switch is right
// when it shows again.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/eventing/OnEvent.h"
#include "presentation/localisation/AllLanguage.h"
#include "presentation/localisation/TransTxtPostType.h"

namespace TesselFramework {

class MyText : public engine::Cloneable<MyText, engine::Text> {
 public:
  static constexpr std::string_view kComponentName = "MyText";

  // The language ReTranslation uses.
  MainGame::AllLanguage language = MainGame::AllLanguage::English;
  std::string key;
  TransTxtPostType type = TransTxtPostType::None;
  bool isOnlyText = true;
  std::vector<std::any> _args;

  void Translate(MainGame::AllLanguage lan);
  void SetKeyValue(const std::string& newKey, std::vector<std::any> value);
  // Reads `language`'s table again from the resource and translates in it.
  void ReTranslation();
  void HandleEvent(int32_t id, EventArgs& args);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace TesselFramework
