/*
 * Holds the table of languages and works out from it which packed files each language has, which
 * source list each file comes from and which levels of a main list it repeats. Languages() gives
 * the rows and FilesOf turns a row into PackedFile records, built by the small helpers List,
 * Segment and Boards. The checks walk these records in order, so a main list stands before the
 * files that refer to it and a catalogue before its topics. ReadPlainLevels and SourceLevels read
 * the plain-text lists, the latter cut to the stretch a record asks for.
 */
#include "tools/levelcheck/LevelFiles.h"

#include <fstream>

#include "base/Text.h"

namespace levelcheck {

namespace fs = std::filesystem;

// Built on the first call and kept until the program ends, so references to its rows stay good.
const std::vector<Language>& Languages() {
  // Rows are filled by position, so a new field belongs at the end or in each row. Rows that stop
  // early take the defaults of the record; English writes -1 twice to reach the topics flag behind
  // the plus range, and FilesOf makes plus files only for a start above 0.
  static const std::vector<Language> kLanguages = {
      {"en",
       "English",
       "en",
       "en",
       "abcdefghijklmnopqrstuvwxyz",
       Starter::English,
       {"levels.txt"},
       -1,
       -1,
       true},
      {"es",
       "Spanish",
       "es",
       "es",
       "abcdefghijklmnopqrstuvwxyzñáéíóúü",
       Starter::Spanish,
       {"levels_al.txt", "levels_es.txt", "levels_us.txt"},
       1003,
       3349,
       true},
      {"id",
       "Indonesian",
       "in",
       "id",
       "abcdefghijklmnopqrstuvwxyz",
       Starter::Indonesian,
       {"levels.txt"},
       1001,
       1479},
      {"pt",
       "Portuguese",
       "pt",
       "pt",
       "abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú",
       Starter::Portuguese,
       {"levels.txt"},
       998,
       1992,
       true},
      {"fr",
       "French",
       "fr",
       "fr",
       "abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ",
       Starter::French,
       {"levels.txt"}},
      {"ms", "Malaysia", "ms", "ms", "abcdefghijklmnopqrstuvwxyz", Starter::Malay, {"levels.txt"}},
      {"tr", "Turkish", "tr", "tr", "abcçdefgğhıijklmnoöprsştuüvyz", Starter::None, {"levels.txt"}},
      {"ru",
       "Russian",
       "ru",
       "ru",
       "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
       Starter::None,
       {"levels.txt"}},
      {"pl",
       "Polish",
       "pl",
       "pl",
       "aąbcćdeęfghijklłmnńoóprsśtuwyzźż",
       Starter::None,
       {"levels.txt"}},
      {"uk",
       "Ukrainian",
       "uk",
       "uk",
       "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя",
       Starter::None,
       {"levels.txt"}},
      {"de", "German", "de", "de", "abcdefghijklmnopqrstuvwxyzäöüß", Starter::None, {"levels.txt"}},
      {"ro",
       "Romanian",
       "ro",
       "ro",
       "abcdefghijklmnopqrstuvwxyzăâîșț",
       Starter::None,
       {"levels.txt"}},
      {"bg",
       "Bulgarian",
       "bg",
       "bg",
       "абвгдежзийклмнопрстуфхцчшщъьюя",
       Starter::None,
       {"levels.txt"}},
      {"it", "Italian", "it", "it", "abcdefghilmnopqrstuvzàèéìòù", Starter::None, {"levels.txt"}},
  };
  return kLanguages;
}

namespace {

// Leaves mainList empty, which is how the checks tell a main list from a file that repeats one. A
// count of 0 means up to the end of the source.
PackedFile List(fs::path path, Form form, std::string source, int first = 1, int count = 0) {
  PackedFile file;
  file.path = std::move(path);
  file.form = form;
  file.source = std::move(source);
  file.first = first;
  file.count = count;
  return file;
}

// A file that repeats levels of the main list `source`.
PackedFile Segment(fs::path path, Form form, std::string source, int first, int count) {
  // `source` is copied here and moved only on the next line; the other way round List would get an
  // emptied string.
  PackedFile file = List(std::move(path), form, source, first, count);
  file.mainList = std::move(source);
  file.mainFirst = first;
  return file;
}

PackedFile Boards(fs::path path, std::string source, bool starter) {
  // Packaged boards cover levels 1 to 15 of their list. `starter` says that the first one must be
  // the language's starter board.
  PackedFile file = Segment(std::move(path), Form::kBoards, std::move(source), 1, 15);
  file.starter = starter;
  return file;
}

}  // namespace

// The order of the result is part of the contract with CheckLanguage: main lists come first, and
// each catalogue comes before the topics of its folder. The word list may stand near the end
// because the checks look for it in a pass of its own.
std::vector<PackedFile> FilesOf(const Language& language) {
  const std::string code = language.code;
  const fs::path dir = fs::path("Localization") / language.name;
  const bool hasStarter = language.starter != Starter::None;
  std::vector<PackedFile> files;
  using F = Form;

  // The language's level list (Spanish: one for each region).
  if (code == "es") {
    // Three main lists, told apart by their source name; later records refer to them by that same
    // name.
    files.push_back(List(dir / "level_info_es.json", F::kEnciphered, "levels_es.txt"));
    files.push_back(List(dir / "level_info_us.json", F::kEnciphered, "levels_us.txt"));
    files.push_back(List(dir / "level_info_al.json", F::kEnciphered, "levels_al.txt"));
  } else {
    files.push_back(List(dir / "level_info.json", F::kEnciphered, "levels.txt"));
  }

  // Packaged lists that stand in for stretches of the list, by language and A/B group.
  if (code == "pt") {
    files.push_back(Segment(dir / "local_info_1_15.json", F::kEnciphered, "levels.txt", 1, 15));
    // Three groups of two files each, the first group without a prefix. k = 0 covers levels
    // 101-300 and k = 1 levels 301-500, though each name says 101_500.
    for (const char* group : {"", "test1_", "test2_"}) {
      for (int k = 0; k < 2; ++k) {
        const std::string name =
            std::string("local_info_") + group + "101_500_" + std::to_string(k) + ".json";
        files.push_back(Segment(dir / name, F::kPlain, "levels.txt", 101 + 200 * k, 200));
      }
    }
  } else if (code == "es") {
    // The stretches are 100-299, 300-499 and then level 500 alone, which is why the third file has
    // a count of 1.
    for (int k = 0; k < 3; ++k) {
      files.push_back(Segment(dir / ("local_info_100_500_" + std::to_string(k) + ".json"),
                              F::kPlain, "levels_al.txt", 100 + 200 * k, k < 2 ? 200 : 1));
    }
    for (const char* name : {"local_info_eses_1_15.json", "test_local_info_eses_1_15.json",
                             "test1_local_info_eses_1_15.json"})
      files.push_back(Segment(dir / name, F::kPlain, "levels_es.txt", 1, 15));
  } else if (code == "en") {
    files.push_back(Segment(dir / "local_info_1_15.json", F::kEnciphered, "levels.txt", 1, 15));
  } else if (code == "id") {
    // The second number is a count, not an end: 300 levels from 201 reach 500, and 300 from 501
    // reach 800.
    files.push_back(Segment(dir / "local_info_201_500.json", F::kPlain, "levels.txt", 201, 300));
    files.push_back(Segment(dir / "local_info_501_800.json", F::kPlain, "levels.txt", 501, 300));
  } else if (code == "fr") {
    files.push_back(Segment(dir / "local_info_1_15.txt", F::kPlain, "levels.txt", 1, 15));
    files.push_back(Segment(dir / "local_info_201_500.json", F::kPlain, "levels.txt", 201, 300));
  } else if (code == "ro") {
    files.push_back(Segment(dir / "local_info_1_15.json", F::kPlain, "levels.txt", 1, 15));
  } else if (code == "tr" || code == "bg") {
    files.push_back(Segment(dir / "test_local_info_1_15.txt", F::kPlain, "levels.txt", 1, 15));
  }

  // Packaged boards of levels 1-15.
  if (code == "es") {
    files.push_back(Boards(dir / "local_board_esal_1_15.json", "levels_al.txt", true));
    for (const char* name : {"local_board_eses_1_15.json", "test_local_board_eses_1_15.json",
                             "test1_local_board_eses_1_15.json"})
      files.push_back(Boards(dir / name, "levels_es.txt", true));
  } else {
    // Languages without a starter board have this file too; their first board is then checked like
    // the other fourteen.
    files.push_back(Boards(dir / "local_board_1_15.json", "levels.txt", hasStarter));
    if (code == "tr" || code == "bg")
      files.push_back(Boards(dir / "test_local_board_1_15.json", "levels.txt", false));
  }

  // Plus files: 200 levels each over the plus range, numbered as the levels they are.
  if (language.plusStart > 0) {
    int k = 0;
    // One file for each 200 levels begun. Indonesian runs from 1001 to 1479, which gives files 0,
    // 1 and 2 starting at 1001, 1201 and 1401.
    for (int first = language.plusStart; first <= language.plusEnd; first += 200, ++k) {
      const std::string name = "plus_level_info_" + std::to_string(k);
      PackedFile file =
          List(dir / "PlusLevel" / (name + ".json"), F::kPlain, "plus/" + name + ".txt", 1, 0);
      // `first` stays 1 because the file has a source text of its own, read from its start. The
      // numbers in the file and the place in the main list both begin at the plus level instead.
      file.numberFrom = first;
      // The front list is the one the plus levels repeat; for Spanish that is levels_al.txt, so
      // its order in the table matters.
      file.mainList = language.lists.front();
      file.mainFirst = first;
      files.push_back(std::move(file));
    }
  }

  // Topics: the same catalogue and levels in each of the three folders the game may read.
  if (language.topics) {
    // Each folder gets its own records, so all three copies are checked, while their sources are
    // the same texts.
    for (const char* folder : {"ThemeLevel", "ThemeLevel1", "ThemeLevel2"}) {
      files.push_back(List(dir / folder / "theme_level_configs.json", F::kCatalogue,
                           "topics/theme_level_configs.json"));
      for (int id = 1; id <= 10; ++id) {
        const std::string name = "theme_level_" + std::to_string(id);
        files.push_back(
            List(dir / folder / (name + ".json"), F::kPlain, "topics/" + name + ".txt"));
      }
    }
  }

  // The valid words, by the resource name the bonus-word loader asks for.
  files.push_back(List(std::string(language.fileCode) + "_all_words.txt", F::kWords, ""));

  // The feature levels of the Christmas map: thirty early levels of the main list.
  const std::string mainList = code == "es" ? "levels_es.txt" : "levels.txt";
  // Takes levels 31 to 60 of the main list and numbers them 1 to 30. `first` picks the levels from
  // the source, mainFirst says where they lie in the main list, and numberFrom restarts the
  // numbers.
  PackedFile christmas = List(
      fs::path("FunctionLevels") / "ChristmasMap" / (std::string(language.fileCode) + "_level.txt"),
      F::kPlain, mainList, 31, 30);
  christmas.numberFrom = 1;
  christmas.mainList = mainList;
  christmas.mainFirst = 31;
  files.push_back(std::move(christmas));
  return files;
}

// A file that can't be opened gives no lines, the same as an empty one; callers that need to tell
// them apart must test for the file first.
std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

std::optional<Levels> ReadPlainLevels(const fs::path& path) {
  // Keeps a missing file (none) apart from an empty one (no levels), which ReadLines alone can't
  // do.
  if (!fs::exists(path)) return std::nullopt;
  Levels levels;
  for (const std::string& line : ReadLines(path)) {
    // Each line makes a level, even a blank one, so the level number stays equal to the line
    // number. Empty pieces, as from a comma at the end, are dropped.
    std::vector<std::string>& words = levels.emplace_back();
    for (const std::string& piece : base::Split(line, ',')) {
      std::string word = base::Trim(piece);
      if (!word.empty()) words.push_back(std::move(word));
    }
  }
  return levels;
}

std::optional<Levels> SourceLevels(const PackedFile& file, const fs::path& langDir) {
  std::optional<Levels> all = ReadPlainLevels(langDir / file.source);
  if (!all) return std::nullopt;
  // From a first level counted from 1 to a half-open range from 0: first 101 with count 200
  // becomes [100, 300), levels 101 to 300.
  const size_t first = static_cast<size_t>(file.first - 1);
  const size_t end = file.count > 0 ? first + static_cast<size_t>(file.count) : all->size();
  // A source too short for the full count gives none rather than a shorter list, and so does an
  // empty stretch.
  if (end > all->size() || first >= end) return std::nullopt;
  return Levels(all->begin() + static_cast<long>(first), all->begin() + static_cast<long>(end));
}

}  // namespace levelcheck
