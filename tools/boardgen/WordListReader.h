#pragma once
// Reads level word lists for the content tools: one level per line, its words separated by
// commas, each word trimmed, empty pieces left out. A byte-order mark at the start of the text is
// not part of the first word.
//
// Words that a board cannot show as the writer meant are kept but reported, one text each:
//  - "word \"<w>\" has a space": a tile holds one letter, so the word can never be spelled;
//  - "word \"<w>\" has a combining mark": the mark takes a tile of its own;
//  - "word \"<w>\" is not in NFC": its letters are stored decomposed, so it differs from the same
//    word typed elsewhere (a word may have both of the last two).
//
//   WordListReader reader(in);
//   WordListReader::Level level;
//   while (reader.Next(level)) Use(level.words, level.warnings);
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

class WordListReader {
 public:
  struct Level {
    int64_t line = 0;  // 1-based line number in this text
    std::string text;  // the line, trimmed
    std::vector<std::string> words;
    std::vector<std::string> warnings;
  };

  explicit WordListReader(std::istream& in) : in_(in) {}

  // The next line that holds at least one word; false at the end.
  bool Next(Level& level);

  // Lines read so far, empty ones included.
  int64_t linesRead() const { return line_; }

  // The problems of one word, as listed above; none for a good word.
  static std::vector<std::string> Problems(std::string_view word);

 private:
  std::istream& in_;
  int64_t line_ = 0;
};

}  // namespace tools
