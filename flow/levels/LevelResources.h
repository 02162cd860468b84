#pragma once
// Where the level content lives, and the one reader of built-in level files.
//
// Built-in files are read from the packaged content folder by the path the levels name: a name
// with an extension (".json") is that file, a name without one ("FunctionLevels/ChristmasMap/
// en_level", French "local_info_1_15") is the ".txt" file of that name, the rule the level packer
// writes by. Persistent files (the downloaded list and fixed-board package) live in the data
// folder under "Localization/<language>/".
//
// Languages without level content of their own (Vietnamese, Thai, unknown) play the English
// levels: their built-in and persistent folders are English's, as are their level records.
//
// Safe on any thread: the readers keep no state.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

class LevelResources {
 public:
  // The language whose level folders `language` reads.
  static AllLanguage ContentLanguage(AllLanguage language);
  // The language's folder name (the AllLanguage member of its content language).
  static std::string FolderName(AllLanguage language);

  // "Localization/<folder>/<file>": a built-in file of the language.
  static std::string LocalizationResourcePath(AllLanguage language, std::string_view file);
  // <data folder>/Localization/<folder>/<file>; the folder is created when missing.
  static std::filesystem::path LocalizationPersistFilePath(AllLanguage language,
                                                           std::string_view file);

  // The text of a built-in file by its resource path; none when it is missing or the path is
  // not a plain relative one.
  static std::optional<std::string> LoadBuiltInText(std::string_view resourcePath);
  // The text of a file; none when it cannot be read.
  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
  // Writes the text whole (through a temporary file and a rename, so a reader never sees half
  // of it); false with an error line on failure.
  static bool WriteFile(const std::filesystem::path& path, std::string_view text);
};

}  // namespace MainGame
