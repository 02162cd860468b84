#pragma once
// LetterTile: the plain view of one letter: a background, the letter, and the group that fades
// and hides both. GridLetterTile builds the board's tile on it.
#include <string>
#include <string_view>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "puzzle/board/UIStagehand.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace UI::Board {

class LetterTile : public engine::Cloneable<LetterTile, UIStagehand> {
 public:
  static constexpr std::string_view kComponentName = "LetterTile";

  engine::Ref<engine::CanvasGroup> LetterTileGroup;
  engine::Ref<engine::Text> letterText;
  engine::Ref<engine::Image> bkgImage;

  engine::Text* LetterText() const { return letterText.get(); }
  // The letter shown (0 for a blank tile).
  char16_t letter() const { return m_Letter; }

  // Shows the letter; letter 0 blanks the tile. The scale is the grid's business.
  virtual void Setup(char16_t letter, engine::Vector2 scale);
  // Group alpha 0 and not hit by pointers.
  virtual void SetBlank();
  // Group alpha 1 and hit by pointers.
  virtual void SetShown();

  // The letter as display text (UTF-8).
  static std::string LetterString(char16_t letter);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  char16_t m_Letter = 0;
};

}  // namespace UI::Board
