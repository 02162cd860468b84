// tablegen: turns the row files of the configuration tables into C++ initialiser lists.
//
//   tablegen ROWS_DIR OUT_DIR            writes OUT_DIR/<name>.inc for every ROWS_DIR/<name>.rows
//   tablegen --check ROWS_DIR OUT_DIR    exits 1 when an .inc file is missing, stale or orphaned
//
// The rows are written once, in the row files; the tables include the generated lists, so no
// row is typed twice and the compiler checks every enumeration name in them.
//
// A row file:
//
//   # Comment lines start with '#'; blank lines are ignored.
//   @columns propId:int, name:skip, propType:int, iconName:string, events:string[]
//   | 1 | Coin | 0 | "reward_coin" | ["OnCoinRefresh"] |
//
// Column types: int, float, double, bool, string, enum<E> (a member name of the C++ enumeration
// E, or a number), int<E> (an int written as a number or a member name of E), each optionally
// followed by one or more "[]" for nested arrays. A "skip" column is not emitted; its cell ends
// the generated line as a comment (handy for names that have no member). An "empty" column takes
// "-" and emits {}: a field that the table's code fills from another row file.
//
// Cell values: numbers, "texts" (with \" and \\ escapes), identifiers, lists in [...] or (...)
// (both mean an array; pairs read better in parentheses), integer ranges a..b inside lists, and
// "-" for an empty array.
//
// Each row becomes one line "{v1, v2, ...}," in column order, ready to sit inside a braced list
// of the struct whose fields are the emitted columns.
//
// Sections: errors; column types; cell values; emitting C++; files and main.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// --- Errors that name the place --------------------------------------------------------------

struct RowsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// --- Column types ----------------------------------------------------------------------------

enum class Scalar { Int, Float, Double, Bool, String, Enum, IntOfEnum, Skip, Empty };

// The type of one column. `scalar` is the type of the innermost element and `depth` the array
// levels around it, so "float[][]" gives Float with depth 2.
struct ColumnType {
  Scalar scalar = Scalar::Int;
  std::string enumName;  // for Enum and IntOfEnum
  int depth = 0;         // number of "[]"
};

// The name serves the error messages only. The generated line carries no field names, so the order
// of the columns must match the order of the struct's fields.
struct Column {
  std::string name;
  ColumnType type;
};

// Strips the "[]" pairs from the end first and then matches what is left, so "enum<Kind>[]"
// becomes depth 1 with the base "enum<Kind>".
ColumnType ParseColumnType(const std::string& text) {
  ColumnType type;
  std::string base = text;
  while (base.size() >= 2 && base.compare(base.size() - 2, 2, "[]") == 0) {
    ++type.depth;
    base.resize(base.size() - 2);
  }
  auto withEnum = [&](const std::string& prefix) -> bool {
    // The prefix test must come first: it rejects an empty base, as left by a type of just "[]",
    // before back() would read it.
    if (base.rfind(prefix + "<", 0) != 0 || base.back() != '>') return false;
    // Takes the part between the angle brackets: for "enum<Kind>" that is substr(5, 10 - 4 - 2),
    // the four characters "Kind".
    type.enumName = base.substr(prefix.size() + 1, base.size() - prefix.size() - 2);
    // "enum<>" counts as no match and so ends in the unknown type error.
    return !type.enumName.empty();
  };
  if (base == "int") {
    type.scalar = Scalar::Int;
  } else if (base == "float") {
    type.scalar = Scalar::Float;
  } else if (base == "double") {
    type.scalar = Scalar::Double;
  } else if (base == "bool") {
    type.scalar = Scalar::Bool;
  } else if (base == "string") {
    type.scalar = Scalar::String;
  } else if (base == "skip" && type.depth == 0) {
    // With brackets, "skip[]" and "empty[]" match no branch and are rejected as unknown types.
    type.scalar = Scalar::Skip;
  } else if (base == "empty" && type.depth == 0) {
    type.scalar = Scalar::Empty;
  } else if (withEnum("enum")) {
    type.scalar = Scalar::Enum;
  } else if (withEnum("int")) {
    type.scalar = Scalar::IntOfEnum;
  } else {
    throw RowsError("unknown column type \"" + text + "\"");
  }
  return type;
}

