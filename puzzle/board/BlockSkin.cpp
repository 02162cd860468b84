#include "puzzle/board/BlockSkin.h"

#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/board/BoardHost.h"

namespace UI::Board {

void BlockSkin::Refresh(int32_t id) {
  m_SkinId = id;
  BoardHost& host = BoardHost::Current();
  if (skinImage) skinImage->set_sprite(host.GetSprite("block_skin_" + std::to_string(id)));
  m_NormalColor = host.BlockSkinTextColor(id);
  if (skinText) {
    skinText->set_color(m_NormalColor);
    if (auto* rect = skinText->gameObject()->rectTransform()) {
      rect->set_anchoredPosition(host.BlockSkinWordOffset(id));
    }
  }
}

void BlockSkin::SetSelect(bool on, engine::Color colour) {
  std::string name = "block_skin_" + std::to_string(m_SkinId) + (on ? "_on" : "");
  if (skinImage) skinImage->set_sprite(BoardHost::Current().GetSprite(name));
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
