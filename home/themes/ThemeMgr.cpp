/*
 * Keeps the list of themes, the one being worn and the caches of its pictures. Start-up reads the
 * built-in list, puts the saved rewards before it, then restores and announces the worn theme.
 * Later changes go through MakeCurrent before OnThemeChange is sent, so listeners that ask back
 * get the new theme. GetBgSprite and GetBgTexture try their cache, then a downloaded file, then
 * the built-in picture. The caches are vectors in insertion order, and the background fallbacks
 * rely on that order.
 */
#include "home/themes/ThemeMgr.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Texture.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "framework/storage/PathHelper.h"
#include "home/themes/ThemePictureDownload.h"
#include "platform/HeapTrim.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "playerdata/records/SaveProgressData.h"
#include "presentation/localisation/BuiltInText.h"
#include "presentation/resources/AssetDecoder.h"
#include "presentation/resources/SpriteLoader.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

// Linear search by the pair's first member. The iterator may go stale once the list gains or loses
// an entry, so callers search again after a load.
template <class List, class Key>
auto FindEntry(List& list, const Key& key) {
  return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == key; });
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A downloaded picture: raw 1080 x 1920 RGB24 pixels when the size says so, else an encoded
// picture (checked and decoded like every picture from outside).
std::shared_ptr<engine::Texture> TextureOfFile(const std::vector<uint8_t>& bytes) {
  constexpr int kW = 1080, kH = 1920;
  // Only the length marks raw pixels: 1080 * 1920 * 3 = 6220800 bytes. The loop widens each pixel
  // from 3 to 4 bytes, with alpha 255 to make it opaque.
  if (bytes.size() == static_cast<size_t>(kW) * kH * 3) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kW) * kH * 4);
    for (size_t i = 0, o = 0; i < bytes.size(); i += 3, o += 4) {
      rgba[o] = bytes[i];
      rgba[o + 1] = bytes[i + 1];
      rgba[o + 2] = bytes[i + 2];
      rgba[o + 3] = 255;
    }
    return engine::Texture::FromPixels(kW, kH, rgba.data());
  }
  std::string error;
  auto texture = TesselFramework::AssetDecoder::DecodePicture(bytes, &error);
  if (!texture) Log::e("theme picture: " + error);
  return texture;
}

// A built-in picture or sprite by its bare name, through the asset source (the asset table in
// the game), without the sprite loader's error line: a missing name is answered by the caller.
std::shared_ptr<engine::Sprite> BuiltInPicture(const std::string& name) {
  std::string error;
  return engine::AssetSource::current().LoadSprite(name, &error);
}

}  // namespace

// The table is filled this early because GetThemeGradientColors indexes it unchecked, even when no
// theme has been set yet.
ThemeMgr::ThemeMgr() {
  InitGradientColors();
}
ThemeMgr::~ThemeMgr() = default;

ThemeConfig ThemeMgr::GetWoodThemeConfig() {
  ThemeConfig wood;
  wood.id = 1;
  wood.unlock = 0;
  wood.name = "Wood";
  wood.background = "000001";
  wood.wordListColor = 0;
  wood.color = static_cast<int32_t>(ThemeColorEnum::red);
  wood.isVideo = false;
  return wood;
}

// Expects an empty live list, because LoadThemeConfig appends to it; InitNow clears the list first
// and can therefore be repeated.
engine::Routine ThemeMgr::Init() {
  co_await engine::WaitFrame{};
  LoadThemeConfig();
  co_await engine::WaitFrame{};
  InitTheme();
  InitGradientColors();
  // The picture download from the back-end goes on by itself on the framework's behaviour.
  if (TesselFramework::HalvarBehaviour* host = TesselFramework::HalvarBehaviour::S()) {
    // Held in a member so that the download object outlives this routine, which does not wait for
    // it.
    m_PictureDownload = ThemePictureDownload::Make();
    host->StartCoroutine(m_PictureDownload->DownLoadThemeInfo());
  }
}

void ThemeMgr::InitNow() {
  m_ThemeConfigs.clear();
  LoadThemeConfig();
  InitTheme();
}

