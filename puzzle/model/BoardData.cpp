/*
 * Renders a board as one line of log text, reading cells through At, so a cell missing from a
 * short row prints as empty.
 */
#include "puzzle/model/BoardData.h"

#include "base/Utf16.h"

namespace Model::Board {

std::string BoardData::ToString() const {
  std::string text = std::to_string(rows) + "," + std::to_string(cols) + ",";
  std::u16string cell;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < cols; ++c) {
      const char16_t letter = At(r, c);
      if (letter == 0) {
        text += '-';
      } else {
        cell.assign(1, letter);
        text += base::ToUtf8(cell);
      }
      text += ':';
    }
  }
  // A board without cells keeps its last comma: "0,0,".
  if (!text.empty() && text.back() == ':') text.pop_back();
  return text;
}

}  // namespace Model::Board
