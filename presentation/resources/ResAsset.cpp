/*
 * Names the kind of a loaded asset by testing its remembered type against the known ones.
 */
#include "presentation/resources/ResAsset.h"

#include "engine/Font.h"
#include "engine/Texture.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UITemplate.h"
#include "presentation/resources/AssetBundle.h"

namespace TesselFramework {

// Is compares exact types, not base classes, so the order of the tests does not matter. An asset
// of a type not listed here is "Object", which tells it apart from an empty one.
std::string ResAsset::kindName() const {
  if (!m_Value) return "";
  if (Is<engine::Texture>()) return "Texture";
  if (Is<engine::Sprite>()) return "Sprite";
  if (Is<engine::SpriteAtlas>()) return "SpriteAtlas";
  if (Is<engine::UITemplate>()) return "UITemplate";
  if (Is<engine::AudioClip>()) return "AudioClip";
  if (Is<engine::Material>()) return "Material";
  if (Is<engine::Font>()) return "Font";
  if (Is<engine::Shader>()) return "Shader";
  if (Is<TextAsset>()) return "TextAsset";
  if (Is<AssetBundle>()) return "AssetBundle";
  return "Object";
}

}  // namespace TesselFramework
