/*
 * Checks translation tables against the English one and an inventory of keys, gathering what it
 * finds as a list of Problems instead of stopping at the first. CheckAll drives it: ParseTable
 * turns each JSON file into entries, testing their texts with ParsePlaceholders and ParseMarkup,
 * and the first language becomes the reference for CompareWithEnglish and CompareWithInventory.
 * Only entries that pass their own checks reach the comparisons, so these parse the texts again
 * without looking at the error fields. It also means that a rejected entry is reported a second
 * time as absent from its table.
 */
#include "tools/stringcheck/StringCheck.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "base/Format.h"
#include "base/FormatError.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/Utf16.h"

namespace stringcheck {

namespace {

// More arguments than any text takes; a placeholder index at or above it is refused.
constexpr int kMaxArguments = 10;

std::string Quoted(std::string_view key) {
  return "key \"" + std::string(key) + "\"";
}

// The set iterates in rising order, so a text with {1} before {0} is still listed as {0}, {1}.
std::string IndexList(const std::set<int>& indices) {
  if (indices.empty()) return "none";
  std::string list;
  for (int index : indices) {
    if (!list.empty()) list += ", ";
    list += "{" + std::to_string(index) + "}";
  }
  return list;
}

std::string TagList(const std::vector<std::string>& tags) {
  if (tags.empty()) return "none";
  std::string list;
  for (const std::string& tag : tags) {
    if (!list.empty()) list += " ";
    list += "<" + tag + ">";
  }
  return list;
}

// An empty string is no number, which is what refuses "{}" and "{,5}". The cast matters because
// isdigit is undefined for negative values, and the bytes of non-ASCII UTF-8 text are negative
// where char is signed.
bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// The name of a tag body ("color=#FFED47" -> "color", "/b" -> "b").
std::string TagName(std::string_view body) {
  if (!body.empty() && body.front() == '/') body.remove_prefix(1);
  // Without a '=' find gives npos, and substr then takes the whole body.
  return std::string(body.substr(0, body.find('=')));
}

// Binary mode keeps the bytes as they are, carriage returns included. An empty file counts as read
// and leaves text empty, so it is not reported as missing.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace

// English stands first, which matters to a caller that hands this list to CheckAll, where element
// 0 is the reference.
const std::vector<std::string>& RequiredLanguages() {
  // The languages the game ships. A language joins this list when its table is complete: every
  // language listed must have exactly the English keys.
  static const std::vector<std::string> languages = {
      "English", "Spanish", "Indonesian", "Portuguese", "French",   "Malaysia",  "Turkish",
      "Russian", "Polish",  "Ukrainian",  "German",     "Romanian", "Bulgarian", "Italian",
  };
  return languages;
}

// Walks the text once and stops at the first error. Indices found before it stay in the result, so
// error has to be looked at before indices is relied on.
Placeholders ParsePlaceholders(std::string_view text) {
  Placeholders result;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '}') {
      // A doubled brace is skipped as a pair: in "}}}" the first two are a literal and the third
      // is an error.
      if (i + 1 < text.size() && text[i + 1] == '}') {
        ++i;
        continue;
      }
      result.error = "a single '}' (write \"}}\" for a brace)";
      return result;
    }
    if (c != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    const size_t close = text.find('}', i + 1);
    if (close == std::string_view::npos) {
      result.error = "a '{' that is never closed (write \"{{\" for a brace)";
      return result;
    }
    std::string_view item = text.substr(i + 1, close - i - 1);
    // Catches a placeholder left open before another one: in "{0 and {1}" the nearest '}' belongs
    // to the second, so item is "0 and {1".
    if (item.find('{') != std::string_view::npos) {
      result.error = "a '{' inside a placeholder";
      return result;
    }
    // An alignment follows a comma and a format a colon, so the number ends at whichever comes
    // first: "{0,5:N2}" gives "0". With neither, the whole item is the number.
    const size_t end = item.find_first_of(",:");
    const std::string_view index = item.substr(0, end);
    if (!IsDigits(index)) {
      result.error = "placeholder \"{" + std::string(item) + "}\" has no argument number";
      return result;
    }
    int value = 0;
    std::from_chars(index.data(), index.data() + index.size(), value);
    // More than one digit is refused outright, so "{01}" fails just as "{10}" does. The length
    // test also catches a number too large for int, for which from_chars leaves value at 0.
    if (index.size() > 1 || value >= kMaxArguments) {
      result.error = "placeholder \"{" + std::string(item) + "}\" is out of range";
      return result;
    }
    result.indices.insert(value);
    // Jumps to the closing brace, so the loop never takes it for a stray one.
    i = close;
  }
  // The run-time formatter has the last word on alignments and format specifiers.
  try {
    // There is one dummy argument for each index the scan accepts, so a placeholder that passed it
    // cannot fail here for lack of an argument.
    std::vector<base::FormatArg> args(kMaxArguments, base::FormatArg(std::string("x")));
    base::Format(text, std::span<const base::FormatArg>(args));
  } catch (const base::FormatError& e) {
    result.error = std::string("the text does not format: ") + e.what();
  }
  return result;
}

// Keeps a stack of open tag names for the nesting and records the full body of each opening tag in
// tags. "<color=#FFED47><b>Hi</b></color>" yields "color=#FFED47" and "b", and the stack is empty
// again at the end. As in ParsePlaceholders, the first error ends the scan.
Markup ParseMarkup(std::string_view text) {
  static const std::set<std::string> kKnown = {"color", "b", "i", "size"};
  Markup result;
  std::vector<std::string> open;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '>') {
      result.error = "a '>' outside a tag";
      return result;
    }
    if (text[i] != '<') continue;
    const size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) {
      result.error = "a '<' that starts no tag";
      return result;
    }
    const std::string_view body = text.substr(i + 1, close - i - 1);
    const std::string name = TagName(body);
    // An empty body has an empty name and is refused here, so body.front() below has a character
    // to read.
    if (kKnown.count(name) == 0) {
      result.error = "unknown markup <" + std::string(body) + ">";
      return result;
    }
    const bool closing = body.front() == '/';
    const bool hasValue = body.find('=') != std::string_view::npos;
    const bool needsValue = name == "color" || name == "size";
    if (closing) {
      if (hasValue) {
        result.error = "closing tag <" + std::string(body) + "> with a value";
        return result;
      }
      // Tags must close in reverse order: "<b><i>x</b></i>" fails at "</b>" because "i" is on top
      // of the stack.
      if (open.empty() || open.back() != name) {
        result.error = "<" + std::string(body) + "> closes no open <" + name + ">";
        return result;
      }
      open.pop_back();
    } else {
      // color and size need a value, b and i must not have one. "<size=>" has the sign but nothing
      // after it and is malformed too.
      if (hasValue != needsValue || (hasValue && body.substr(body.find('=') + 1).empty())) {
        result.error = "malformed tag <" + std::string(body) + ">";
        return result;
      }
      if (name == "size" && !IsDigits(body.substr(body.find('=') + 1))) {
        result.error = "size tag <" + std::string(body) + "> without a number";
        return result;
      }
      open.push_back(name);
      result.tags.emplace_back(body);
    }
    i = close;
  }
  // Only the innermost open tag is named, even if several are left.
  if (!open.empty()) result.error = "<" + open.back() + "> is never closed";
  return result;
}