// Replaces the origin list but only appends to the live one. If the text is missing or holds no
// themes, the origin list stays empty and the live list is left as it was; InitTheme can still run
// after that.
void ThemeMgr::LoadThemeConfig() {
  m_OriginThemeConfigs.clear();
  std::optional<std::string> text = TesselFramework::LoadBuiltInText(m_ThemeConfigsFileName);
  if (!text) {
    Log::e(std::string("theme list missing: ") + m_ThemeConfigsFileName);
    return;
  }
  std::string error;
  auto list = base::FromJson<std::vector<ThemeConfig>>(*text, &error);
  if (!list || list->empty()) {
    Log::e(std::string("theme list ") + m_ThemeConfigsFileName + ": " +
           (!error.empty() ? error
            : list         ? "no themes"
                           : "not a list of themes"));
    return;
  }
  m_OriginThemeConfigs = std::move(*list);
  m_ThemeConfigs.insert(m_ThemeConfigs.end(), m_OriginThemeConfigs.begin(),
                        m_OriginThemeConfigs.end());
}

// Expects a live list without rewards, since it inserts them all. Each goes to the front, so the
// last one recorded ends up first: rewards A, B and list theme L give B, A, L.
void ThemeMgr::InitTheme() {
  auto& dc = SaveDataMgr::S().GetDcData();
  for (const ThemeConfig& reward : dc.getThemes) {
    if (reward.background.empty()) continue;  // an empty entry of an old record
    m_ThemeConfigs.insert(m_ThemeConfigs.begin(), reward);
  }
  SaveProgressData& level = SaveDataMgr::S().GetLevelData();
  if (level.currentTheme) {
    // HandleOldData changes this copy; SetCurrentTheme below writes it back, so the refreshed
    // values reach the level record too.
    ThemeConfig saved = *level.currentTheme;
    HandleOldData(saved);
    m_CurrentTheme = saved;
  } else {
    m_CurrentTheme = GetDefaultThemeConfig();
  }
  m_CurrentColor = static_cast<ThemeColorEnum>(m_CurrentTheme->color);
  Log::i("theme:color=" + base::EnumText(m_CurrentColor) + ",bg=" + m_CurrentTheme->background,
         Log::Game);
  LoadThemeColor(m_CurrentColor);
  // When the caches are still empty, loading the default now makes it their front entry, which
  // GetBgSprite and GetBgTexture fall back to.
  LoadBg(m_DefaultBgName);
  LoadBgTexture(m_DefaultBgName);
  level.SetCurrentTheme(*m_CurrentTheme);
  TesselFramework::EnumEventSystem::S().Send(EventID::OnThemeChange);
}

// Takes name, background, colour and video flag from the first live theme with the same unlock
// level; the saved id and wordListColor stay. A saved unlock of 20 is refreshed from the theme
// with unlock 20, and without such a theme nothing changes.
void ThemeMgr::HandleOldData(ThemeConfig& saved) const {
  if (saved.unlock <= 0) return;
  for (const ThemeConfig& theme : m_ThemeConfigs) {
    if (theme.unlock != saved.unlock) continue;
    saved.name = theme.name;
    saved.background = theme.background;
    saved.color = theme.color;
    saved.isVideo = theme.isVideo;
    return;
  }
}

ThemeConfig ThemeMgr::GetDefaultThemeConfig() const {
  if (m_ThemeConfigs.empty() || m_ThemeConfigs.front().background.empty())
    return GetWoodThemeConfig();
  return m_ThemeConfigs.front();
}

void ThemeMgr::MakeCurrent(const ThemeConfig& config) {
  m_CurrentTheme = config;
  m_CurrentColor = static_cast<ThemeColorEnum>(config.color);
  LoadThemeColor(m_CurrentColor);
}

void ThemeMgr::UpdateTheme(const ThemeConfig& config) {
  if (m_CurrentTheme && m_CurrentTheme->IsEqual(config)) return;
  MakeCurrent(config);
  SaveDataMgr::S().GetLevelData().SetCurrentTheme(config);
  TesselFramework::EnumEventSystem::S().Send(EventID::OnThemeChange);
}

