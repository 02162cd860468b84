#pragma once
// The template names of the localised components, with their fields (RegisterPresentationTypes
// calls this once):
//
//   {"component": "MyText", "isOnlyText": false, "key": "level_num", "_args": ["12"],
//    "type": "ToUpper", "language": "English", ...every field of Text}
//   {"component": "AutoTranslateText", "key": "level_num", "m_Value": [12], "type": "None",
//    "text": {"ref": "Label"}}
//   {"component": "LocalizationText", "key": "settings", "isUpper": true}
//   {"component": "LocationTextWithArgs", "key": "level_num", "arg": "3"}
//   {"component": "LocalizationImage"}                 beside an Image with a "<prefix>_en" sprite
//
// Arguments are a list of texts and numbers; a number stays a number (formatted as the text of a
// number), everything else is refused when the template loads.
namespace engine {
class ComponentRegistry;
}

namespace TesselFramework {

void RegisterLocalisationComponents(engine::ComponentRegistry& registry);

}  // namespace TesselFramework
