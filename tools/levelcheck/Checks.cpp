/*
 * Runs the level checks for each chosen language and counts the faults in one shared Report.
 * CheckLanguage goes through the files that FilesOf lists twice: first the bonus words, which fill
 * the valid set in WordRules, then the other files by their form. Main lists are kept as they are
 * checked, and later files that repeat their levels or hold their boards are compared with them;
 * topic files likewise need their catalogue read first. So the order of FilesOf matters here. A
 * file that can't be read becomes a fault and the run goes on to the next.
 */
#include "tools/levelcheck/Checks.h"

// Sections: reading - word rules - boards - level lists - languages.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/CaseMap.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "flow/backend/BackendSettings.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/levels/ZipHelper.h"
#include "puzzle/model/BoardRuns.h"
#include "puzzle/model/LevelInfo.h"
#include "puzzle/model/LevelProgress.h"
#include "tools/levelcheck/BudgetBoard.h"
#include "tools/levelcheck/LevelFiles.h"
#include "tools/levelcheck/ThemeRow.h"

namespace levelcheck {

namespace {

namespace fs = std::filesystem;
using Model::LevelInfo;
using Model::Board::BoardData;

constexpr int kMinLevels = 3000;
// A gap of exactly 200 still counts as too soon: a word of level 1 is a fault in level 201 and may
// come back in level 202.
constexpr int kRepeatGap = 200;

// --- Reading ---

class Report {
 public:
  explicit Report(std::ostream& out) : out_(out) {}
  // A line of facts, not a fault.
  void Note(const std::string& line) { out_ << line << '\n'; }
  // `level` counts from 1; 0 means the fault concerns the file as a whole, and the level is left
  // out of the line.
  void Fault(const fs::path& file, size_t level, const std::string& problem) {
    ++faults_;
    // The count goes on after the printing stops, so faults() stays the full number. One Report
    // serves the whole run, so the 200 lines are shared by the languages.
    if (faults_ > 200) return;
    out_ << file.string();
    if (level > 0) out_ << ": level " << level;
    out_ << ": " << problem << '\n';
  }
  int faults() const { return faults_; }

 private:
  std::ostream& out_;
  int faults_ = 0;
};

// Binary mode keeps the bytes of a compressed file as they are, with no change of line ends. None
// means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The plain text of a compressed file, as the game's codec gives it back.
std::optional<std::string> Unzip(const fs::path& path, Report& report) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) {
    report.Fault(path, 0, "missing");
    return std::nullopt;
  }
  // A failed decompression ends as a fault of this one file and not of the run. Callers get none
  // with the fault already reported, so they just skip the file.
  try {
    return MainGame::ZipHelper::DeZipStr(*text);
  } catch (const std::exception& e) {
    report.Fault(path, 0, std::string("does not decompress: ") + e.what());
  }
  return std::nullopt;
}

// A level list file through the reader the game uses for its form.
std::optional<std::vector<LevelInfo>> ReadLevelFile(const fs::path& path, Form form,
                                                    Report& report) {
  std::optional<std::string> text = Unzip(path, report);
  if (!text) return std::nullopt;
  std::optional<std::vector<LevelInfo>> levels;
  // The form decides the reader: an enciphered list goes with the content key straight to level
  // records, while a plain one is parsed as JSON net records first and then turned into the same
  // LevelInfo. The later checks need not know which form a list had.
  if (form == Form::kEnciphered) {
    const MainGame::ContentKey& key = MainGame::BackendSettings::Content();
    levels = MainGame::WordNetHelper::DecodeLevelInfo(*text, key.key, key.iv);
  } else {
    std::string error;
    std::optional<std::vector<MainGame::NetLevelInfo>> list =
        base::FromJson<std::vector<MainGame::NetLevelInfo>>(*text, &error);
    if (list) levels = MainGame::WordNetHelper::DecodeFromNetLevelInfo(*list);
  }
  if (!levels || levels->empty()) report.Fault(path, 0, "does not decode as a level list");
  return levels;
}

