#pragma once
// Checks of the string tables in content/Localization/<language>/strings.json against each
// other and against the key inventory tools/strings/keys.tsv.
//
// A table is a JSON array of {"key": text, "data": text} objects. It passes when
//   - every element is an object with exactly the string members "key" and "data",
//   - no key is empty or repeated and no text is empty or malformed UTF-8,
//   - every text is a valid composite format ("{0}", "{1,5}", "{0:F2}"; "{{" and "}}" for
//     braces), so formatting it can never fail at run time,
//   - every markup tag is one the text components show (<color=...>, <b>, <i>, <size=N> and
//     their closing tags), properly nested,
// and the set of tables passes when every language has exactly the English keys, each text
// uses the same placeholder indices and the same markup tags as its English text, and the
// inventory lists exactly the English keys with the English placeholder counts.
//
// Every problem names the file, the key (when there is one) and the reason.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace stringcheck {

// The language folders the check requires, by `AllLanguage` member name, English first.
const std::vector<std::string>& RequiredLanguages();

struct Problem {
  std::string file;
  std::string key;  // empty when the problem is not about one key
  std::string reason;
};

// One record of a table, in file order.
struct Entry {
  std::string key;
  std::string text;
};

// One line of the inventory: a key, the number of format arguments its users pass ({0} to
// {count - 1}) and where it is used.
struct InventoryEntry {
  std::string key;
  int argumentCount = 0;
  std::string context;
};

// The placeholder indices of a composite format text, or the reason it is malformed.
struct Placeholders {
  std::set<int> indices;
  std::string error;  // empty when the text is well formed
};
Placeholders ParsePlaceholders(std::string_view text);

// The markup tags of a text, opening tags with their values ("color=blue", "b", "size=40"),
// in order; `error` tells what is wrong when a tag is unknown or tags do not nest.
struct Markup {
  std::vector<std::string> tags;
  std::string error;
};
Markup ParseMarkup(std::string_view text);

// Reads one table; `file` names it in the problems. Entries that fail are left out.
std::vector<Entry> ParseTable(std::string_view json, const std::string& file,
                              std::vector<Problem>& problems);

// Reads the inventory: one tab-separated line per key (key, argument count, context); blank
// lines and lines starting with '#' are skipped.
std::vector<InventoryEntry> ParseInventory(std::string_view text, const std::string& file,
                                           std::vector<Problem>& problems);

// Compares a table with the English one: missing and extra keys, placeholders and markup.
void CompareWithEnglish(const std::vector<Entry>& english, const std::vector<Entry>& table,
                        const std::string& file, std::vector<Problem>& problems);

// Compares the inventory with the English table: the same keys, and placeholders {0} to
// {count - 1} in each English text.
void CompareWithInventory(const std::vector<InventoryEntry>& inventory,
                          const std::vector<Entry>& english, const std::string& file,
                          std::vector<Problem>& problems);

// The whole check: the tables of `languages` under `localizationDir` (English must be the
// first) and the inventory file.
std::vector<Problem> CheckAll(const std::filesystem::path& localizationDir,
                              const std::filesystem::path& inventoryFile,
                              const std::vector<std::string>& languages);

}  // namespace stringcheck
