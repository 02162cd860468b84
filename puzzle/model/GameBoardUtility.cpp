/*
 * Supplies a fixed starter board for the player's language and computes the tile scale that fits a
 * board into an area. The language comes from a registered flags source kept in one static:
 * CreateBoardData without arguments calls it, reduces the flags to one language and passes that to
 * the overload holding the pictures. When no language results, the board is empty.
 */
#include "puzzle/model/GameBoardUtility.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace Utility {
namespace {

// Rows from the top row down to row 0, as they look on screen; '.' is an empty cell.
Model::Board::BoardData FromPicture(std::initializer_list<std::u16string_view> topDown) {
  Model::Board::BoardData data;
  data.rows = static_cast<int32_t>(topDown.size());
  // The width comes from the top row alone, so all rows of a picture must be equally long.
  data.cols = data.rows == 0 ? 0 : static_cast<int32_t>(topDown.begin()->size());
  // Walked backwards because the last picture row is board row 0.
  for (auto it = std::rbegin(topDown); it != std::rend(topDown); ++it) {
    std::vector<char16_t> row;
    for (char16_t ch : *it)
      row.push_back(ch == u'.' ? char16_t{0} : ch);
    data.board.push_back(std::move(row));
  }
  return data;
}

GameBoardUtility::LanguageFlagsSource& FlagsSource() {
  static GameBoardUtility::LanguageFlagsSource source = nullptr;
  return source;
}

}  // namespace

// The order decides when several flags are set: isEs with isEn gives Spanish.
GameBoardUtility::StarterLanguage GameBoardUtility::StarterLanguageOf(const LanguageFlags& flags) {
  if (flags.isEs) return StarterLanguage::Spanish;
  if (flags.isPt) return StarterLanguage::Portuguese;
  if (flags.isEn) return StarterLanguage::English;
  if (flags.isIn) return StarterLanguage::Indonesian;
  if (flags.isFr) return StarterLanguage::French;
  if (flags.isMs) return StarterLanguage::Malay;
  return StarterLanguage::None;
}

void GameBoardUtility::SetLanguageFlagsSource(LanguageFlagsSource source) {
  FlagsSource() = source;
}

Model::Board::BoardData GameBoardUtility::CreateBoardData() {
  const LanguageFlags flags = FlagsSource() ? FlagsSource()() : LanguageFlags{};
  return CreateBoardData(StarterLanguageOf(flags));
}

// Fits the height first, never enlarging, and turns to the width only if the columns then
// overflow. With 100 x 100 tiles in a 500 x 400 area, 5 rows give 0.8; 6 columns take 480 and fit,
// but 7 would take 560, so the scale becomes about 0.71. That is below the height's scale, so the
// rows still fit.
float GameBoardUtility::GetActiveTileScale(const engine::Rect& maxRect, const engine::Rect& rect,
                                           int32_t clos, int32_t rows) {
  const float scale =
      std::min(rect.height, maxRect.height / static_cast<float>(rows)) / rect.height;
  if (rect.width * scale * static_cast<float>(clos) <= maxRect.width) return scale;
  return std::min(rect.width, maxRect.width / static_cast<float>(clos)) / rect.width;
}

Model::Board::BoardData GameBoardUtility::CreateBoardData(StarterLanguage language) {
  switch (language) {
    case StarterLanguage::English:
      // Once FINGER leaves the bottom row, the last column reads W, S, W, I, P, E downward.
      // Removing SWIPE drops the top W beside N and I, where WIN reads from right to left.
      // Changing one letter or gap can break this chain.
      return FromPicture({
          u".....W",
          u".....S",
          u".....W",
          u".....I",
          u".....P",
          u"...NIE",
          u"FINGER",
      });
    case StarterLanguage::Spanish:
      return FromPicture({
          u"....G",
          u"....P",
          u"....A",
          u"....S",
          u"SANAA",
          u"DEDOR",
      });
    case StarterLanguage::Portuguese:
      return FromPicture({
          u"....G",
          u"....P",
          u"....A",
          u"....S",
          u"....S",
          u"AHNAA",
          u"DEDOR",
      });
    case StarterLanguage::Indonesian:
      return FromPicture({
          u".....M",
          u".....G",
          u".....E",
          u".....S",
          u".NANEE",
          u"GJARIR",
      });
    case StarterLanguage::French:
      return FromPicture({
          u".....G",
          u".....P",
          u".....A",
          u".....S",
          u".....S",
          u"RENGAE",
          u"DOIGTR",
      });
    case StarterLanguage::Malay:
      // The gap above the bottom E is needed: when JARI goes, GNAN drops level with that E, and M
      // lands beside it after SERET, so MENANG reads from right to left.
      return FromPicture({
          u".....M",
          u".....S",
          u".....E",
          u".....R",
          u"GNAN.E",
          u"JARIET",
      });
    case StarterLanguage::None:
      break;
  }
  return {};
}

}  // namespace Utility