// A hand-written list: words separated by white space, "#" starts a comment; an entry ending
// in "*" stands for every word it begins.
class WordSet {
 public:
  // May be called for several files, whose entries add up. A file that can't be opened gives no
  // lines and adds nothing, which callers can notice only through empty().
  void Add(const fs::path& path, const char* culture) {
    for (const std::string& line : ReadLines(path)) {
      // Without a "#" find gives npos and substr keeps the whole line. From "run* # forms" only
      // the piece "run*" is left.
      for (const std::string& piece : base::Split(line.substr(0, line.find('#')), ' ')) {
        std::string word = base::Trim(piece);
        if (word.empty()) continue;
        if (word.back() == '*') {
          // Entries are put in upper case because Contains compares them as they stand with
          // upper-case words. "run*" is stored as "RUN" and then matches "RUN" itself as well as
          // "RUNNER".
          starts_.push_back(base::ToUpper(word.substr(0, word.size() - 1), culture));
        } else {
          exact_.insert(base::ToUpper(word, culture));
        }
      }
    }
  }
  bool Contains(const std::string& word) const {
    if (exact_.count(word)) return true;
    return std::any_of(starts_.begin(), starts_.end(),
                       [&](const std::string& s) { return word.rfind(s, 0) == 0; });
  }
  bool empty() const { return exact_.empty() && starts_.empty(); }

 private:
  std::unordered_set<std::string> exact_;
  std::vector<std::string> starts_;
};

// --- Word rules ---

class WordRules {
 public:
  WordRules(const Language& language, const fs::path& dataDir) : language_(language) {
    // Letters are kept as UTF-16 units, the same units ShapeFault goes through, so an accented
    // letter is one entry and not several bytes.
    for (char16_t ch : base::ToUtf16(base::ToUpper(language.alphabet, language.culture)))
      letters_.insert(ch);
    const std::string file = std::string(language.code) + ".txt";
    blocked_.Add(dataDir / "block" / file, language.culture);
    stopped_.Add(dataDir / "stop" / file, language.culture);
    // The skip and loan lists share one set, so a word from either is reported as on the skip
    // list.
    skipped_.Add(dataDir / "skip" / file, language.culture);
    skipped_.Add(dataDir / "loan" / file, language.culture);
  }

  // An empty set stands for a missing list file too, since reading such a file raises no error.
  // Without this test a lost list would let its words pass in silence.
  bool HasBlockList() const { return !blocked_.empty(); }
  bool HasStopList() const { return !stopped_.empty(); }

  // Why `word` cannot be a bonus word in this language, or none.
  std::optional<std::string> ShapeFault(const std::string& word) const {
    const std::u16string units = base::ToUtf16(word);
    // The length is counted in UTF-16 units, not bytes: "AÑO" has three and passes, though it
    // takes four bytes in UTF-8.
    if (units.size() < 3 || units.size() > 8) return "length " + std::to_string(units.size());
    for (char16_t ch : units) {
      if (!letters_.count(ch)) return "a letter outside the alphabet";
    }
    // The word must come back unchanged from lower case and upper case again under the language's
    // own case rules.
    const std::string lower = base::ToLower(word, language_.culture);
    if (base::ToUpper(lower, language_.culture) != word) return "not in the language's upper case";
    if (blocked_.Contains(word)) return "on the block list";
    return std::nullopt;
  }

  // The first reason found is the one returned. The shape rules and the block list come first
  // through ShapeFault, then the bonus words, then the stop and skip lists, which bind level words
  // but not bonus words.
  std::optional<std::string> LevelWordFault(const std::string& word) const {
    if (auto fault = ShapeFault(word)) return fault;
    if (!valid_.count(word)) return "not a bonus word";
    if (stopped_.Contains(word)) return "on the stop list";
    if (skipped_.Contains(word)) return "on the skip list";
    return std::nullopt;
  }

