#pragma once
// The one list of the game's save records: for each of the 55 records, in load order, its class,
// the file name the registry gives it, the name of its file in the save folder, whether the file
// is enciphered, its cloud key and, for the records kept once per language, the language.
//
// SaveDataMgr makes its handlers from this list, and tools that only read a data folder
// (tools/savedump) name its files with it, without loading anything.
//
//   Rows 1 .. 50   the named handlers, which the cloud save walks in this order;
//   rows 51 .. 55  the handler table, fetched by type (SaveDataMgr::GetData<T>).
//
// A record without a given file name is stored under its class's default name: the decimal
// name hash of "MainGame.<class>" when enciphered (SerializeHelper::GetDefaultFileName).
// Every cloud key reads "m_<class>_Handler", or "m_<class>_<language>_Handler" per language.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

struct SaveRecordInfo {
  int32_t row = 0;          // 1 .. 55: the load order
  std::string recordClass;  // "GameData"
  std::string fileName;     // the name the registry sets; empty: the class's default name
  std::string savedName;    // the file's name in the save folder
  bool encry = true;        // the file is enciphered
  std::string netDataKey;   // empty: the record never travels to the cloud
  AllLanguage language = AllLanguage::Unknown;  // per-language records only
  bool byType = false;                          // kept in the handler table (rows 51 .. 55)

  // "MainGame.<class>".
  std::string ClassFullName() const { return "MainGame." + recordClass; }
};

// A language with level and daily-challenge records, and the code that names its files.
struct RecordLanguage {
  AllLanguage language;
  std::string_view code;  // "es": "es_level", "es_dc"
};

class SaveRecordCatalogue {
 public:
  // The fourteen languages with level and daily-challenge records, in creation order.
  static std::span<const RecordLanguage> LevelLanguages();
  // English, Spanish and Portuguese: the languages with special-topic records.
  static std::span<const RecordLanguage> ThemeLanguages();
  // The position of `language` in LevelLanguages(); 0 (English) for a language without records
  // of its own (Unknown, Vietnamese, Thai and any other value).
  static size_t LevelLanguageIndex(AllLanguage language);

  // All 55 rows in load order.
  static const std::vector<SaveRecordInfo>& Records();
  // The row whose file in the save folder has that name; nullptr for any other file.
  static const SaveRecordInfo* FindBySavedName(std::string_view savedName);
};

}  // namespace MainGame
