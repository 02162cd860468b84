/*
 * Turns plain level lists into the game's packed files, or compares freshly built ones with those
 * on disk. Pack walks each language's table and hands its entries to BuildFile, which works in
 * memory and returns either the whole text or none. The form decides the path: word lists and the
 * catalogue return early, while the other forms first load their levels through SourceLevels. The
 * content folder must be set before Pack runs, because enciphering needs the content key from
 * there.
 */
#include "tools/levelcheck/Packer.h"

#include <fstream>
#include <iterator>
#include <ostream>

#include "base/Json.h"
#include "flow/backend/BackendSettings.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/levels/ZipHelper.h"
#include "tools/levelcheck/BudgetBoard.h"
#include "tools/levelcheck/ThemeRow.h"

namespace levelcheck {

namespace fs = std::filesystem;
using MainGame::NetLevelInfo;
using MainGame::NetLevelInfoResult;
using MainGame::WordNetHelper;
using MainGame::ZipHelper;

namespace {

std::string Join(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ',';
    out += w;
  }
  return out;
}

// An empty file gives an empty string and one that cannot be opened gives none, so callers can
// tell the two apart. Binary mode keeps the bytes exact for the comparison in Pack.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<NetLevelInfo> Chapters(const PackedFile& file, const Levels& levels) {
  std::vector<NetLevelInfo> chapters;
  // A numberFrom of 0 falls back to the source's own numbering: with first 16, the third entry (i
  // = 2) becomes level 18.
  const int from = file.numberFrom > 0 ? file.numberFrom : file.first;
  for (size_t i = 0; i < levels.size(); ++i) {
    NetLevelInfo& chapter = chapters.emplace_back();
    chapter.levelNumber = from + static_cast<int>(i);
    chapter.unique_id = chapter.levelNumber;
    chapter.title = file.title;
    chapter.words = Join(levels[i]);
  }
  return chapters;
}

// Topic levels carry their topic's title.
std::string TopicTitle(const PackedFile& file, const fs::path& langDir) {
  // The source "theme_level_12.txt" has the stem "theme_level_12", whose digits after the prefix
  // give id 12. Other names, an unreadable catalogue or an id without a row keep file.title.
  const std::string stem = fs::path(file.source).stem().string();  // theme_level_<id>
  const std::string prefix = "theme_level_";
  if (stem.rfind(prefix, 0) != 0) return file.title;
  const int id = std::atoi(stem.c_str() + prefix.size());
  std::optional<std::string> text = ReadFile(langDir / "topics" / "theme_level_configs.json");
  if (!text) return file.title;
  std::optional<std::vector<ThemeRow>> rows = base::FromJson<std::vector<ThemeRow>>(*text);
  if (!rows) return file.title;
  for (const ThemeRow& row : *rows) {
    if (row.id == id) return row.category;
  }
  return file.title;
}

}  // namespace

