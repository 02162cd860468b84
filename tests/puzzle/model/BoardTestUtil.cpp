/*
 * Turns pictures written top row first into BoardData, which stores its rows from the bottom, and
 * back again.
 */
#include "tests/puzzle/model/BoardTestUtil.h"

#include "base/Utf16.h"

namespace puzzle_test {

using Model::Board::BoardData;

BoardData Picture(std::initializer_list<std::string_view> topDown) {
  BoardData data;
  data.rows = static_cast<int>(topDown.size());
  // The first line alone sets the width, so all lines of a picture need the same length.
  data.cols = data.rows == 0 ? 0 : static_cast<int>(topDown.begin()->size());
  // Walking backwards puts the last line at board[0]: {"BC", "A."} is stored as A and 0, then B
  // and C.
  for (auto it = std::rbegin(topDown); it != std::rend(topDown); ++it) {
    std::vector<char16_t> row;
    for (char ch : *it)
      row.push_back(ch == '.' ? char16_t{0} : static_cast<char16_t>(ch));
    data.board.push_back(std::move(row));
  }
  return data;
}

std::string Draw(const BoardData& board) {
  std::string text;
  for (int r = board.rows - 1; r >= 0; --r) {
    for (int c = 0; c < board.cols; ++c) {
      const char16_t ch = board.At(r, c);
      if (ch == 0) {
        text += '.';
      } else {
        text += base::ToUtf8(std::u16string_view(&ch, 1));
      }
    }
    if (r > 0) text += '\n';
  }
  return text;
}

}  // namespace puzzle_test
