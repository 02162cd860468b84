#pragma once
// Where the localisation code reads its built-in texts (string tables): one function, so the
// source of built-in resources can change in one place.
//
//   std::optional<std::string> text = LoadBuiltInText("Localization/English/strings");
//
// Resource paths are relative, "/"-separated and without extension, as the resource system
// names them; the text is the file of that name with the extension ".json" or ".txt" in the
// content folder (platform::Paths::ContentDir). None when no such file exists, when it cannot be
// read, or when the path is not a safe relative name. Safe on any thread.
#include <optional>
#include <string>
#include <string_view>

namespace TesselFramework {

std::optional<std::string> LoadBuiltInText(std::string_view resourcePath);

}  // namespace TesselFramework
