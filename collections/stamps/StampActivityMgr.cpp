// The stamp catalogue: start-up, merge, lookups and the pictures on disk.
#include "collections/stamps/StampActivityMgr.h"

#include "base/Random.h"
#include "collections/stamps/StampCatalogueRules.h"
#include "flow/backend/WordNetRecords.h"
#include "framework/logging/Log.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/JsonHelper.h"
#include "framework/storage/PathHelper.h"
#include "presentation/localisation/BuiltInText.h"
#include "presentation/resources/SpriteLoader.h"

namespace MainGame {

using TesselFramework::IOHelper;
using TesselFramework::Log;

// Copies the matching stamps into the theme's one scratch list and returns a reference to it. The
// next call on the same theme overwrites the result, so take what is needed first, as DrawOfRarity
// does. Empty when the theme has no stamp of that level.
const std::vector<StampConfig>& StampThemeConfig::GetLevelStamps(int32_t level) const {
  m_LevelScratch.clear();
  for (const StampConfig& stamp : stamps) {
    if (stamp.level == level) m_LevelScratch.push_back(stamp);
  }
  return m_LevelScratch;
}

StampActivityMgr::StampActivityMgr() = default;
StampActivityMgr::~StampActivityMgr() = default;

// Ends with a slash: callers append the file name directly.
std::string StampActivityMgr::cacheImgFolderPath() {
  return TesselFramework::PathHelper::persistentDataPath() + "Stamp/";
}
std::string StampActivityMgr::cacheFilePath() {
  return cacheImgFolderPath() + m_CacheFileName;
}
std::string StampActivityMgr::imgConfigFilePath() {
  return cacheImgFolderPath() + m_CacheImgConfigName;
}

std::vector<StampThemeConfig> StampActivityMgr::SoundThemes(
    const std::vector<StampThemeConfig>& themes) {
  std::vector<std::string> why;
  std::vector<StampThemeConfig> kept = StampCatalogueRules::KeepSound(themes, &why);
  for (const std::string& line : why)
    Log::e(std::string(m_LogTag) + "refused " + line);
  return kept;
}

// The catalogue comes first because HandleNetReply compares the reply's md5 with the cached list
// loaded here. The download only starts now; its reply is handled later on the main thread, so the
// game begins with the built-in and cached themes.
void StampActivityMgr::Init() {
  LoadCatalogue();
  // 5. The list download; 6. the period.
  DownLoadConfigByThread();
  CheckStampPeriodTime();
}

void StampActivityMgr::LoadCatalogue() {
  // 1. The built-in themes.
  m_LocalConfigs.clear();
  if (std::optional<std::string> text = TesselFramework::LoadBuiltInText(kBuiltInConfig)) {
    if (auto themes = TesselFramework::JsonHelper::ToObject<std::vector<StampThemeConfig>>(*text))
      m_LocalConfigs = std::move(*themes);
  } else {
    Log::e("no stamp config");
  }
  // 2. The cached list (its code is not checked: only accepted replies were stored).
  const std::string folder = cacheImgFolderPath();
  IOHelper::CheckDir(folder, true);
  if (IOHelper::IsFileExist(cacheFilePath())) {
    std::optional<std::string> text = IOHelper::ReadFile(cacheFilePath());
    if (!text || text->empty()) {
      Log::ErrorLog_Net("no cached file");
    } else if (auto reply = ParseRespond<StampNetConfig>(*text, "/stamp/list/");
               reply && reply->results) {
      m_CachedNetConfig = std::move(*reply->results);
      // The cache file holds the reply as received, refused themes included, so they have to be
      // filtered out again at each start.
      if (m_CachedNetConfig->data) m_CachedNetConfig->data = SoundThemes(*m_CachedNetConfig->data);
      Log::Log_Net(std::string(m_LogTag) + "load cached file");
    }
  }
  // 3. The merge.
  CombineConfig();
  // 4. The pictures on disk.
  if (IOHelper::IsFileExist(imgConfigFilePath())) {
    // Without this file the list stays unset, which TryCacheRes takes as a reason to queue all
    // pictures.
    if (std::optional<std::string> text = IOHelper::ReadFile(imgConfigFilePath()))
      m_CachedImgInfos = TesselFramework::JsonHelper::ToObject<std::vector<NetImgInfo>>(*text);
  }
}

// Rebuilds the whole list, which invalidates the theme and stamp pointers the lookups returned
// earlier. Keep ids, not pointers, across a merge.
void StampActivityMgr::CombineConfig() {
  configs.clear();
  configs.insert(configs.end(), m_LocalConfigs.begin(), m_LocalConfigs.end());
  if (m_CachedNetConfig && m_CachedNetConfig->data) {
    configs.insert(configs.end(), m_CachedNetConfig->data->begin(), m_CachedNetConfig->data->end());
  }
}

const StampThemeConfig* StampActivityMgr::GetStampThemeConfigById(int32_t id) const {
  for (const StampThemeConfig& theme : configs) {
    if (theme.id == id) return &theme;
  }
  return nullptr;
}

// The theme number is the stamp id divided by 1000: 1004 / 1000 = 1, so stamp 1004 is searched in
// theme 1 only. A stamp listed under a theme with another number is not found.
const StampConfig* StampActivityMgr::GetStampConfigById(int32_t id) const {
  const StampThemeConfig* theme = GetStampThemeConfigByStampId(id);
  if (!theme) return nullptr;
  for (const StampConfig& stamp : theme->stamps) {
    if (stamp.id == id) return &stamp;
  }
  return nullptr;
}

// Draws a theme first and then one of its stamps, without regard to rarity. With 4 themes of nine
// stamps each, a stamp has a chance of 1/4 * 1/9 = 1/36. Answers -1 when there is no theme or the
// drawn one has no stamps.
int32_t StampActivityMgr::GetRandomStampId() const {
  if (configs.empty()) return -1;
  base::Random& random = base::Random::Global();
  const StampThemeConfig& theme =
      configs[static_cast<size_t>(random.Range(0, static_cast<int>(configs.size())))];
  if (theme.stamps.empty()) return -1;
  return theme.stamps[static_cast<size_t>(random.Range(0, static_cast<int>(theme.stamps.size())))]
      .id;
}

// The file name is built from the theme's and the stamp's names, without folder or extension; no
// value when the id is unknown.
std::optional<std::string> StampActivityMgr::GetStampHeadImg(int32_t id) const {
  const StampThemeConfig* theme = GetStampThemeConfigByStampId(id);
  const StampConfig* stamp = GetStampConfigById(id);
  if (!theme || !stamp) return std::nullopt;
  return StampCatalogueRules::FormatStampHeadImgName(theme->themeName, stamp->name);
}

std::shared_ptr<engine::Sprite> StampActivityMgr::GetThemeStampSprite(int32_t stampId) const {
  const StampThemeConfig* theme = GetStampThemeConfigByStampId(stampId);
  const StampConfig* stamp = GetStampConfigById(stampId);
  if (!theme || !stamp) return nullptr;
  return TesselFramework::SpriteLoader::S().GetSpriteCacheFirst(
      StampCatalogueRules::FormatStampImgName(theme->themeName, stamp->name), cacheImgFolderPath());
}

std::shared_ptr<engine::Sprite> StampActivityMgr::GetThemeCoverSprite(
    const StampThemeConfig& theme) const {
  return TesselFramework::SpriteLoader::S().GetSpriteCacheFirst(
      StampCatalogueRules::FormatCoverImgName(theme.themeName), cacheImgFolderPath());
}

// Checks that the files exist, not that their md5 matches. Ids below 4 pass without a look at the
// disk. From 4 up a published list must be loaded, and the theme's cover, stamp and avatar
// pictures must all be there; an id the list does not contain has no files to wait for and passes.
bool StampActivityMgr::CheckThemeResOk(int32_t themeId) const {
  if (themeId < 4) return true;
  if (!m_CachedNetConfig || !m_CachedNetConfig->data) return false;
  for (const StampThemeConfig& theme : *m_CachedNetConfig->data) {
    if (theme.id != themeId) continue;
    const std::string folder = cacheImgFolderPath();
    auto onDisk = [&folder](const std::string& name) {
      return IOHelper::IsFileExist(folder + name + ".png");
    };
    if (!onDisk(StampCatalogueRules::FormatCoverImgName(theme.themeName))) return false;
    // Picture i takes its file name from stamp i, so the loop ends with the shorter list: of 10
    // pictures for 9 stamps, the tenth has no name to look for.
    for (size_t i = 0; i < theme.stampImgs.size() && i < theme.stamps.size(); ++i) {
      if (!onDisk(StampCatalogueRules::FormatStampImgName(theme.themeName, theme.stamps[i].name)))
        return false;
    }
    for (size_t i = 0; i < theme.stampHeadImgs.size() && i < theme.stamps.size(); ++i) {
      if (!onDisk(
              StampCatalogueRules::FormatStampHeadImgName(theme.themeName, theme.stamps[i].name)))
        return false;
    }
    return true;
  }
  return true;
}

}  // namespace MainGame