  // Must be called before level words are checked. Until then the valid set is empty and each word
  // that passes ShapeFault is reported as not a bonus word.
  void SetValid(std::unordered_set<std::string> valid) { valid_ = std::move(valid); }

 private:
  // Held by reference, so the language must outlive the rules; the entries of Languages() last as
  // long as the program.
  const Language& language_;
  std::unordered_set<std::string> valid_;
  WordSet blocked_;
  WordSet stopped_;
  WordSet skipped_;
  std::unordered_set<char16_t> letters_;
};

// Two forms of one word: one begins the other, or they share their first five letters.
bool Related(const std::u16string& a, const std::u16string& b) {
  // Equal words pass this test as well, so a caller that wants to tell a repeat from a form must
  // compare for equality first. CART and CARTS are related here; PLANE and PLANT share only four
  // letters and are not.
  if (a.rfind(b, 0) == 0 || b.rfind(a, 0) == 0) return true;
  return a.size() >= 5 && b.size() >= 5 && a.compare(0, 5, b, 0, 5) == 0;
}

// --- Boards ---

// Whether finding words[k-1], then words[k-2] ... words[0] clears `board`, each word selectable
// when its turn comes; where a word lies on the board more than once, one of its runs must lead
// on.
bool ClearsInReverse(const BoardData& board, const std::vector<std::string>& words, size_t k) {
  // `k` is the number of words still to find. When none is left the board must be empty, so
  // letters that belong to no word make the check fail.
  if (k == 0) return Utility::IsEmpty(board);
  Model::LevelProgress progress;
  progress.board = board;
  progress.words = words;
  // The words from index k on were found in the earlier steps and their runs are gone from
  // `board`. The progress has to say so, or it would not match the board it is asked about.
  progress.findWords.assign(words.begin() + static_cast<long>(k), words.end());
  bool selectable = false;
  for (const auto& s : progress.GetSelectableWords())
    selectable = selectable || s.word == words[k - 1];
  if (!selectable) return false;
  // Each run is tried on its own copy of the board, and a dead end goes back to the next run. With
  // three words the calls go k = 3, 2, 1, 0 and find words[2], words[1], words[0].
  for (const Utility::BoardRun& run : Utility::FindRuns(board, base::ToUtf16(words[k - 1]))) {
    if (ClearsInReverse(Utility::RemoveRun(board, run), words, k - 1)) return true;
  }
  return false;
}

// Whether finding the words in list order clears `board` (the starter board of level 1).
bool ClearsInOrder(const BoardData& board, const std::vector<std::string>& words, size_t k) {
  // Unlike ClearsInReverse this asks only that each word has a run on the board at its turn; it
  // does not ask LevelProgress whether the word is selectable.
  if (k == words.size()) return Utility::IsEmpty(board);
  for (const Utility::BoardRun& run : Utility::FindRuns(board, base::ToUtf16(words[k]))) {
    if (ClearsInOrder(Utility::RemoveRun(board, run), words, k + 1)) return true;
  }
  return false;
}

// The maker probed every seed of kProbeSeeds; the check repeats the first, which keeps it fast.
std::optional<std::string> BoardFault(const std::vector<std::string>& words) {
  // The same words, seed and draw budget go in on each run, so a level is judged by one fixed
  // attempt, not by whichever seed would work.
  const BudgetResult result = GenerateWithin(words, kProbeSeeds[0], kDrawBudget);
  if (!result.board) return "no board within the search budget";
  if (!ClearsInReverse(*result.board, words, words.size()))
    return "its board does not clear in reverse order";
  return std::nullopt;
}

// --- Level lists ---