std::optional<std::string> BuildFile(const Language& language, const PackedFile& file,
                                     const PackOptions& options, std::string* error) {
  const fs::path langDir = options.levelsDir / language.code;
  if (file.form == Form::kWords) {
    // Without a folder of plain words the packed file is its own source, so a write run puts the
    // same bytes back.
    if (!options.allWordsDir) return ReadFile(options.contentDir / file.path);
    const fs::path plain = *options.allWordsDir / (std::string(language.code) + ".txt");
    if (!fs::exists(plain)) {
      *error = plain.string() + ": missing";
      return std::nullopt;
    }
    MainGame::AllWordList list;
    list.wordsarray = ReadLines(plain);
    return ZipHelper::ZipStr(base::ToJson(list));
  }
  if (file.form == Form::kCatalogue) {
    std::optional<std::string> text = ReadFile(langDir / file.source);
    std::string why;
    // Parsing and serialising again makes the output follow ThemeRow's fields and not the source's
    // layout.
    std::optional<std::vector<ThemeRow>> rows =
        text ? base::FromJson<std::vector<ThemeRow>>(*text, &why) : std::nullopt;
    if (!rows) {
      *error = (langDir / file.source).string() + ": " + (why.empty() ? "missing" : why);
      return std::nullopt;
    }
    return base::ToJson(*rows);
  }
  std::optional<Levels> levels = SourceLevels(file, langDir);
  // With first 16 and count 15 the message names levels 16-30; a count of 0 gives 16-end.
  if (!levels) {
    *error = (langDir / file.source).string() + ": missing, or without the levels " +
             std::to_string(file.first) + "-" +
             (file.count > 0 ? std::to_string(file.first + file.count - 1) : std::string("end"));
    return std::nullopt;
  }
  switch (file.form) {
    case Form::kEnciphered: {
      NetLevelInfoResult list;
      list.data_ver = "1";
      list.chapters = Chapters(file, *levels);
      const MainGame::ContentKey& key = MainGame::BackendSettings::Content();
      std::optional<std::string> sealed =
          WordNetHelper::EncryptLevelInfo(base::ToJson(list), key.key, key.iv);
      if (!sealed) {
        *error = "the content key does not encipher";
        return std::nullopt;
      }
      // Enciphering has to come before compression, because the game unpacks the text first and
      // then deciphers what it finds.
      return ZipHelper::ZipStr(*sealed);
    }
    case Form::kPlain: {
      PackedFile titled = file;
      titled.title = TopicTitle(file, langDir);
      return ZipHelper::ZipStr(base::ToJson(Chapters(titled, *levels)));
    }
    case Form::kBoards: {
      std::vector<Model::Board::BoardData> boards;
      for (size_t i = 0; i < levels->size(); ++i) {
        // The starter board takes the place of level 1 whatever its words are, and later boards
        // keep their positions.
        if (i == 0 && file.starter) {
          boards.push_back(Utility::GameBoardUtility::CreateBoardData(language.starter));
          continue;
        }
        // A fixed seed keeps repeated builds comparable byte for byte. RunProbe tries this seed
        // too, with the same budget.
        const BudgetResult result = GenerateWithin((*levels)[i], kProbeSeeds[0], kDrawBudget);
        if (!result.board) {
          *error = "level " + std::to_string(i + 1) + ": no board within the search budget";
          return std::nullopt;
        }
        boards.push_back(*result.board);
      }
      return ZipHelper::ZipStr(base::ToJson(boards));
    }
    default:
      break;
  }
  *error = "unknown form";
  return std::nullopt;
}

// One bad file does not stop the run. The result counts problems, not files, and levelpack exits
// with 1 unless it is 0.
int Pack(const PackOptions& options, std::ostream& out) {
  int problems = 0;
  int files = 0;
  for (const Language& language : Languages()) {
    for (const PackedFile& file : FilesOf(language)) {
      // BuildFile would return the committed word list here, and comparing it with itself would
      // prove nothing.
      if (file.form == Form::kWords && !options.allWordsDir && options.check) continue;
      std::string error;
      std::optional<std::string> text = BuildFile(language, file, options, &error);
      const fs::path target = options.contentDir / file.path;
      if (!text) {
        out << target.string() << ": " << error << '\n';
        ++problems;
        continue;
      }
      ++files;
      if (options.check) {
        std::optional<std::string> committed = ReadFile(target);
        if (!committed || *committed != *text) {
          out << target.string() << ": "
              << (committed ? "differs from what the packer makes" : "missing") << '\n';
          ++problems;
        }
        continue;
      }
      // The text is complete before the target is truncated, which matters for word lists read
      // from this same path. A failed build never gets this far, so the old file stays.
      fs::create_directories(target.parent_path());
      std::ofstream write(target, std::ios::binary | std::ios::trunc);
      write << *text;
      if (!write) {
        out << target.string() << ": cannot be written\n";
        ++problems;
      }
    }
  }
  out << files << " files " << (options.check ? "checked" : "written") << ", " << problems
      << " problems\n";
  return problems;
}

}  // namespace levelcheck