// Unlike UpdateTheme this does not write the level record, so the player's saved choice survives
// and the next InitTheme brings it back.
void ThemeMgr::SetSpecialLevelTheme(const ThemeConfig& config) {
  if (m_CurrentTheme && m_CurrentTheme->IsEqual(config)) return;
  MakeCurrent(config);
  TesselFramework::EnumEventSystem::S().Send(EventID::OnThemeChange);
}

void ThemeMgr::ChangeThemeByLan() {
  // Goes back to the file's themes alone, because the live list already holds the rewards that
  // InitTheme is about to insert.
  m_ThemeConfigs = m_OriginThemeConfigs;
  InitTheme();
}

void ThemeMgr::UnLockNewThemeByDc(const ThemeConfig& config) {
  if (config.background.empty()) return;
  SaveDataMgr::S().GetDcData().AddDcRewardTheme(config);
  m_ThemeConfigs.insert(m_ThemeConfigs.begin(), config);
}

// --- Colour sprites -----------------------------------------------------------------------------

ThemeMgr::ThemeColorEnum ThemeMgr::UsableColor() {
  // The correction to red is stored, so later calls see it too. Numbers above 7 pass through
  // unchanged.
  if (static_cast<int32_t>(m_CurrentColor) <= 0) m_CurrentColor = ThemeColorEnum::red;
  return m_CurrentColor;
}

std::shared_ptr<engine::Sprite> ThemeMgr::GetThemeSprite(const std::string& sprName, bool) {
  if (sprName.empty()) {
    Log::e("theme sprite name is null");
    return nullptr;
  }
  ThemeColorEnum colour = UsableColor();
  return SpriteOfColour(sprName + std::to_string(static_cast<int32_t>(colour)), colour);
}

std::shared_ptr<engine::Sprite> ThemeMgr::GetThemeSprite(const std::string& sprName,
                                                         ThemeColorEnum themeColorEnum) {
  // Replaces what follows the last underscore: "_block_1" with green_a becomes "_block_4". Without
  // an underscore the key is just "4".
  size_t cut = sprName.rfind('_');
  std::string base = cut == std::string::npos ? "" : sprName.substr(0, cut + 1);
  return SpriteOfColour(base + std::to_string(static_cast<int32_t>(themeColorEnum)),
                        themeColorEnum);
}

// The key includes the colour number, so each colour has its own entry. A failed load is not
// cached and is tried again next time.
std::shared_ptr<engine::Sprite> ThemeMgr::SpriteOfColour(const std::string& key,
                                                         ThemeColorEnum colour) {
  if (auto it = FindEntry(m_ThemeSpriteDic, key); it != m_ThemeSpriteDic.end()) return it->second;
  LoadThemeAtlas(colour);
  // The asset source finds the sprite in its colour's atlas ("<member>_Atlas"), which loads
  // with the first sprite asked for and stays while the cache holds one of them.
  std::shared_ptr<engine::Sprite> sprite = BuiltInPicture(key);
  if (sprite) m_ThemeSpriteDic.emplace_back(key, sprite);
  return sprite;
}

std::string ThemeMgr::GetThemeSpriteName(const std::string& sprName, bool) {
  return sprName + std::to_string(static_cast<int32_t>(UsableColor()));
}

// Only notes the atlas name, such as "blue_Atlas", once per colour; no picture is loaded here.
void ThemeMgr::LoadThemeAtlas(ThemeColorEnum color) {
  if (FindEntry(m_ThemeAtlasDic, color) != m_ThemeAtlasDic.end()) return;
  m_ThemeAtlasDic.emplace_back(color, base::EnumText(color) + "_Atlas");
}

// A standard exception ends as a log line, so the theme change under way still completes.
void ThemeMgr::LoadThemeColor(ThemeColorEnum color) {
  try {
    LoadThemeAtlas(color);
  } catch (const std::exception& e) {
    Log::e(std::string("load theme error:") + e.what());
  }
}