// --- Cell values -----------------------------------------------------------------------------

struct Value {
  // Only ParseCell yields Empty, for a cell that is a lone "-". An empty list written as [] is a
  // List without items.
  enum class Kind { Number, Text, Name, List, Empty } kind = Kind::Empty;
  // Numbers stay text from the row file to the output, so no digit is lost to rounding.
  std::string text;  // number, text (unescaped) or name
  std::vector<Value> items;
};

// A recursive descent parser for one cell. The Parse methods share `pos_`: each starts on the
// first character of its value and leaves `pos_` just behind the last one. The cell's string must
// outlive the parser, which holds only a view of it.
class CellParser {
 public:
  explicit CellParser(std::string_view text) : text_(text) {}

  // The cell must hold exactly one value; anything but spaces after it is an error, so "1 2" is
  // rejected at the "2".
  Value ParseCell() {
    SkipSpaces();
    if (AtEnd()) throw RowsError("empty cell");
    Value value;
    std::string_view rest = text_.substr(pos_);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
      rest.remove_suffix(1);
    // This test must precede ParseValue, which would take the dash for the sign of a number and
    // fail with "bad number".
    if (rest == "-") {
      pos_ = text_.size();
      value.kind = Value::Kind::Empty;
      return value;
    }
    value = ParseValue();
    SkipSpaces();
    if (!AtEnd()) throw RowsError("unexpected \"" + std::string(text_.substr(pos_)) + "\"");
    return value;
  }

 private:
  // Picks the parser by the first character alone. Inside a list a lone "-" goes to ParseNumber
  // and fails, so an empty inner array has to be written as [].
  Value ParseValue() {
    SkipSpaces();
    if (AtEnd()) throw RowsError("value expected");
    char c = text_[pos_];
    if (c == '[' || c == '(') return ParseList(c == '[' ? ']' : ')');
    if (c == '"') return ParseText();
    if (c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) {
      return ParseNumber();
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return ParseName();
    throw RowsError(std::string("unexpected character '") + c + "'");
  }

  // Expects `pos_` on the opening bracket. Only the matching bracket ends the list, so "[1, 2)" is
  // rejected.
  Value ParseList(char close) {
    ++pos_;
    Value list;
    list.kind = Value::Kind::List;
    SkipSpaces();
    // An empty list needs its own test because ParseValue refuses a closing bracket. For the same
    // reason a comma before the closing bracket is an error.
    if (!AtEnd() && text_[pos_] == close) {
      ++pos_;
      return list;
    }
    for (;;) {
      Value item = ParseValue();
      SkipSpaces();
      // Expands a range in place, both ends included: "[1, 4..6]" yields the items 1, 4, 5 and 6.
      if (item.kind == Value::Kind::Number && text_.substr(pos_, 2) == "..") {
        pos_ += 2;
        Value last = ParseValue();
        if (last.kind != Value::Kind::Number) throw RowsError("range end must be a number");
        long from = std::stol(item.text);
        long to = std::stol(last.text);
        // Equal ends are allowed and give one item. The limit keeps a mistyped end from filling
        // the output, as one range can add at most 100001 items.
        if (to < from || to - from > 100000) throw RowsError("bad range " + item.text);
        for (long n = from; n <= to; ++n) {
          Value number;
          number.kind = Value::Kind::Number;
          number.text = std::to_string(n);
          list.items.push_back(number);
        }
        // The spaces skipped above were those before the "..", so those after the end of the range
        // still have to go before the bracket or comma is tested.
        SkipSpaces();
      } else {
        list.items.push_back(std::move(item));
      }
      if (AtEnd()) throw RowsError("unclosed list");
      if (text_[pos_] == close) {
        ++pos_;
        return list;
      }
      if (text_[pos_] != ',') throw RowsError("',' or end of list expected");
      ++pos_;
    }
  }

  // Returns the text without its quotes and with escapes resolved; CppText puts both back when the
  // value is emitted.
  Value ParseText() {
    ++pos_;
    Value value;
    value.kind = Value::Kind::Text;
    while (!AtEnd() && text_[pos_] != '"') {
      // Steps over the backslash so that the line below appends the escaped character itself. A
      // backslash at the very end leaves the loop and is reported as an unclosed text.
      if (text_[pos_] == '\\') {
        ++pos_;
        if (AtEnd()) break;
        if (text_[pos_] != '"' && text_[pos_] != '\\') throw RowsError("unknown escape");
      }
      value.text += text_[pos_++];
    }
    if (AtEnd()) throw RowsError("unclosed text");
    ++pos_;
    return value;
  }

  // Reads an optional sign, digits and points. Exponents are not part of the format: "1e5" stops
  // at the "e", which the caller then rejects.
  Value ParseNumber() {
    Value value;
    value.kind = Value::Kind::Number;
    size_t start = pos_;
    if (text_[pos_] == '-' || text_[pos_] == '+') ++pos_;
    // A point followed by another one is left unread, so "1..4" gives the number "1" and ParseList
    // finds the "..".
    while (!AtEnd() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) ||
                        (text_[pos_] == '.' && text_.substr(pos_, 2) != ".."))) {
      ++pos_;
    }
    value.text = std::string(text_.substr(start, pos_ - start));
    // At least one digit is required, which rules out a lone sign, "." and "-.".
    if (value.text == "-" || value.text == "+" ||
        value.text.find_first_of("0123456789") == std::string::npos) {
      throw RowsError("bad number");
    }
    if (value.text[0] == '+') value.text.erase(0, 1);
    return value;
  }

  // Takes a single identifier without "::". Emit adds the enumeration's name in front, so a cell
  // holds the bare member name.
  Value ParseName() {
    Value value;
    value.kind = Value::Kind::Name;
    size_t start = pos_;
    while (!AtEnd() &&
           (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) {
      ++pos_;
    }
    value.text = std::string(text_.substr(start, pos_ - start));
    return value;
  }

  void SkipSpaces() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(text_[pos_])))
      ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }

  std::string_view text_;
  size_t pos_ = 0;
};