// A fault in the table as a whole returns no entries. An element without a usable key and text is
// reported and skipped, while most later checks only clear ok, so several faults of one entry show
// up in a single run.
std::vector<Entry> ParseTable(std::string_view json, const std::string& file,
                              std::vector<Problem>& problems) {
  std::vector<Entry> entries;
  std::string why;
  std::optional<base::Json> parsed = base::ParseJson(json, &why);
  if (!parsed) {
    problems.push_back({file, "", "not valid JSON: " + why});
    return entries;
  }
  const base::Json root = std::move(*parsed);
  if (!root.is_array()) {
    problems.push_back({file, "", "the table is not a JSON array"});
    return entries;
  }
  if (root.empty()) {
    problems.push_back({file, "", "the table is empty"});
    return entries;
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < root.size(); ++i) {
    const base::Json& item = root[i];
    const std::string where = "element " + std::to_string(i);
    if (!item.is_object()) {
      problems.push_back({file, "", where + " is not an object"});
      continue;
    }
    const auto key = item.find("key");
    const auto data = item.find("data");
    if (key == item.end() || !key->is_string()) {
      problems.push_back({file, "", where + " has no text member \"key\""});
      continue;
    }
    Entry entry{key->get<std::string>(), ""};
    const std::string label = Quoted(entry.key);
    if (data == item.end() || !data->is_string()) {
      problems.push_back({file, entry.key, label + " has no text member \"data\""});
      continue;
    }
    entry.text = data->get<std::string>();
    bool ok = true;
    for (const auto& member : item.items()) {
      if (member.key() != "key" && member.key() != "data") {
        problems.push_back(
            {file, entry.key, label + " has an unknown member \"" + member.key() + "\""});
        ok = false;
      }
    }
    if (entry.key.empty()) {
      problems.push_back({file, "", where + " has an empty key"});
      ok = false;
    }
    // The key is recorded even if the entry is then rejected for its text, so a second copy counts
    // as a duplicate and does not take its place.
    if (!seen.insert(entry.key).second) {
      problems.push_back({file, entry.key, label + " appears more than once"});
      continue;
    }
    // The order matters: the two parsers, and the messages that quote parts of the text, only get
    // to see valid UTF-8.
    if (base::Trim(entry.text).empty()) {
      problems.push_back({file, entry.key, label + " has an empty text"});
      ok = false;
    } else if (!base::IsValidUtf8(entry.text)) {
      problems.push_back({file, entry.key, label + " is not valid UTF-8"});
      ok = false;
    } else {
      const Placeholders placeholders = ParsePlaceholders(entry.text);
      if (!placeholders.error.empty()) {
        problems.push_back({file, entry.key, label + ": " + placeholders.error});
        ok = false;
      }
      const Markup markup = ParseMarkup(entry.text);
      if (!markup.error.empty()) {
        problems.push_back({file, entry.key, label + ": " + markup.error});
        ok = false;
      }
    }
    if (ok) entries.push_back(std::move(entry));
  }
  return entries;
}