// The order must follow the colour numbers. Assigning the whole table keeps it at seven entries
// when this runs again.
void ThemeMgr::InitGradientColors() {
  auto c = [](uint8_t r, uint8_t g, uint8_t b) { return engine::Color32{r, g, b, 255}; };
  m_GradientColors = {
      {c(255, 177, 63), c(243, 108, 28)},  {c(20, 212, 254), c(14, 163, 242)},
      {c(219, 118, 255), c(186, 80, 248)}, {c(19, 207, 159), c(9, 175, 133)},
      {c(51, 159, 52), c(35, 135, 32)},    {c(219, 64, 64), c(194, 45, 45)},
      {c(89, 127, 227), c(52, 95, 223)},
  };
}

GradientColors ThemeMgr::GetThemeGradientColors() const {
  if (!m_CurrentTheme) return m_GradientColors[0];
  int32_t colour = m_CurrentTheme->color;
  // Colour 4 gives index 3, the pair starting at (19, 207, 159); the range check keeps the index
  // within the seven entries.
  if (colour >= 2 && colour <= 7) return m_GradientColors[static_cast<size_t>(colour - 1)];
  return m_GradientColors[0];
}

// --- Backgrounds --------------------------------------------------------------------------------

std::string ThemeMgr::NetFilePath(const std::string& bgName) {
  // The parts are joined as they are, so the data path must bring its own trailing separator.
  return TesselFramework::PathHelper::persistentDataPath() + netInfoSavePath + bgName + ".jpg";
}

void ThemeMgr::DropUnshownBackgrounds() {
  const std::string current = m_CurrentTheme ? m_CurrentTheme->background : "";
  // A background's pixels are held by its sprite, by the texture cache, or by both (the built-in
  // picture's texture is its sprite's); they are unshown when nothing else holds them.
  auto unshown = [&](const std::string& name) {
    if (name == current) return false;
    auto sprite = FindEntry(m_BackgroundDic, name);
    auto texture = FindEntry(m_BgTextureDic, name);
    const bool hasSprite = sprite != m_BackgroundDic.end() && sprite->second;
    if (hasSprite && sprite->second.use_count() > 1) return false;
    // A copy: its own count is left out below.
    const std::shared_ptr<engine::Texture> pixels =
        hasSprite ? sprite->second->texture()
                  : (texture != m_BgTextureDic.end() ? texture->second : nullptr);
    if (!pixels) return true;
    // Counts the references the manager itself accounts for. A texture shared by sprite and cache
    // has a use_count of 3 including the local copy; 3 - 1 = 2 does not exceed ours, 2, so it may
    // go. One outside holder makes that 4 - 1 = 3, and it stays.
    long ours = hasSprite ? 1 : 0;
    if (texture != m_BgTextureDic.end() && texture->second == pixels) ++ours;
    // A texture-cache entry of its own (a thumbnail) must be unheld too.
    if (texture != m_BgTextureDic.end() && texture->second && texture->second != pixels &&
        texture->second.use_count() > 1)
      return false;
    return pixels.use_count() - 1 <= ours;
  };
  std::vector<std::string> names;
  for (const auto& [name, sprite] : m_BackgroundDic)
    if (unshown(name)) names.push_back(name);
  // Names with a sprite were judged above; this pass adds those that have only a texture.
  for (const auto& [name, texture] : m_BgTextureDic)
    if (FindEntry(m_BackgroundDic, name) == m_BackgroundDic.end() && unshown(name))
      names.push_back(name);
  if (names.empty()) return;
  auto dropped = [&](const auto& entry) {
    return std::find(names.begin(), names.end(), entry.first) != names.end();
  };
  std::erase_if(m_BackgroundDic, dropped);
  std::erase_if(m_BgTextureDic, dropped);
  // The allocator keeps freed blocks of that size for itself; the system gets the pages back.
  platform::ReleaseFreeHeapPages();
}