// --- Emitting C++ ----------------------------------------------------------------------------

std::string CppText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Escapes the same two characters that ParseText unescapes; other bytes, such as those of
    // UTF-8 letters, pass through unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Looks only for a decimal point, so it is meant for text that ParseNumber has already accepted.
bool IsInteger(const std::string& number) {
  return number.find('.') == std::string::npos;
}

// `depth` counts the array levels still to open, and each recursion removes one. For an "int[][]"
// column, "[(1, 2), (3, 4)]" becomes "{{1, 2}, {3, 4}}".
std::string Emit(const Value& value, const ColumnType& type, int depth) {
  if (depth > 0) {
    if (value.kind == Value::Kind::Empty) return "{}";
    // A single value is not wrapped into an array: 5 in an "int[]" column must be written [5].
    if (value.kind != Value::Kind::List) throw RowsError("an array is expected");
    std::string out = "{";
    for (size_t i = 0; i < value.items.size(); ++i) {
      if (i > 0) out += ", ";
      out += Emit(value.items[i], type, depth - 1);
    }
    return out + "}";
  }
  switch (type.scalar) {
    case Scalar::Int:
      if (value.kind != Value::Kind::Number || !IsInteger(value.text)) {
        throw RowsError("an integer is expected");
      }
      return value.text;
    case Scalar::IntOfEnum:
      if (value.kind == Value::Kind::Number && IsInteger(value.text)) return value.text;
      if (value.kind == Value::Kind::Name) {
        return "static_cast<int32_t>(" + type.enumName + "::" + value.text + ")";
      }
      throw RowsError("an integer or a member of " + type.enumName + " is expected");
    case Scalar::Enum:
      if (value.kind == Value::Kind::Name) return type.enumName + "::" + value.text;
      // C++ does not convert an integer to an enumeration by itself, hence the cast. Unlike a
      // name, the number is not checked against the members by the compiler.
      if (value.kind == Value::Kind::Number && IsInteger(value.text)) {
        return "static_cast<" + type.enumName + ">(" + value.text + ")";
      }
      throw RowsError("a member of " + type.enumName + " is expected");
    case Scalar::Float:
    case Scalar::Double: {
      if (value.kind != Value::Kind::Number) throw RowsError("a number is expected");
      std::string number = value.text;
      // The point is needed before the suffix, because "3f" is not a C++ literal: 3 becomes "3.0f"
      // in a float column and "3.0" in a double one.
      if (IsInteger(number)) number += ".0";
      if (number[0] == '.') number.insert(0, "0");
      if (number.rfind("-.", 0) == 0) number.insert(1, "0");
      return type.scalar == Scalar::Float ? number + "f" : number;
    }
    case Scalar::Bool:
      if (value.kind == Value::Kind::Name && (value.text == "true" || value.text == "false")) {
        return value.text;
      }
      throw RowsError("true or false is expected");
    case Scalar::String:
      if (value.kind != Value::Kind::Text) throw RowsError("a \"text\" is expected");
      return CppText(value.text);
    case Scalar::Empty:
      if (value.kind != Value::Kind::Empty) throw RowsError("\"-\" is expected");
      return "{}";
    // Generate leaves skip columns out before it calls Emit, so this case only completes the
    // switch.
    case Scalar::Skip:
      break;
  }
  return {};
}

