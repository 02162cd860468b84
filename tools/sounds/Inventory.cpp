/*
 * Turns the tab-separated list of sounds into checked entries and stops at the first bad line.
 * ReadInventory loads a file whole and passes its text to ParseInventory, which splits each line,
 * checks the cells from left to right and ties the entry to a kind from a fixed table. Entries
 * point into that table, which lasts as long as the program. Failures come back as nullopt with a
 * message in *error, so error must point to a string. Two helpers split a clip name into its
 * series and number.
 */
#include "tools/sounds/Inventory.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace sounds {
namespace {

// Empty cells are kept, so the column count stays true: "a", two tabs and "b" give three cells,
// and a tab at the end adds an empty one.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

// The whole text must be a number: "0.5s" fails because parsing stops before the s, and so does a
// leading space. The locale plays no part.
bool ParseNumber(const std::string& text, double* value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ValidName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    // isalnum is undefined for negative values, which a plain char can hold for bytes beyond
    // ASCII, hence the cast.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

}  // namespace

// Maxima are exclusive, so the added 1e-9 lets a click of exactly 40 ms or a loop of exactly 60 s
// pass. The static vector never changes, which keeps pointers from FindKind valid.
const std::vector<Kind>& Kinds() {
  // Lengths follow the look of the game: clicks 20-40 ms, pops and chimes under 400 ms, a
  // fanfare under 2 s, music loops of 30-60 s.
  static const std::vector<Kind> kinds = {
      {.name = "click", .minSeconds = 0.020, .maxSeconds = 0.040 + 1e-9},
      {.name = "pop", .minSeconds = 0.050, .maxSeconds = 0.400},
      {.name = "chime", .minSeconds = 0.080, .maxSeconds = 0.400},
      {.name = "note", .minSeconds = 0.080, .maxSeconds = 0.400, .risingPitch = true},
      {.name = "combo", .minSeconds = 0.080, .maxSeconds = 0.400, .risingBrightness = true},
      {.name = "error", .minSeconds = 0.080, .maxSeconds = 0.400, .soft = true},
      {.name = "fail", .minSeconds = 0.400, .maxSeconds = 1.500, .soft = true},
      {.name = "thud", .minSeconds = 0.050, .maxSeconds = 0.400},
      {.name = "coin", .minSeconds = 0.100, .maxSeconds = 0.800},
      {.name = "whoosh", .minSeconds = 0.150, .maxSeconds = 0.900},
      {.name = "reward", .minSeconds = 0.300, .maxSeconds = 1.200},
      {.name = "ticks", .minSeconds = 0.300, .maxSeconds = 2.000},
      {.name = "jingle", .minSeconds = 0.400, .maxSeconds = 1.500},
      {.name = "fanfare", .minSeconds = 0.800, .maxSeconds = 2.000},
      {.name = "music",
       .minSeconds = 30.0,
       .maxSeconds = 60.0 + 1e-9,
       .channels = 2,
       .loops = true},
  };
  return kinds;
}

const Kind* FindKind(const std::string& name) {
  for (const Kind& k : Kinds()) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

std::optional<std::vector<Entry>> ParseInventory(const std::string& text, const std::string& source,
                                                 std::string* error) {
  std::vector<Entry> entries;
  std::set<std::string> names;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool header = false;
  // number is captured by reference, so a message names the line being read at that moment.
  auto fail = [&](const std::string& why) {
    *error = source + ":" + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    // The file is read in binary, so Windows line ends leave a '\r' that would stick to the last
    // cell and spoil the header comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines have been counted already, so reported numbers match the file.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells = SplitTabs(line);
    if (!header) {
      if (cells != std::vector<std::string>{"name", "kind", "seconds", "peak_db", "where"})
        return fail("the first line must be the header: name, kind, seconds, peak_db, where");
      header = true;
      continue;
    }
    if (cells.size() != 5)
      return fail("5 tab-separated columns expected, found " + std::to_string(cells.size()));
    Entry e;
    e.line = number;
    e.name = cells[0];
    if (!ValidName(e.name)) return fail("'" + e.name + "' is not a clip name (letters, digits, _)");
    if (!names.insert(e.name).second) return fail("'" + e.name + "' is listed twice");
    e.kind = FindKind(cells[1]);
    if (!e.kind) return fail(e.name + ": unknown kind '" + cells[1] + "'");
    if (!ParseNumber(cells[2], &e.seconds) || e.seconds <= 0)
      return fail(e.name + ": seconds '" + cells[2] + "' is not a positive number");
    if (!ParseNumber(cells[3], &e.peakDb))
      return fail(e.name + ": peak_db '" + cells[3] + "' is not a number");
    // Exactly -3 is still accepted.
    if (e.peakDb > -3) return fail(e.name + ": peak_db " + cells[3] + " is above -3 dBFS");
    e.where = cells[4];
    if (e.where.empty()) return fail(e.name + ": says nowhere where it plays");
    entries.push_back(std::move(e));
  }
  // Reached when the text is empty or holds only blank lines and comments, so there is no line to
  // name. A header without entries is valid and gives an empty list.
  if (!header) {
    *error = source + ": no header line";
    return std::nullopt;
  }
  return entries;
}

std::optional<std::vector<Entry>> ReadInventory(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be opened";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseInventory(text.str(), path, error);
}

std::string SeriesName(const std::string& name) {
  size_t end = name.size();
  // A name made of digits alone runs down to 0 and gives an empty series name.
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])))
    --end;
  return name.substr(0, end);
}

int SeriesNumber(const std::string& name) {
  std::string digits = name.substr(SeriesName(name).size());
  // Six digits always fit an int, so stoi cannot overflow; longer endings count as no number.
  // "select_m3" gives 3.
  if (digits.empty() || digits.size() > 6) return -1;
  return std::stoi(digits);
}

}  // namespace sounds
