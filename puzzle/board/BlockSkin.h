#pragma once
// BlockSkin: a letter block drawn in a tile skin, on the board in place of the plain tile and in
// the theme page's cells: the skin's picture ("block_skin_<id>", "block_skin_<id>_on" while
// selected; for id 0 or less the plain tile of the theme's colour, "_block_<colour>", lit or not)
// with the letter in the skin's own colour and offset.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace UI::Board {

class BlockSkin : public engine::Cloneable<BlockSkin> {
 public:
  static constexpr std::string_view kComponentName = "BlockSkin";

  engine::Ref<engine::Image> skinImage;
  engine::Ref<engine::Text> skinText;

  // Shows the skin of that id: its picture, letter position and normal letter colour.
  void Refresh(int32_t id);
  // The selected or normal picture; selected takes colour for the letter, normal the skin's own.
  void SetSelect(bool on, engine::Color colour);
  void SetText(const std::string& text);

  int32_t skinId() const { return m_SkinId; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int32_t m_SkinId = 0;
  engine::Color m_NormalColor = engine::Color::white();
};

}  // namespace UI::Board