void CheckLevelWords(const fs::path& path, const std::vector<LevelInfo>& levels,
                     const WordRules& rules, bool repeatRule, Report& report) {
  // Maps a word to the index of the last level that held it; it is filled only under `repeatRule`.
  std::unordered_map<std::string, size_t> lastSeen;
  for (size_t i = 0; i < levels.size(); ++i) {
    const auto& words = levels[i].words;
    if (words.empty()) report.Fault(path, i + 1, "no words");
    std::vector<std::u16string> units;
    for (const std::string& word : words) {
      if (auto fault = rules.LevelWordFault(word)) report.Fault(path, i + 1, word + ": " + *fault);
      const std::u16string w = base::ToUtf16(word);
      // `units` holds the earlier words of this level, so each pair is compared once and the fault
      // names the later word. Equality is tested first because Related is true for equal words
      // too.
      for (const std::u16string& other : units) {
        if (other == w) {
          report.Fault(path, i + 1, word + ": twice in the level");
        } else if (Related(w, other)) {
          report.Fault(path, i + 1, word + ": a form of " + base::ToUtf8(other));
        }
      }
      units.push_back(w);
      if (repeatRule) {
        auto it = lastSeen.find(word);
        if (it != lastSeen.end() && i - it->second <= kRepeatGap)
          report.Fault(path, i + 1, word + ": back after " + std::to_string(i - it->second));
        // Updated even after a fault, so the next gap is measured from the latest use. A word that
        // stands twice in one level meets itself here with a gap of 0.
        lastSeen[word] = i;
      }
    }
  }
}

// Length in UTF-16 units, as in ShapeFault; 0 for a level without words.
size_t Longest(const std::vector<std::string>& words) {
  size_t longest = 0;
  for (const auto& w : words)
    longest = std::max(longest, base::ToUtf16(w).size());
  return longest;
}

// The curve a player feels, band by band: the mean words per level and the mean length of the
// level's longest word stay within these (the level maker's shape()).
struct Band {
  size_t first, last;  // levels, from 1; last 0: to the end of the list
  double minWords, maxWords, minLongest, maxLongest;
};
constexpr Band kBands[] = {
    {1, 10, 2.95, 3.05, 4.0, 5.3},   {11, 50, 3.4, 4.3, 4.8, 6.0},  {51, 200, 4.6, 5.6, 5.8, 7.0},
    {201, 1000, 5.9, 7.0, 6.6, 8.0}, {1001, 0, 6.1, 7.0, 6.6, 8.0},
};
// From this level on every level has six or seven words.
constexpr size_t kFullFrom = 300;

void CheckMainList(const fs::path& path, const std::vector<LevelInfo>& levels, size_t minimum,
                   Report& report) {
  if (levels.size() < minimum)
    report.Fault(path, 0, "only " + std::to_string(levels.size()) + " levels");
  for (size_t i = 0; i < levels.size(); ++i) {
    // Stops at the first wrong number, because one missing or extra level shifts the numbers of
    // the levels after it and would repeat the same fault thousands of times.
    if (levels[i].levelNumber != static_cast<int>(i) + 1) {
      report.Fault(path, i + 1, "numbered " + std::to_string(levels[i].levelNumber));
      break;
    }
  }
  // Index 1 is level 2: the first level is left out of this rule and is held by the mean of the
  // first band instead.
  for (size_t i = 1; i < std::min<size_t>(10, levels.size()); ++i) {
    if (levels[i].words.size() != 3 || Longest(levels[i].words) > 5)
      report.Fault(path, i + 1, "an early level is not three words of at most five letters");
  }
  for (size_t i = kFullFrom - 1; i < levels.size(); ++i) {
    const size_t n = levels[i].words.size();
    if (n < 6 || n > 7) report.Fault(path, i + 1, "has " + std::to_string(n) + " words");
  }
  std::string stats = path.parent_path().filename().string() + "/" + path.filename().string() + ":";
  for (const Band& band : kBands) {
    // A band is cut at the end of a short list, and one that starts after the end is skipped, so
    // `count` below is at least 1. With 500 levels the band 201-1000 is averaged over 201-500.
    const size_t last = band.last == 0 ? levels.size() : std::min(band.last, levels.size());
    if (band.first > last) continue;
    double words = 0, longest = 0;
    for (size_t i = band.first - 1; i < last; ++i) {
      words += static_cast<double>(levels[i].words.size());
      longest += static_cast<double>(Longest(levels[i].words));
    }
    const double count = static_cast<double>(last - band.first + 1);
    words /= count;
    longest /= count;
    char line[160];
    std::snprintf(line, sizeof line, " %zu-%s %.2f words, longest %.2f;", band.first,
                  band.last == 0 ? "" : std::to_string(band.last).c_str(), words, longest);
    // Added to the stats before the test below, which writes its fault text into the same buffer.
    stats += line;
    if (words < band.minWords || words > band.maxWords || longest < band.minLongest ||
        longest > band.maxLongest) {
      std::snprintf(line, sizeof line,
                    "levels %zu-%zu: %.2f words (%.2f-%.2f), longest %.2f (%.1f-%.1f): off the "
                    "curve",
                    band.first, last, words, band.minWords, band.maxWords, longest, band.minLongest,
                    band.maxLongest);
      report.Fault(path, 0, line);
    }
  }
  // Takes off the ";" after the last band, or the ":" when no band was reached.
  stats.pop_back();
  report.Note(stats);
}

