#include "presentation/widgets/BadgeMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/ResLoader.h"

namespace TesselFramework {

engine::Routine BadgeMgr::Init() {
  LoadThemeAtlas();
  co_await engine::WaitFrame();
}

void BadgeMgr::LoadThemeAtlas() {
  // A second load (a new engine in the same run) hands the old loader back first.
  if (m_ResLoader) m_ResLoader->Recycle2Cache();
  m_ResLoader = ResLoader::Allocate(kLoaderName);
  _badgeAtlas = m_ResLoader->LoadSync<engine::SpriteAtlas>(kAtlasName);
  m_HasBundle = false;
  if (!_badgeAtlas) m_HasBundle = static_cast<bool>(m_ResLoader->LoadSync(BundleName()));
}

std::string BadgeMgr::BundleName() {
  std::string name = std::string("art/") + kAtlasName;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

std::shared_ptr<engine::Sprite> BadgeMgr::GetSprite(const std::string& spriteName) const {
  if (!m_ResLoader) return nullptr;
  if (_badgeAtlas) return _badgeAtlas->GetSprite(spriteName);
  if (!m_HasBundle || spriteName.empty()) return nullptr;
  std::string name = spriteName;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Only sprites of the badge bundle count: a name of another atlas is no badge.
  const AssetDataTable& table = AssetDataTable::S();
  const AssetData* entry = table.GetAssetData(name);
  if (entry == nullptr || table.GetAssetBundleName(name, entry->assetBundleIndex()) != BundleName())
    return nullptr;
  return m_ResLoader->LoadSync<engine::Sprite>(name);
}

}  // namespace TesselFramework
