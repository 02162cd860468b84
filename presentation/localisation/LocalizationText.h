#pragma once
// Two one-shot text setters for the text element on their object, run once when they start;
// neither follows a later language switch (use MyText or AutoTranslateText for that).
//
//   {"component": "LocalizationText", "key": "settings", "isUpper": true}
//   {"component": "LocationTextWithArgs", "key": "level_num", "arg": "1"}
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace TesselFramework {

// The current-language text of `key`, upper-cased by the language's rules when `isUpper` is set.
class LocalizationText : public engine::Cloneable<LocalizationText> {
 public:
  static constexpr std::string_view kComponentName = "LocalizationText";

  std::string key;
  bool isUpper = false;

 protected:
  void Start() override;
};

// The current-language text of `key` with "{0}" replaced by `arg`.
class LocationTextWithArgs : public engine::Cloneable<LocationTextWithArgs> {
 public:
  static constexpr std::string_view kComponentName = "LocationTextWithArgs";

  std::string key;
  std::string arg;

 protected:
  void Start() override;
};

}  // namespace TesselFramework