void CheckBoards(const fs::path& path, const std::vector<LevelInfo>& levels, int sample,
                 bool firstIsStarter, Report& report) {
  for (size_t i = firstIsStarter ? 1 : 0; i < levels.size(); ++i) {
    // Sampling goes by index: with `sample` 10 the boards of levels 1, 11, 21 and so on are made.
    // A starter list begins at index 1, so its first one is level 11. Values of 1 or less check
    // each level.
    if (sample > 1 && i % static_cast<size_t>(sample) != 0) continue;
    if (auto fault = BoardFault(levels[i].words)) report.Fault(path, i + 1, *fault);
  }
}

// A file that repeats `count` levels of its main list from the list's level `mainFirst`.
void CheckSegment(const fs::path& path, const std::vector<LevelInfo>& levels,
                  const std::vector<LevelInfo>& main, const PackedFile& file, Report& report) {
  // A count of 0 means the file list gives no fixed length, as for the plus files.
  if (file.count > 0 && levels.size() != static_cast<size_t>(file.count))
    report.Fault(
        path, 0,
        "holds " + std::to_string(levels.size()) + " levels, not " + std::to_string(file.count));
  // The numbers inside the file and the place in the main list are separate. The Christmas file
  // has numberFrom 1 and mainFirst 31, so its level 1 must hold the words of main[30], which is
  // level 31.
  const int from = file.numberFrom > 0 ? file.numberFrom : file.first;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].levelNumber != from + static_cast<int>(i)) {
      report.Fault(path, i + 1, "numbered " + std::to_string(levels[i].levelNumber));
      break;
    }
    const size_t m = static_cast<size_t>(file.mainFirst) - 1 + i;
    // If the main list was not read, `main` is empty and the first level is already reported as
    // different.
    if (m >= main.size() || levels[i].words != main[m].words) {
      report.Fault(path, i + 1, "differs from level " + std::to_string(m + 1) + " of the list");
      break;
    }
  }
}

void CheckBoardFile(const fs::path& path, const Language& language, const PackedFile& file,
                    const std::vector<LevelInfo>& main, Report& report) {
  std::optional<std::string> text = Unzip(path, report);
  if (!text) return;
  std::string error;
  std::optional<std::vector<BoardData>> boards =
      base::FromJson<std::vector<BoardData>>(*text, &error);
  if (!boards) {
    report.Fault(path, 0, "does not decode as boards: " + error);
    return;
  }
  if (boards->size() != 15) report.Fault(path, 0, std::to_string(boards->size()) + " boards");
  // Board i belongs to level i + 1 of the main list. The second bound protects main[i], and with
  // no main list read only the number of boards is checked.
  for (size_t i = 0; i < boards->size() && i < main.size(); ++i) {
    const BoardData& board = (*boards)[i];
    // The rows and columns a board claims are compared with its cells before the clearing checks
    // search it.
    const bool shaped = !board.board.empty() && board.board.size() >= size_t(board.rows) &&
                        board.board.front().size() >= size_t(board.cols);
    if (!shaped) {
      report.Fault(path, i + 1, "a board of the wrong shape");
      continue;
    }
    if (i == 0 && file.starter) {
      const BoardData starter = Utility::GameBoardUtility::CreateBoardData(language.starter);
      // Comparing the JSON text covers each field that ToJson writes, with no need for an equality
      // operator on BoardData.
      if (base::ToJson(board) != base::ToJson(starter))
        report.Fault(path, 1, "is not the starter board");
      if (!ClearsInOrder(board, main[0].words, 0))
        report.Fault(path, 1, "the first level does not clear its starter board");
    } else if (!ClearsInReverse(board, main[i].words, main[i].words.size())) {
      report.Fault(path, i + 1, "the board does not clear in reverse order");
    }
  }
}

