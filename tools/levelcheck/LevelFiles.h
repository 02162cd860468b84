#pragma once
// The level files of every language: which file the game reads from where, in which form, and
// which plain list of content-src/levels/ it is made of. The packer (levelpack) writes them from
// this table and levelcheck reads them back from it, so the two never disagree on a file.
//
// Forms (how the game reads each file):
//   kEnciphered   compressed text (ZipHelper) of a NetLevelInfoResult whose words are enciphered
//                 with the content key (WordNetHelper::DecodeLevelInfo)
//   kPlain        compressed text of a JSON array of NetLevelInfo with plain words
//                 (WordNetHelper::DecodeFromNetLevelInfo)
//   kBoards       compressed text of a JSON array of BoardData, one a level
//   kCatalogue    the topic catalogue: a plain JSON array of LevelThemeConfig, not compressed
//   kWords        compressed text of {"wordsarray": [...]} (AllWordList)
//
// Paths are relative to the content folder. A resource name that the game gives with ".json"
// is that file; a name given without an extension ("local_info_1_15" of French, the bonus-word
// lists, the feature levels) is the ".txt" file of that name.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/model/GameBoardUtility.h"

namespace levelcheck {

using Starter = Utility::GameBoardUtility::StarterLanguage;

struct Language {
  const char* code;      // folder of content-src/levels/ and of the word data
  const char* name;      // AllLanguage member: the folder under content/Localization/
  const char* fileCode;  // I18NMgr.GetLanCode: the bonus-word and feature-level file names
  const char* culture;   // of the case rule
  const char* alphabet;  // lower case
  Starter starter;
  std::vector<std::string> lists;  // plain level lists of the language folder
  int plusStart = -1;              // plus files repeat the first list's levels from here
  int plusEnd = -1;
  bool topics = false;
};

const std::vector<Language>& Languages();

enum class Form { kEnciphered, kPlain, kBoards, kCatalogue, kWords };

struct PackedFile {
  std::filesystem::path path;  // under the content folder
  Form form = Form::kPlain;
  std::string source;  // plain list under the language folder ("levels.txt", "plus/...")
  int first = 1;       // first level of the source that the file holds
  int count = 0;       // levels it holds (0: all from `first` on)
  int numberFrom = 0;  // levelNumber of its first entry (0: the source's level number)
  // The main list whose levels the file repeats and the first of them (packaged lists, plus
  // files, feature levels, boards); empty for the main lists themselves and the topics.
  std::string mainList;
  int mainFirst = 1;
  bool starter = false;  // kBoards: level 1 is the language's starter board
  std::string title;     // every entry's title
};

// Every file of `language`, in a fixed order.
std::vector<PackedFile> FilesOf(const Language& language);

// The plain lists: one level a line, words joined by commas.
using Levels = std::vector<std::vector<std::string>>;
std::optional<Levels> ReadPlainLevels(const std::filesystem::path& path);
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// The levels a file holds, taken from its source (none when the source is missing or short).
std::optional<Levels> SourceLevels(const PackedFile& file, const std::filesystem::path& langDir);

// Where the maker leaves the valid words of a language (one a line), outside the tree.
inline constexpr const char* kAllWordsFile = "all_words.txt";

}  // namespace levelcheck
