#pragma once
// levelpack: writes the game's level files (LevelFiles.h) from the plain lists of
// content-src/levels/, through the game's own codec (ZipHelper), level-list encipher
// (WordNetHelper::EncryptLevelInfo with the content key of content/Config/ContentKey.json) and
// board generator (seeded, within the search budget of BudgetBoard.h), so that the files can
// never drift from what the game reads.
//
// The bonus-word lists are packed only when `allWordsDir` is given (the maker leaves the plain
// lists there, "<dir>/<code>.txt"); otherwise the packed ones stay as they are: they are the
// committed form of those words.
//
// `check` writes nothing: every file is built in memory and compared, byte for byte, with the
// committed one; each difference is reported. Returns the number of files written or differing.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "tools/levelcheck/LevelFiles.h"

namespace levelcheck {

struct PackOptions {
  std::filesystem::path levelsDir;   // content-src/levels
  std::filesystem::path contentDir;  // content
  std::optional<std::filesystem::path> allWordsDir;
  bool check = false;
};

// The text of one file, or none with *error.
std::optional<std::string> BuildFile(const Language& language, const PackedFile& file,
                                     const PackOptions& options, std::string* error);

int Pack(const PackOptions& options, std::ostream& out);

}  // namespace levelcheck