// Leaves the cache without the name when neither source has the picture, so callers must search
// again. A downloaded file comes first, and one that cannot be read or decoded falls through to
// the built-in picture.
void ThemeMgr::LoadBg(const std::string& bgName) {
  if (FindEntry(m_BackgroundDic, bgName) != m_BackgroundDic.end()) return;
  // Frees old pictures before the new one is decoded, which keeps the peak memory use lower.
  DropUnshownBackgrounds();
  std::string path = NetFilePath(bgName);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    if (auto bytes = ReadFile(path)) {
      if (auto texture = TextureOfFile(*bytes)) {
        auto sprite = TesselFramework::SpriteLoader::GetSpriteByTexture2D(texture);
        if (sprite) {
          sprite->set_name("net_" + bgName);
          m_BackgroundDic.emplace_back(bgName, sprite);
          Log::i("show net bg:" + path, Log::Net);
          return;
        }
      }
    }
  }
  if (auto sprite = BuiltInPicture(bgName)) m_BackgroundDic.emplace_back(bgName, sprite);
}

void ThemeMgr::LoadBgTexture(const std::string& bgName) {
  if (FindEntry(m_BgTextureDic, bgName) != m_BgTextureDic.end()) return;
  DropUnshownBackgrounds();
  std::string path = NetFilePath(bgName);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    if (auto bytes = ReadFile(path)) {
      if (auto texture = TextureOfFile(*bytes)) {
        m_BgTextureDic.emplace_back(bgName, texture);
        Log::i("show net bg:" + path, Log::Net);
        return;
      }
    }
  }
  // The built-in picture's texture (its sprite covers the whole picture).
  if (auto sprite = BuiltInPicture(bgName)) {
    if (sprite->texture()) m_BgTextureDic.emplace_back(bgName, sprite->texture());
  }
}

std::shared_ptr<engine::Sprite> ThemeMgr::GetBgSprite(const std::string& bgName) {
  if (bgName.empty()) return nullptr;
  if (auto it = FindEntry(m_BackgroundDic, bgName); it != m_BackgroundDic.end()) return it->second;
  LoadBg(bgName);
  if (auto it = FindEntry(m_BackgroundDic, bgName); it != m_BackgroundDic.end()) return it->second;
  // The oldest sprite still cached stands in for a name that could not be loaded; an empty cache
  // gives null.
  return m_BackgroundDic.empty() ? nullptr : m_BackgroundDic.front().second;
}

std::shared_ptr<engine::Texture> ThemeMgr::GetBgTexture(const std::string& bgName) {
  if (bgName.empty()) return nullptr;
  if (auto it = FindEntry(m_BgTextureDic, bgName); it != m_BgTextureDic.end()) return it->second;
  LoadBgTexture(bgName);
  if (auto it = FindEntry(m_BgTextureDic, bgName); it != m_BgTextureDic.end()) return it->second;
  return m_BgTextureDic.empty() ? nullptr : m_BgTextureDic.front().second;
}

std::shared_ptr<engine::Sprite> ThemeMgr::GetCurrentThemeBgSprite() {
  return m_CurrentTheme ? GetBgSprite(m_CurrentTheme->background) : nullptr;
}

// Uses a cached texture as it is, whatever its size, and otherwise only the downloaded file: there
// is no built-in fallback, so a missing or undecodable file ends in onFailed. Either callback may
// be empty.
void ThemeMgr::LoadBgTextureAsync(const std::string& bgName,
                                  std::function<void(std::shared_ptr<engine::Texture>)> onSucceed,
                                  std::function<void()> onFailed) {
  if (bgName.empty()) {
    if (onFailed) onFailed();
    return;
  }
  if (auto it = FindEntry(m_BgTextureDic, bgName); it != m_BgTextureDic.end()) {
    if (onSucceed) onSucceed(it->second);
    return;
  }
  std::optional<std::vector<uint8_t>> bytes = ReadFile(NetFilePath(bgName));
  std::shared_ptr<engine::Texture> full = bytes ? TextureOfFile(*bytes) : nullptr;
  if (!full) {
    if (onFailed) onFailed();
    return;
  }
  std::shared_ptr<engine::Texture> thumb = ScaleTexture(*full, kThumbWidth, kThumbHeight);
  full.reset();  // never keep full-size pictures for a list of thumbnails
  if (FindEntry(m_BgTextureDic, bgName) == m_BgTextureDic.end())
    m_BgTextureDic.emplace_back(bgName, thumb);
  if (onSucceed) onSucceed(thumb);
}