// Splits a row line "| a | b |" into its cells; bars inside texts do not split.
std::vector<std::string> SplitCells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  bool inText = false;
  // Starts behind the first character, which the caller has already checked to be the opening bar.
  for (size_t i = 1; i < line.size(); ++i) {
    char c = line[i];
    if (inText) {
      cell += c;
      // Copies an escape as a pair, so that \" does not end the text. The backslash stays in the
      // cell for CellParser to resolve.
      if (c == '\\' && i + 1 < line.size()) {
        cell += line[++i];
      } else if (c == '"') {
        inText = false;
      }
      continue;
    }
    if (c == '"') inText = true;
    if (c == '|') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  // The split runs before the column types are looked at, so an unpaired quote is an error in a
  // skip cell too.
  if (inText) throw RowsError("unclosed text");
  std::string rest = cell;
  rest.erase(0, rest.find_first_not_of(" \t\r"));
  if (!rest.empty()) throw RowsError("a row ends with '|'");
  return cells;
}

// Removing "\r" as well lets row files with Windows line endings parse the same way.
std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Builds the whole list in memory and throws at the first error, so the caller gets either the
// complete text or none.
std::string Generate(const fs::path& rowsFile) {
  std::ifstream in(rowsFile);
  if (!in) throw RowsError(rowsFile.string() + ": cannot be read");
  std::vector<Column> columns;
  std::ostringstream out;
  // Names the file without its directory, so the text is the same wherever the rows lie; --check
  // compares it byte by byte.
  out << "// Generated by tablegen from " << rowsFile.filename().string()
      << "; edit the row file, not this one.\n";
  out << "// clang-format off\n";
  std::string line;
  int lineNumber = 0;
  int rows = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    try {
      std::string trimmed = Trim(line);
      if (trimmed.empty() || trimmed[0] == '#') continue;
      if (trimmed.rfind("@columns", 0) == 0) {
        if (!columns.empty()) throw RowsError("@columns given twice");
        std::stringstream list(trimmed.substr(8));
        std::string item;
        while (std::getline(list, item, ',')) {
          item = Trim(item);
          // The first colon ends the name, so the type may contain "::" itself, as in
          // "kind:enum<A::B>".
          size_t colon = item.find(':');
          if (colon == std::string::npos) throw RowsError("column \"" + item + "\" has no type");
          columns.push_back(
              {Trim(item.substr(0, colon)), ParseColumnType(Trim(item.substr(colon + 1)))});
        }
        if (columns.empty()) throw RowsError("@columns lists no column");
        continue;
      }
      if (trimmed[0] != '|') throw RowsError("a row starts with '|'");
      if (columns.empty()) throw RowsError("a row before @columns");
      std::vector<std::string> cells = SplitCells(trimmed);
      // Skip columns count here too: each needs its cell, with "-" when there is nothing to note.
      if (cells.size() != columns.size()) {
        throw RowsError("the row has " + std::to_string(cells.size()) + " cells, not " +
                        std::to_string(columns.size()));
      }
      std::string emitted;
      std::string comment;
      for (size_t i = 0; i < cells.size(); ++i) {
        const Column& column = columns[i];
        if (column.type.scalar == Scalar::Skip) {
          std::string note = Trim(cells[i]);
          // The note is copied as written, without parsing. Several notes in a row are joined by
          // spaces.
          if (note != "-") comment += (comment.empty() ? "" : " ") + note;
          continue;
        }
        try {
          Value value = CellParser(cells[i]).ParseCell();
          if (!emitted.empty()) emitted += ", ";
          emitted += Emit(value, column.type, column.type.depth);
        } catch (const RowsError& error) {
          // Adds the column here, while the outer handler adds file and line, which gives a
          // message like "name.rows:12: column propId: an integer is expected".
          throw RowsError("column " + column.name + ": " + error.what());
        }
      }
      // The sample row in the header comment comes out as {1, 0, "reward_coin",
      // {"OnCoinRefresh"}}, followed by the comment "Coin".
      out << "{" << emitted << "},";
      if (!comment.empty()) out << "  // " << comment;
      out << "\n";
      ++rows;
    } catch (const RowsError& error) {
      throw RowsError(rowsFile.filename().string() + ":" + std::to_string(lineNumber) + ": " +
                      error.what());
    }
  }
  if (rows == 0) throw RowsError(rowsFile.filename().string() + ": no rows");
  out << "// clang-format on\n";
  return out.str();
}

