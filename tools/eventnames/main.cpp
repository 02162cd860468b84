// Turns the list of the game's analytics event names (event_names.txt) into the constants of
// services/GameReportEventNames.h. Run by hand after the list changes:
//
//   eventnames tools/eventnames/event_names.txt services/GameReportEventNames.h
//   eventnames --check tools/eventnames/event_names.txt services/GameReportEventNames.h
//
// With --check nothing is written; the exit status tells whether the header is current.
#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One entry of the list's first section: name becomes the C++ identifier, value the text it holds.
struct Constant {
  std::string name;
  std::string value;
};

// The casts matter: isdigit and isalnum are undefined for a negative char, which a byte of UTF-8
// text can be.
bool IsIdentifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Fills names from the lines before "[tokens]" and tokens from those after it, both in list order,
// which is also the order of the generated constants. Stops at the first bad line with a message,
// and the caller then writes nothing.
bool Read(const std::string& file, std::vector<Constant>& names, std::vector<std::string>& tokens) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "eventnames: cannot read " << file << "\n";
    return false;
  }
  // Shared by both sections, because names and tokens become members of one class and must not
  // clash.
  std::set<std::string> seen;
  bool inTokens = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (line == "[tokens]") {
      inTokens = true;
      continue;
    }
    Constant c;
    // Only the first "=" splits, so a value may contain more of them. Without one, npos makes
    // substr take the whole line and the name doubles as the value: "level_up" gives level_up =
    // "level_up", while "levelUp=level up" gives levelUp = "level up".
    const size_t equals = line.find('=');
    c.name = line.substr(0, equals);
    c.value = equals == std::string::npos ? c.name : line.substr(equals + 1);
    // Values go into a string literal unescaped, so a quote or backslash would break it. Token
    // lines take no "=", as a milestone's constant holds its own name.
    if (!IsIdentifier(c.name) || c.value.find_first_of("\"\\") != std::string::npos ||
        (inTokens && equals != std::string::npos)) {
      std::cerr << file << ":" << number << ": not a constant: " << line << "\n";
      return false;
    }
    if (!seen.insert(c.name).second) {
      std::cerr << file << ":" << number << ": " << c.name << " twice\n";
      return false;
    }
    if (inTokens)
      tokens.push_back(c.name);
    else
      names.push_back(std::move(c));
  }
  return true;
}

// One constant, broken after "=" where the line would pass 100 columns (as the code style does).
std::string Declaration(const std::string& name, const std::string& value) {
  const std::string head = "  static constexpr const char* " + name + " =";
  const std::string tail = "\"" + value + "\";";
  // The 1 is the space between head and tail. The fixed text takes 37 columns, so name and value
  // may total 63: a 31-character name used as its own value gives 99 and stays on one line, a
  // 32-character one gives 101 and breaks.
  if (head.size() + 1 + tail.size() <= 100) return head + " " + tail + "\n";
  return head + "\n      " + tail + "\n";
}

// The result depends on nothing but the two lists, which lets --check compare it with the header
// on disk as plain text.
std::string Header(const std::vector<Constant>& names, const std::vector<std::string>& tokens) {
  std::ostringstream out;
  out << "#pragma once\n"
         "// The game's analytics event names, one constant each (call sites use them, never the\n"
         "// text). Made by tools/eventnames from tools/eventnames/event_names.txt: change the "
         "list\n"
         "// and run the tool, never this file.\n"
         "//\n"
         "// The attribution milestones' constants name the milestone; its six-character token is\n"
         "// configuration of the attribution account (AttributionToken).\n"
         "#include <array>\n"
         "#include <string>\n"
         "#include <string_view>\n\n"
         "namespace MainGame {\n\n"
         "class GameReportEventNames {\n"
         " public:\n";
  out << "  static constexpr int kNameCount = " << names.size() << ";\n";
  for (const Constant& c : names)
    out << Declaration(c.name, c.value);
  out << "\n  // Attribution milestones (" << tokens.size() << ").\n";
  for (const std::string& t : tokens)
    out << Declaration(t, t);
  // The array refers to the constants by name, so it must come after their declarations in the
  // class.
  out << "  static constexpr std::array<const char*, " << tokens.size()
      << "> kAttributionMilestones = {\n";
  for (const std::string& t : tokens)
    out << "      " << t << ",\n";
  out << "  };\n\n"
         "  // The milestone's token from the settings (\"attribution.tokens.<milestone>\"); empty "
         "when\n"
         "  // the account has none, and then nothing is sent.\n"
         "  static std::string AttributionToken(std::string_view milestone);\n"
         "};\n\n"
         "}  // namespace MainGame\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Recognised only as the first argument; elsewhere it counts as a file name and leads to the
  // usage message.
  const bool check = !args.empty() && args[0] == "--check";
  if (check) args.erase(args.begin());
  if (args.size() != 2) {
    std::cerr << "usage: eventnames [--check] <event_names.txt> <GameReportEventNames.h>\n";
    return 2;
  }
  std::vector<Constant> names;
  std::vector<std::string> tokens;
  // Comes before the output is opened, since opening truncates it: a bad list leaves the old
  // header as it was.
  if (!Read(args[0], names, tokens)) return 1;
  const std::string text = Header(names, tokens);
  if (check) {
    // A header that cannot be opened leaves current empty, so it is reported as not current.
    std::ifstream in(args[1]);
    std::stringstream current;
    current << in.rdbuf();
    if (current.str() == text) return 0;
    std::cerr << args[1] << " is not current: run eventnames " << args[0] << " " << args[1] << "\n";
    return 1;
  }
  // Binary mode keeps each "\n" a single byte on every platform.
  std::ofstream out(args[1], std::ios::binary | std::ios::trunc);
  out << text;
  // Also catches a failed open, because the stream is already in a failed state then.
  if (!out) {
    std::cerr << "eventnames: cannot write " << args[1] << "\n";
    return 1;
  }
  return 0;
}
