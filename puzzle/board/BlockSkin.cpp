#include "puzzle/board/BlockSkin.h"

#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/board/BoardHost.h"

namespace UI::Board {

namespace {

// The plain block (id 0 or less) is the tile of the theme's colour, lit or not; a skin has a
// picture of its own and a lit one.
std::shared_ptr<engine::Sprite> SkinSprite(BoardHost& host, int32_t id, bool on) {
  if (id <= 0) return host.GetThemeSprite("_block_");
  return host.GetSprite("block_skin_" + std::to_string(id) + (on ? "_on" : ""));
}

}  // namespace

void BlockSkin::Refresh(int32_t id) {
  m_SkinId = id;
  BoardHost& host = BoardHost::Current();
  if (skinImage) skinImage->set_sprite(SkinSprite(host, id, false));
  m_NormalColor = host.BlockSkinTextColor(id);
  if (skinText) {
    skinText->set_color(m_NormalColor);
    if (auto* rect = skinText->gameObject()->rectTransform()) {
      rect->set_anchoredPosition(host.BlockSkinWordOffset(id));
    }
  }
}

void BlockSkin::SetSelect(bool on, engine::Color colour) {
  if (skinImage) skinImage->set_sprite(SkinSprite(BoardHost::Current(), m_SkinId, on));
  if (skinText) skinText->set_color(on ? colour : m_NormalColor);
}

void BlockSkin::SetText(const std::string& text) {
  if (skinText) skinText->set_text(text);
}

void BlockSkin::OnCloned(const engine::CloneMap& map) {
  skinImage = map.Remap(skinImage);
  skinText = map.Remap(skinText);
}

}  // namespace UI::Board