// --- Files and main --------------------------------------------------------------------------

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps line endings as they are on disk, matching how Run writes. A file that
  // cannot be opened reads as empty and so differs from any generated text, which has at least its
  // header.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Run(bool check, const fs::path& rowsDir, const fs::path& outDir) {
  // Everything is generated before anything is written, so an error in one row file leaves the
  // output directory untouched. The map also fixes the order of the messages, which directory
  // iteration does not.
  std::map<std::string, std::string> generated;
  for (const auto& entry : fs::directory_iterator(rowsDir)) {
    if (entry.path().extension() != ".rows") continue;
    generated[entry.path().stem().string() + ".inc"] = Generate(entry.path());
  }
  if (generated.empty()) throw RowsError(rowsDir.string() + ": no .rows files");
  int stale = 0;
  if (check) {
    for (const auto& [name, text] : generated) {
      fs::path target = outDir / name;
      if (!fs::exists(target) || ReadFile(target) != text) {
        std::cerr << target.string() << ": out of date; run tablegen " << rowsDir.string() << " "
                  << outDir.string() << "\n";
        ++stale;
      }
    }
    // The reverse check: finds .inc files left behind after their row file was renamed or removed.
    // Only --check looks for them; a normal run leaves them in place.
    for (const auto& entry : fs::directory_iterator(outDir)) {
      if (entry.path().extension() == ".inc" && !generated.count(entry.path().filename())) {
        std::cerr << entry.path().string() << ": has no row file\n";
        ++stale;
      }
    }
    return stale == 0 ? 0 : 1;
  }
  fs::create_directories(outDir);
  for (const auto& [name, text] : generated) {
    fs::path target = outDir / name;
    // An unchanged file is not rewritten, so its time stamp stays and a build based on time stamps
    // does not recompile what includes it.
    if (fs::exists(target) && ReadFile(target) == text) continue;
    std::ofstream(target, std::ios::binary) << text;
    std::cout << "wrote " << target.string() << "\n";
  }
  return 0;
}

}  // namespace

// Exits with 1 only when --check finds differences; wrong usage and errors give 2, so a caller can
// tell the cases apart.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool check = !args.empty() && args[0] == "--check";
  if (check) args.erase(args.begin());
  if (args.size() != 2) {
    std::cerr << "usage: tablegen [--check] ROWS_DIR OUT_DIR\n";
    return 2;
  }
  try {
    // The handler takes std::exception because the file system calls throw their own errors
    // besides RowsError.
    return Run(check, args[0], args[1]);
  } catch (const std::exception& error) {
    std::cerr << "tablegen: " << error.what() << "\n";
    return 2;
  }
}
