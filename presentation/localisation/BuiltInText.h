#pragma once
// Where the localisation code reads its built-in texts (string tables): one function, so the
// source of built-in resources can change in one place.
//
//   std::optional<std::string> text = LoadBuiltInText("Localization/English/strings");
//
// Resource paths are relative, "/"-separated and without extension, as the resource system
// names them; the text is the built-in text resource of that path (BuiltinResources: the file
// with a text extension, ".json", ".txt" or ".bytes", in the content folder). None when there is
// no such resource, when it is no text, or when the path is not a safe relative name. Main
// thread only.
#include <optional>
#include <string>
#include <string_view>

namespace TesselFramework {

std::optional<std::string> LoadBuiltInText(std::string_view resourcePath);

}  // namespace TesselFramework