// Reads one entry per line; a faulty line is reported by its number, counted from 1 with blank and
// comment lines included, and left out of the result.
std::vector<InventoryEntry> ParseInventory(std::string_view text, const std::string& file,
                                           std::vector<Problem>& problems) {
  std::vector<InventoryEntry> entries;
  std::set<std::string> seen;
  const std::vector<std::string> lines = base::Split(text, '\n');
  for (size_t n = 0; n < lines.size(); ++n) {
    std::string line = lines[n];
    // With Windows line ends the split leaves a carriage return, which would otherwise become part
    // of the context.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The blank test comes first, so front() is never called on an empty line. A '#' marks a
    // comment only in the first column.
    if (base::Trim(line).empty() || line.front() == '#') continue;
    const std::string where = "line " + std::to_string(n + 1);
    const std::vector<std::string> fields = base::Split(line, '\t');
    // A tab inside the context makes a fourth field, so such a line is refused rather than cut
    // short.
    if (fields.size() != 3) {
      problems.push_back({file, "",
                          where + ": expected key, argument count and context "
                                  "separated by tabs"});
      continue;
    }
    InventoryEntry entry{fields[0], 0, fields[2]};
    if (entry.key.empty()) {
      problems.push_back({file, "", where + ": empty key"});
      continue;
    }
    // Exactly one digit gets through, which lets the next step read the count from a single
    // character: "7" becomes 7, "07" is refused.
    if (!IsDigits(fields[1]) || fields[1].size() > 1) {
      problems.push_back({file, entry.key, where + ": the argument count is not 0 to 9"});
      continue;
    }
    entry.argumentCount = fields[1][0] - '0';
    if (base::Trim(entry.context).empty()) {
      problems.push_back({file, entry.key, where + ": the context is empty"});
      continue;
    }
    // Unlike in ParseTable, a key is recorded only once its line has passed the other checks, so a
    // faulty line does not turn a later good one into a duplicate.
    if (!seen.insert(entry.key).second) {
      problems.push_back({file, entry.key, where + ": " + Quoted(entry.key) + " is listed twice"});
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void CompareWithEnglish(const std::vector<Entry>& english, const std::vector<Entry>& table,
                        const std::string& file, std::vector<Problem>& problems) {
  // The map points into table, which must stay unchanged while it is in use.
  std::map<std::string, const Entry*> byKey;
  for (const Entry& entry : table)
    byKey.emplace(entry.key, &entry);
  std::set<std::string> englishKeys;
  for (const Entry& reference : english) {
    englishKeys.insert(reference.key);
    const auto found = byKey.find(reference.key);
    if (found == byKey.end()) {
      problems.push_back({file, reference.key, Quoted(reference.key) + " is missing"});
      continue;
    }
    const Entry& entry = *found->second;
    // Placeholders are compared as sets, so a translation may reorder or repeat them: "{1}: {0}
    // {0}" matches "{0} {1}".
    const std::set<int> want = ParsePlaceholders(reference.text).indices;
    const std::set<int> have = ParsePlaceholders(entry.text).indices;
    if (want != have) {
      problems.push_back({file, entry.key,
                          Quoted(entry.key) + " uses placeholders " + IndexList(have) +
                              " where the English text uses " + IndexList(want)});
    }
    // Tags are compared as sorted lists, so order is free but number and value count: a
    // translation with one "<b>" where English has two is reported, and so is one with another
    // colour.
    std::vector<std::string> wantTags = ParseMarkup(reference.text).tags;
    std::vector<std::string> haveTags = ParseMarkup(entry.text).tags;
    std::sort(wantTags.begin(), wantTags.end());
    std::sort(haveTags.begin(), haveTags.end());
    if (wantTags != haveTags) {
      problems.push_back({file, entry.key,
                          Quoted(entry.key) + " has markup " + TagList(haveTags) +
                              " where the English text has " + TagList(wantTags)});
    }
  }
  // The loop above goes by the English keys and cannot see extra ones, so this pass looks from the
  // table's side.
  for (const Entry& entry : table) {
    if (englishKeys.count(entry.key) == 0) {
      problems.push_back({file, entry.key, Quoted(entry.key) + " is not in the English table"});
    }
  }
}

void CompareWithInventory(const std::vector<InventoryEntry>& inventory,
                          const std::vector<Entry>& english, const std::string& file,
                          std::vector<Problem>& problems) {
  std::map<std::string, const Entry*> byKey;
  for (const Entry& entry : english)
    byKey.emplace(entry.key, &entry);
  std::set<std::string> listed;
  for (const InventoryEntry& item : inventory) {
    listed.insert(item.key);
    const auto found = byKey.find(item.key);
    if (found == byKey.end()) {
      problems.push_back(
          {file, item.key, Quoted(item.key) + " is in the inventory but not in the English table"});
      continue;
    }
    // A count of 2 asks for exactly {0} and {1}; a text with {0} and {2} is reported although it
    // also takes two. A count of 0 allows no placeholder.
    std::set<int> want;
    for (int i = 0; i < item.argumentCount; ++i)
      want.insert(i);
    const std::set<int> have = ParsePlaceholders(found->second->text).indices;
    if (want != have) {
      problems.push_back({file, item.key,
                          Quoted(item.key) + " takes " + std::to_string(item.argumentCount) +
                              " argument(s) but the English text uses " + IndexList(have)});
    }
  }
  for (const Entry& entry : english) {
    if (listed.count(entry.key) == 0) {
      problems.push_back({file, entry.key,
                          Quoted(entry.key) + " is in the English table but not in the inventory"});
    }
  }
}

// Paths are built as localizationDir, language, strings.json, and problems come out in that order
// of languages, with those of the inventory last.
std::vector<Problem> CheckAll(const std::filesystem::path& localizationDir,
                              const std::filesystem::path& inventoryFile,
                              const std::vector<std::string>& languages) {
  std::vector<Problem> problems;
  std::vector<Entry> english;
  for (size_t i = 0; i < languages.size(); ++i) {
    const std::filesystem::path path = localizationDir / languages[i] / "strings.json";
    const std::string file = path.string();
    std::string text;
    if (!ReadFile(path, text)) {
      // If this is the first language, english stays empty, and the entries of the other tables
      // are then reported as not in the English table.
      problems.push_back({file, "", "the table is missing"});
      continue;
    }
    std::vector<Entry> table = ParseTable(text, file, problems);
    // The reference has to be loaded before any comparison, which is why it is the first in the
    // list.
    if (i == 0) {
      english = std::move(table);
    } else {
      CompareWithEnglish(english, table, file, problems);
    }
  }
  std::string inventoryText;
  const std::string inventoryName = inventoryFile.string();
  // Without an inventory the last comparison is skipped, but the problems found in the tables are
  // still returned.
  if (!ReadFile(inventoryFile, inventoryText)) {
    problems.push_back({inventoryName, "", "the inventory is missing"});
    return problems;
  }
  const std::vector<InventoryEntry> inventory =
      ParseInventory(inventoryText, inventoryName, problems);
  CompareWithInventory(inventory, english, inventoryName, problems);
  return problems;
}

}  // namespace stringcheck
