// boardgen: generates the letter board of each level word list and prints it.
//
//   boardgen [--seed N] [--lang TAG] [FILE...]
//
// Reads word lists, one level per line with the words separated by commas, from the files or
// from standard input (a leading byte-order mark is skipped). For each level it prints the
// level's line, the trimmed board's size and the time the generator took, then the board with
// the top row first ('.' = empty). The start size is the one a new level uses: rows =
// max(longest word + 2, number of words), columns = longest word. --seed gives every level a
// generator seeded with N + its line number (counted over all inputs) and seeds the program's
// global generator with N, so a run can be repeated; by default all levels draw from the
// generator's shared source. --lang names the levels' language (default: the environment's), whose
// upper case decides which words are listed twice.
//
// Warnings go to standard error as "boardgen: <file>:<line>: <text>": words with a space, a
// combining mark or text not in NFC, and the generator's own lines (words listed twice, the sizes
// it had to give up). Exit status: 0, 1 when a level got no board, 2 for bad arguments or an
// unreadable file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Random.h"
#include "base/Utf16.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "puzzle/model/BoardCreator.h"
#include "tools/boardgen/WordListReader.h"

namespace {

void PrintBoard(const Model::Board::BoardData& board) {
  for (int32_t r = board.rows - 1; r >= 0; --r) {
    std::u16string row;
    for (int32_t c = 0; c < board.cols; ++c) {
      const char16_t letter = board.At(r, c);
      row.push_back(letter == 0 ? u'.' : letter);
    }
    std::cout << base::ToUtf8(row) << '\n';
  }
}

// Where the level being generated comes from, for the warnings.
std::string g_place;

void Warn(const std::string& text) {
  std::cout.flush();
  std::cerr << "boardgen: " << g_place << ": " << text << '\n';
}

// Generates and prints every level of `in`; false when a level got no board. `lineNumber` counts
// the lines of every input so far.
bool Run(std::istream& in, const std::string& name, int64_t seedBase, bool seeded,
         int64_t& lineNumber) {
  bool allMade = true;
  const int64_t before = lineNumber;
  tools::WordListReader reader(in);
  tools::WordListReader::Level level;
  while (reader.Next(level)) {
    lineNumber = before + level.line;
    g_place = name + ":" + std::to_string(level.line);
    for (const std::string& warning : level.warnings)
      Warn(warning);
    const std::vector<std::string>& words = level.words;
    int32_t longest = 0;
    for (const auto& word : words) {
      longest = std::max(longest, static_cast<int32_t>(base::Utf16Length(word)));
    }
    const int32_t rows = std::max(longest + 2, static_cast<int32_t>(words.size()));
    const auto seed = seeded ? static_cast<int32_t>(seedBase + lineNumber) : 0;
    const int64_t startNs = platform::Clock::MonotonicNs();
    const auto board = Utility::BoardCreator::Create(false, words, rows, longest, seed);
    const double ms = static_cast<double>(platform::Clock::MonotonicNs() - startNs) / 1e6;
    std::cout << "# " << lineNumber << ": " << level.text << '\n';
    if (!board) {
      std::cout << "no board, time=" << ms << "ms\n\n";
      allMade = false;
      continue;
    }
    std::cout << "rows=" << board->rows << " cols=" << board->cols << " time=" << ms << "ms\n";
    PrintBoard(*board);
    std::cout << '\n';
  }
  lineNumber = before + reader.linesRead();
  return allMade;
}

int Usage() {
  std::cerr << "usage: boardgen [--seed N] [--lang TAG] [FILE...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  bool seeded = false;
  int64_t seedBase = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed") {
      if (i + 1 >= argc) return Usage();
      try {
        size_t used = 0;
        seedBase = std::stoll(argv[++i], &used);
        if (argv[i][used] != '\0') return Usage();
      } catch (const std::exception&) {
        return Usage();
      }
      seeded = true;
    } else if (arg == "--lang") {
      if (i + 1 >= argc || !platform::Device::SetLanguageOverride(argv[++i])) return Usage();
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return Usage();
    } else {
      files.push_back(arg);
    }
  }
  for (const auto& file : files) {
    if (file == "-") continue;
    if (!std::ifstream(file)) {
      std::cerr << "boardgen: cannot read " << file << '\n';
      return 2;
    }
  }
  if (seeded)
    base::Random::SetGlobal(std::make_shared<base::Random>(static_cast<uint64_t>(seedBase)));
  // The generator's log lines are warnings about the level in hand.
  base::SetDebugLogSink(
      [](base::LogLevel, std::string_view message) { Warn(std::string(message)); });
  std::cout.setf(std::ios::fixed);
  std::cout.precision(3);
  int64_t lineNumber = 0;
  bool allMade = true;
  if (files.empty()) files.push_back("-");
  for (const auto& file : files) {
    if (file == "-") {
      allMade = Run(std::cin, "<stdin>", seedBase, seeded, lineNumber) && allMade;
    } else {
      std::ifstream in(file);
      allMade = Run(in, file, seedBase, seeded, lineNumber) && allMade;
    }
  }
  return allMade ? 0 : 1;
}
