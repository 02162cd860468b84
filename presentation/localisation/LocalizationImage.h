#pragma once
// LocalizationImage: swaps the image on its object to the current language's variant of its
// sprite. The variant of a sprite named "<prefix>_<code>" is "<prefix>_" + the language's code
// ("title_en" shows "title_es" in Spanish and "title_in" in Indonesian); a name without "_" has
// the empty prefix, so the variant is the bare code. A missing variant keeps the sprite shown.
//
//   {"component": "Image", "sprite": "Atlas/ui:title_en"}, {"component": "LocalizationImage"}
//
// It takes its prefix when it starts and listens for OnLanguageChange from then until it is
// destroyed. Sprites are found by name through the sprite lookup (SetSpriteLookup; by default
// the asset source, so a bare name is a picture of the content folder).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "framework/eventing/OnEvent.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace TesselFramework {

class LocalizationImage : public engine::Cloneable<LocalizationImage> {
 public:
  static constexpr std::string_view kComponentName = "LocalizationImage";
  using SpriteLookup = std::function<std::shared_ptr<engine::Sprite>(const std::string& name)>;

  std::string m_SpriteName;  // the prefix, up to and including the last "_"
  engine::Ref<engine::Image> m_Image;

  void UpdateSprite();
  void HandleEvent(int32_t id, EventArgs& args);
  void OnCloned(const engine::CloneMap& map) override;

  // Replaces the sprite lookup (null: the asset source's). The resource manager installs its
  // sprite cache here.
  static void SetSpriteLookup(SpriteLookup lookup);
  static std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool m_Listening = false;
};

}  // namespace TesselFramework
