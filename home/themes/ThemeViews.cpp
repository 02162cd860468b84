/*
 * Re-skins images when they wake and again at each OnThemeChange event. ThemeImage swaps a sprite
 * or, on a background, hands the work to the ThemeBgEffect beside it, which does not listen for
 * the event itself; ThemeColorImage tints its image. The look is read from ThemeMgr at each
 * update, so the event's arguments are not used.
 */
#include "home/themes/ThemeViews.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "home/themes/ThemeMgr.h"

namespace MainGame {

using TesselFramework::EnumEventSystem;
using TesselFramework::OnEvent;

// --- ThemeImage --------------------------------------------------------------------------------

void ThemeImage::Awake() {
  if (!isBg) {
    m_Image = gameObject()->GetComponent<engine::Image>();
    if (!m_Image) return;
    if (const auto& sprite = m_Image->sprite()) {
      const std::string& name = sprite->name();
      // "btn_tab_3" is cut after its last underscore to "btn_tab_". A name without an underscore
      // gives an empty prefix, and UpdateThemeImage then leaves the sprite alone.
      size_t cut = name.rfind('_');
      m_ThemeSpriteName = cut == std::string::npos ? "" : name.substr(0, cut + 1);
    }
  }
  UpdateThemeImage();
  ListenThemeChange();
}

void ThemeImage::UpdateThemeImage() {
  if (isBg) {
    // RefreshView does nothing until that component's own Awake has found its RawImage.
    if (auto* effect = gameObject()->GetComponent<ThemeBgEffect>()) effect->RefreshView();
    return;
  }
  engine::Image* image = m_Image.get();
  if (!image) return;
  // No two-colour gradient effect exists in this UI kit, so a gradient background keeps its
  // colours (the Part's missing-effect case).
  if (isGradientBg) return;
  if (m_ThemeSpriteName.empty()) return;
  if (auto sprite = ThemeMgr::S().GetThemeSprite(m_ThemeSpriteName)) image->set_sprite(sprite);
}

void ThemeImage::ListenThemeChange() {
  // The flag keeps a second call from registering the handler twice.
  if (m_ListenThemeChange) return;
  m_ListenThemeChange = true;
  EnumEventSystem::S().Register(EventID::OnThemeChange, OnEvent(this, &ThemeImage::HandleEvent));
}

void ThemeImage::UnListenThemeChange() {
  // Clearing the flag lets ListenThemeChange register again later.
  m_ListenThemeChange = false;
  EnumEventSystem::S().UnRegister(EventID::OnThemeChange, OnEvent(this, &ThemeImage::HandleEvent));
}

void ThemeImage::HandleEvent(int32_t, TesselFramework::EventArgs&) {
  UpdateThemeImage();
}

void ThemeImage::OnDestroy() {
  if (m_ListenThemeChange) UnListenThemeChange();
}

// --- ThemeColorImage ---------------------------------------------------------------------------

std::array<engine::Color, 7> ThemeColorImage::DefaultColors() {
  // Channels are given as 0 to 255 and scaled to 0 to 1, so 255 becomes 1 and 223 about 0.875.
  auto c = [](int r, int g, int b) { return engine::Color(r / 255.f, g / 255.f, b / 255.f, 1.f); };
  return {c(255, 239, 223), c(227, 247, 255), c(249, 234, 255), c(231, 255, 249),
          c(230, 252, 230), c(254, 235, 235), c(231, 237, 255)};
}

void ThemeColorImage::Awake() {
  m_Image = gameObject()->GetComponent<engine::Image>();
  if (!m_Image) return;
  UpdateThemeImage();
  EnumEventSystem::S().Register(EventID::OnThemeChange,
                                OnEvent(this, &ThemeColorImage::HandleEvent));
}

void ThemeColorImage::UpdateThemeImage() {
  engine::Image* image = m_Image.get();
  const auto& theme = ThemeMgr::S().CurrentTheme();
  if (!image || !theme) return;
  // Colour numbers 1 to 7 map to indexes 0 to 6; a number outside that range would index past the
  // array, so the tint stays as it was.
  if (theme->color < 1 || theme->color > 7) return;
  image->set_color(themeColors[static_cast<size_t>(theme->color - 1)]);
}

void ThemeColorImage::HandleEvent(int32_t, TesselFramework::EventArgs&) {
  UpdateThemeImage();
}

void ThemeColorImage::OnDestroy() {
  if (m_Image) {
    EnumEventSystem::S().UnRegister(EventID::OnThemeChange,
                                    OnEvent(this, &ThemeColorImage::HandleEvent));
  }
}

// --- ThemeBgEffect -----------------------------------------------------------------------------

void ThemeBgEffect::Awake() {
  m_Img = gameObject()->GetComponent<engine::RawImage>();
}

void ThemeBgEffect::RefreshView() {
  if (m_HasPet) return;
  engine::RawImage* img = m_Img.get();
  if (!img) return;
  // Without a background sprite the picture already on show stays.
  if (auto sprite = ThemeMgr::S().GetCurrentThemeBgSprite()) img->set_texture(sprite->texture());
}

}  // namespace MainGame
