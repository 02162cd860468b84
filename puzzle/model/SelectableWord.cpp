/*
 * Turns a placement into one log line; the flags are spelled out because std::to_string would
 * print 1 or 0.
 */
#include "puzzle/model/SelectableWord.h"

namespace Model::Board {

std::string SelectableWord::ToString() const {
  return word + " row:" + std::to_string(startRow) + " col" + std::to_string(startCol) +
         " isVert:" + (isVertical ? "True" : "False") + " isRev:" + (isReversed ? "True" : "False");
}

}  // namespace Model::Board
