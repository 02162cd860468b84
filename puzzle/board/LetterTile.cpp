/*
 * Shows one UTF-16 unit as the tile's text and lets the same unit decide visibility: letter 0
 * gives an empty text and a faded group that pointers pass through, and the rest give a visible
 * one.
 */
#include "puzzle/board/LetterTile.h"

#include "base/Utf16.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI::Board {

std::string LetterTile::LetterString(char16_t letter) {
  if (letter == 0) return {};
  return base::ToUtf8(std::u16string_view(&letter, 1));
}

void LetterTile::Setup(char16_t letter, engine::Vector2 /*scale*/) {
  m_Letter = letter;
  if (letterText) letterText->set_text(LetterString(letter));
  if (letter == 0) {
    SetBlank();
  } else {
    SetShown();
  }
}

void LetterTile::SetBlank() {
  if (!LetterTileGroup) return;
  LetterTileGroup->set_alpha(0);
  LetterTileGroup->set_blocksRaycasts(false);
}

void LetterTile::SetShown() {
  if (!LetterTileGroup) return;
  LetterTileGroup->set_alpha(1);
  LetterTileGroup->set_blocksRaycasts(true);
}

// The base remaps its own canvas group first; this adds the three references held here.
void LetterTile::OnCloned(const engine::CloneMap& map) {
  UIStagehand::OnCloned(map);
  LetterTileGroup = map.Remap(LetterTileGroup);
  letterText = map.Remap(letterText);
  bkgImage = map.Remap(bkgImage);
}

}  // namespace UI::Board
