/*
 * Swaps an image's sprite for the variant of the current language, at start and again on each
 * language event. Start derives the name prefix once, and UpdateSprite appends the language code
 * to it and asks GetSpriteByName for the result.
 */
#include "presentation/localisation/LocalizationImage.h"

#include "base/DebugLog.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "presentation/localisation/I18NMgr.h"

namespace TesselFramework {
namespace {

// Empty until SetSpriteLookup fills it; shared by all instances.
LocalizationImage::SpriteLookup& Lookup() {
  static LocalizationImage::SpriteLookup lookup;
  return lookup;
}

}  // namespace

void LocalizationImage::SetSpriteLookup(SpriteLookup lookup) {
  Lookup() = std::move(lookup);
}

std::shared_ptr<engine::Sprite> LocalizationImage::GetSpriteByName(const std::string& name) {
  if (Lookup()) return Lookup()(name);
  std::string error;
  std::shared_ptr<engine::Sprite> sprite = engine::AssetSource::current().LoadSprite(name, &error);
  if (!sprite) base::DebugLogWarning("no sprite " + name + ": " + error);
  return sprite;
}

void LocalizationImage::Start() {
  m_Image = GetComponent<engine::Image>();
  // Leaving here keeps m_Listening false, so OnDestroy has nothing to unregister.
  if (!m_Image || !m_Image->sprite()) return;
  const std::string& name = m_Image->sprite()->name();
  const size_t last = name.rfind('_');
  // For "title_en" the last "_" is at 5 and the prefix is the first 6 characters, "title_". It
  // must be taken before UpdateSprite changes the sprite.
  m_SpriteName = last == std::string::npos ? std::string() : name.substr(0, last + 1);
  m_Listening = EnumEventSystem::S().Register(EngineEventID::OnLanguageChange,
                                              OnEvent(this, &LocalizationImage::HandleEvent));
  UpdateSprite();
}

void LocalizationImage::UpdateSprite() {
  if (!m_Image) return;
  const std::string code = I18NMgr::GetLanCode(I18NMgr::S().language());
  if (std::shared_ptr<engine::Sprite> sprite = GetSpriteByName(m_SpriteName + code)) {
    m_Image->set_sprite(std::move(sprite));
  }
}

void LocalizationImage::HandleEvent(int32_t /*id*/, EventArgs& /*args*/) {
  UpdateSprite();
}

void LocalizationImage::OnCloned(const engine::CloneMap& map) {
  // Otherwise a copy could go on changing the image of the object it was cloned from.
  m_Image = map.Remap(m_Image);
}

void LocalizationImage::OnDestroy() {
  if (!m_Listening) return;
  // Names the same object and method as the registration in Start, so the event system keeps no
  // handler for a destroyed object.
  EnumEventSystem::S().UnRegister(EngineEventID::OnLanguageChange,
                                  OnEvent(this, &LocalizationImage::HandleEvent));
}

}  // namespace TesselFramework
