// The game manager's lookups that many screens share: badge pictures, reward trails, built-in
// textures and the background effects kept for the run.
#include <memory>
#include <string>

#include "config/PropEnum.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITemplate.h"
#include "flow/game/GameMgr.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "framework/logging/Log.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/ResLoader.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/resources/SpriteLoader.h"

namespace MainGame {

using TesselFramework::Log;

// The loader is allocated on first use and then kept, so the lookups below share one loader and
// need no set-up call.
TesselFramework::ResLoader& GameMgr::ResourceLoader() {
  if (!m_ResLoader) m_ResLoader = TesselFramework::ResLoader::Allocate("texture_loader");
  return *m_ResLoader;
}

// The name is built from badge and level by BadgeSpriteName; the sprite loader then finds the
// picture by that name.
std::shared_ptr<engine::Sprite> GameMgr::GetBadgeSprite(PropEnum badge, int32_t level) const {
  return TesselFramework::SpriteLoader::S().GetSpriteByName(BadgeSpriteName(badge, level));
}

// Makes a new instance under the parent on each call. Null comes back when the template is
// missing, the instance fails or it has no TrailReward, so callers have to check.
TrailReward* GameMgr::CreateRewardTrail(const std::string& name, engine::Transform* parent) {
  auto source = ResourceLoader().LoadSync<engine::UITemplate>(name);
  if (!source) return nullptr;
  engine::GameObject* go = engine::Instantiate(*source, parent);
  return go ? go->GetComponent<TrailReward>() : nullptr;
}

// A stored texture is returned without loading. Otherwise it is loaded synchronously, so the
// caller waits for it.
std::shared_ptr<engine::Texture> GameMgr::GetTextureByName(const std::string& name) {
  TesselFramework::ResLoader& loader = ResourceLoader();
  if (const auto cached = m_DixTextures.find(name); cached != m_DixTextures.end())
    return cached->second;
  auto texture = loader.LoadSync<engine::Texture>(name);
  // A failed load is logged and returned as null; callers must be ready for that.
  if (!texture) Log::e("load sprite " + name + " error !");
  return texture;
}

// One instance per name is kept and handed out again. A new one starts inactive, so the caller has
// to place and activate it.
engine::GameObject* GameMgr::GetEffects(const std::string& name) {
  auto stored = _bgEffects.find(name);
  // An entry can outlive its object: the reference is then empty and the effect is built anew.
  if (stored == _bgEffects.end() || !stored->second) {
    engine::GameObject* effect = nullptr;
    if (auto source = ResourceLoader().LoadSync<engine::UITemplate>(name)) {
      effect = engine::Instantiate(*source);
      if (effect) effect->SetActive(false);
    }
    // A missing template is looked up again next time rather than remembered as none.
    if (!effect) return nullptr;
    // insert_or_assign also replaces such an empty entry, which a plain insert would leave in
    // place.
    stored = _bgEffects.insert_or_assign(name, engine::Ref<engine::GameObject>(effect)).first;
  }
  return stored->second.get();
}

// Puts the effect away for reuse instead of destroying it. An unknown name is ignored.
void GameMgr::HideEffects(const std::string& name) {
  const auto stored = _bgEffects.find(name);
  if (stored == _bgEffects.end()) return;
  engine::GameObject* effect = stored->second.get();
  if (!effect) {
    // The object is gone, so its entry is dropped and GetEffects will create a new one.
    _bgEffects.erase(stored);
    return;
  }
  // Moved under the resource manager so that the effect does not depend on the screen that showed
  // it.
  if (auto* resources = TesselFramework::ResMgr::S())
    effect->transform()->SetParent(resources->transform(), false);
  effect->transform()->set_position(hideEffectPosition);
  effect->SetActive(false);
}

// Without a UI manager or an open top bar the result is the zero vector, which callers cannot tell
// from a real position there.
engine::Vector3 GameMgr::GetTopCoinPos() const {
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  const TopBarPanel* bar = ui ? ui->FindPanel<TopBarPanel>() : nullptr;
  return bar ? bar->GetCoinsPosition() : engine::Vector3{};
}

TesselFramework::IArchitecture& GameMgr::GetArchitecture() const {
  return PlayerArchitecture::Interface();
}

}  // namespace MainGame