std::shared_ptr<engine::Texture> ThemeMgr::ScaleTexture(const engine::Texture& source, int newWidth,
                                                        int newHeight) {
  if (newWidth <= 0 || newHeight <= 0) return nullptr;
  const SDL_Surface* src = source.surface();
  std::vector<uint8_t> out(static_cast<size_t>(newWidth) * newHeight * 4);
  const int sw = source.width(), sh = source.height();
  for (int y = 0; y < newHeight; ++y) {
    // Rounds down to a source row: scaling 1920 rows to 534, y = 533 reads row 533 * 1920 / 534 =
    // 1916. The 64-bit product avoids overflow.
    const int sy = std::min(sh - 1, static_cast<int>((static_cast<int64_t>(y) * sh) / newHeight));
    const auto* row =
        static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(sy) * src->pitch;
    for (int x = 0; x < newWidth; ++x) {
      const int sx = std::min(sw - 1, static_cast<int>((static_cast<int64_t>(x) * sw) / newWidth));
      std::copy_n(row + static_cast<size_t>(sx) * 4, 4,
                  out.data() + (static_cast<size_t>(y) * newWidth + x) * 4);
    }
  }
  return engine::Texture::FromPixels(newWidth, newHeight, out.data());
}

// Keeps the front entry, the oldest, which is also what GetBgTexture falls back to.
void ThemeMgr::UnloadBgTexture() {
  while (m_BgTextureDic.size() >= 2)
    m_BgTextureDic.pop_back();
}

void ThemeMgr::UnloadBgSprite() {
  const std::string current = m_CurrentTheme ? m_CurrentTheme->background : "";
  // Walks from the front, and from the back once the current background was met, keeping it.
  bool metCurrent = false;
  // With A, current, B, C cached, A goes from the front, then C and B from the back, and the
  // current one remains. If the current background is not cached, the newest entry is left.
  while (m_BackgroundDic.size() >= 2) {
    auto it = metCurrent ? std::prev(m_BackgroundDic.end()) : m_BackgroundDic.begin();
    if (it->first == current) {
      if (metCurrent) break;
      metCurrent = true;
      continue;
    }
    m_BackgroundDic.erase(it);
  }
}

// --- Unlock queries ------------------------------------------------------------------------------

const ThemeConfig* ThemeMgr::GetNextUnlockThemeConfig(int32_t level) const {
  // Takes the first match in list order, so it is the nearest unlock only while the list ascends.
  // For level 10 and unlocks 0, 10, 20 it is the theme at 20. The pointer refers into the live
  // list and must not be kept across changes to it.
  for (const ThemeConfig& theme : m_ThemeConfigs)
    if (theme.unlock > level) return &theme;
  return nullptr;
}

// The comparison is strict: with unlockLevel 10, a theme at 9 counts and one at 10 does not.
int32_t ThemeMgr::CalcUnlockThemeCount() const {
  const int32_t unlockLevel = SaveDataMgr::S().GetLevelData().unlockLevel;
  return static_cast<int32_t>(std::count_if(m_ThemeConfigs.begin(), m_ThemeConfigs.end(),
                                            [&](const auto& t) { return t.unlock < unlockLevel; }));
}

std::string ThemeMgr::GetCurrentThemeName() const {
  return m_CurrentTheme ? m_CurrentTheme->name : "";
}

// If id 2 unlocks at 10 and id 3 at 25, id 3 needs 25 - 10 = 15.
int32_t ThemeMgr::GetNeed(const ThemeConfig& config) const {
  for (const ThemeConfig& theme : m_ThemeConfigs)
    if (theme.id == config.id - 1) return config.unlock - theme.unlock;
  return 0;
}

}  // namespace MainGame