void CheckTopics(const fs::path& path, const std::vector<LevelInfo>& levels, const ThemeRow& row,
                 const WordRules& rules, int sample, Report& report) {
  if (static_cast<int>(levels.size()) != row.levelNums)
    report.Fault(path, 0, "levelNums differs from the number of levels");
  // The repeat rule is off because the set below is stricter: a word may stand once in the whole
  // topic, however far apart the levels are.
  CheckLevelWords(path, levels, rules, false, report);
  std::set<std::string> inTopic;
  for (size_t i = 0; i < levels.size(); ++i) {
    for (const auto& word : levels[i].words) {
      if (!inTopic.insert(word).second) report.Fault(path, i + 1, word + ": twice in the topic");
    }
  }
  CheckBoards(path, levels, sample, false, report);
}

// --- Languages ---

void CheckLanguage(const Language& language, const fs::path& contentDir, const fs::path& dataDir,
                   int sample, Report& report) {
  WordRules rules(language, dataDir);
  if (!rules.HasBlockList()) report.Fault(dataDir / "block", 0, "no block list");
  if (!rules.HasStopList()) report.Fault(dataDir / "stop", 0, "no stop list");
  const std::vector<PackedFile> files = FilesOf(language);

  // The bonus words first: every level word must be one.
  for (const PackedFile& file : files) {
    // This pass handles the word list only; FilesOf puts it after the level lists, so a single
    // pass would check level words against an empty set.
    if (file.form != Form::kWords) continue;
    const fs::path path = contentDir / file.path;
    std::optional<std::string> text = Unzip(path, report);
    if (!text) continue;
    std::string error;
    std::optional<MainGame::AllWordList> list =
        base::FromJson<MainGame::AllWordList>(*text, &error);
    if (!list || list->wordsarray.empty()) {
      report.Fault(path, 0, "not a list of words: " + error);
      continue;
    }
    std::unordered_set<std::string> valid;
    for (size_t i = 0; i < list->wordsarray.size(); ++i) {
      const std::string& word = list->wordsarray[i];
      if (auto fault = rules.ShapeFault(word)) report.Fault(path, 0, word + ": " + *fault);
      // Strictly ascending order shows disorder and repeats in one comparison. It is byte order,
      // not the order of the alphabet: a word that begins with Ñ comes after one that begins with
      // Z.
      if (i > 0 && !(list->wordsarray[i - 1] < word))
        report.Fault(path, 0, word + ": out of order, or twice");
      valid.insert(word);
    }
    rules.SetValid(std::move(valid));
  }

  // Both maps are filled while the loop runs, by files that come earlier in the list. Looking up a
  // source that was not read gives an empty list, which the checks below accept.
  std::map<std::string, std::vector<LevelInfo>> mains;   // by source list
  std::map<fs::path, std::vector<ThemeRow>> catalogues;  // by topic folder
  for (const PackedFile& file : files) {
    const fs::path path = contentDir / file.path;
    switch (file.form) {
      case Form::kEnciphered:
      case Form::kPlain: {
        std::optional<std::vector<LevelInfo>> levels = ReadLevelFile(path, file.form, report);
        if (!levels) break;
        // The source path and mainList sort level files into three kinds: "topics/" marks a topic,
        // an empty mainList a main list, and the rest repeat levels of the list they name.
        const bool topic = file.source.rfind("topics/", 0) == 0;
        const bool main = file.mainList.empty() && !topic;
        if (main) {
          const bool al = file.source == "levels_al.txt";
          CheckMainList(path, *levels, al ? size_t(language.plusEnd) : size_t(kMinLevels), report);
          CheckLevelWords(path, *levels, rules, true, report);
          const bool hasStarter = language.starter != Starter::None;
          if (hasStarter) {
            const BoardData starter = Utility::GameBoardUtility::CreateBoardData(language.starter);
            if (!ClearsInOrder(starter, levels->front().words, 0))
              report.Fault(path, 1, "the first level does not clear its starter board");
          }
          CheckBoards(path, *levels, sample, hasStarter, report);
          // Has to stay the last step, since the move takes the levels away from `levels`.
          mains[file.source] = std::move(*levels);
        } else if (topic) {
          const fs::path folder = file.path.parent_path();
          const std::string stem = file.path.stem().string();
          // The number follows the twelve characters of "theme_level_": "theme_level_7" gives 7.
          // FilesOf builds topic names with this prefix, so the offset stays inside the stem.
          const int id = std::atoi(stem.c_str() + std::string("theme_level_").size());
          // The row comes from the catalogue in the same folder. A file whose number no row names
          // is decoded but not checked further.
          for (const ThemeRow& row : catalogues[folder]) {
            if (row.id == id) CheckTopics(path, *levels, row, rules, sample, report);
          }
        } else {
          CheckLevelWords(path, *levels, rules, false, report);
          CheckSegment(path, *levels, mains[file.mainList], file, report);
        }
        break;
      }
      case Form::kBoards:
        CheckBoardFile(path, language, file, mains[file.mainList], report);
        break;
      case Form::kCatalogue: {
        // The catalogue is read as it lies on disk, without the decompression the other forms go
        // through.
        std::optional<std::string> text = ReadFile(path);
        std::string error;
        std::optional<std::vector<ThemeRow>> rows =
            text ? base::FromJson<std::vector<ThemeRow>>(*text, &error) : std::nullopt;
        if (!rows || rows->empty()) {
          report.Fault(path, 0, "not a JSON array of topics " + error);
          break;
        }
        std::set<int> ids;
        for (const ThemeRow& row : *rows) {
          // insert runs only for an id within 1-10, and its false result marks a repeat.
          if (row.id < 1 || row.id > 10 || !ids.insert(row.id).second)
            report.Fault(path, 0, "topic " + std::to_string(row.id) + ": outside 1-10, or twice");
          if (row.category.empty()) report.Fault(path, 0, "a topic without a title");
          if (!fs::exists(path.parent_path() / ("theme_level_" + std::to_string(row.id) + ".json")))
            report.Fault(path, 0, "topic " + std::to_string(row.id) + ": no level file");
        }
        // Stored under the folder relative to the content directory, the same key the topic files
        // look up.
        catalogues[file.path.parent_path()] = std::move(*rows);
        break;
      }
      case Form::kWords:
        break;
    }
  }
}

}  // namespace

// `only` is compared with the language codes. A code that matches no language checks nothing and
// adds no fault.
int RunChecks(const std::string& contentDir, const std::string& dataDir, int sample,
              std::ostream& out, const std::vector<std::string>& only) {
  Report report(out);
  for (const Language& language : Languages()) {
    if (!only.empty() && std::find(only.begin(), only.end(), language.code) == only.end()) continue;
    // The Report counts over the whole run, so the faults of one language are the difference from
    // the count before it.
    const int before = report.faults();
    CheckLanguage(language, contentDir, dataDir, sample, report);
    out << language.code << ": " << (report.faults() - before) << " faults\n";
  }
  return report.faults();
}

}  // namespace levelcheck
