#pragma once
// ThemeMgr: the look of the game's screens, one background picture and one of seven colour sets.
//
//   co_await ThemeMgr::S().Init();                              // start-up: list, current theme
//   auto tile = ThemeMgr::S().GetThemeSprite("_block_");        // "_block_<colour>"
//   ThemeMgr::S().UpdateTheme(config);                          // saved, OnThemeChange sent
//
// The live list holds the daily-challenge reward themes (the newest first), then the themes of
// "GameConfig/theme_list" in file order. The current theme is saved in the language's level
// record; a saved theme is refreshed from the list theme with the same unlock level (themes are
// matched by unlock, not by id, so renumbered lists keep the player's choice), a reward theme
// (unlock 0) keeps what was saved. Without a saved theme the first one of the live list is worn;
// without any theme the "Wood" record.
//
// Colour sprites come from the colour's atlas ("<member>_Atlas", one of the packed atlases);
// backgrounds are the built-in picture of the name, or "Theme/<name>.jpg" in the data
// folder when the game downloaded one (then named "net_<name>"). A background that exists
// neither way is answered with the default "300001". Every cache only grows, except through the
// two Unload calls. Every change of the current theme sends OnThemeChange (4) without arguments.
//
// Log lines: "theme:color=<member>,bg=<name>" (Game), "theme sprite name is null" (Error),
// "load theme error:<why>" (Error), "show net bg:<path>" (Net). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "engine/Color.h"
#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "playerdata/records/ThemeConfig.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace MainGame {

class ThemePictureDownload;
using Model::ThemeConfig;

// The two colours of a theme's vertical gradient.
struct GradientColors {
  engine::Color32 TopColor;
  engine::Color32 BottomColor;
  GradientColors() = default;
  GradientColors(engine::Color32 topColor, engine::Color32 bottomColor)
      : TopColor(topColor), BottomColor(bottomColor) {}
};

class ThemeMgr : public TesselFramework::TSingleton<ThemeMgr> {
 public:
  enum class ThemeColorEnum : int32_t {
    red = 1,
    blue = 2,
    purple = 3,
    green_a = 4,
    green_b = 5,
    red_b = 6,
    blue_b = 7,
  };

  static constexpr const char* netInfoSavePath = "Theme/";
  static constexpr const char* m_DefaultBgName = "300001";
  static constexpr const char* m_NetInfoVersionFileName = "theme_version.json";
  static constexpr const char* m_ThemeConfigsFileName = "GameConfig/theme_list";
  static constexpr int kThumbWidth = 320;  // thumbnails of downloaded pictures, pixels
  static constexpr int kThumbHeight = 534;

  ThemeMgr();
  ~ThemeMgr() override;

  // Start-up, run to its end by the start-up chain: the list, the current theme, the gradients.
  engine::Routine Init();
  // The same without the frame waits (the tools and tests, and the language change).
  void InitNow();

  const std::vector<ThemeConfig>& ThemeConfigs() const { return m_ThemeConfigs; }
  const std::optional<ThemeConfig>& CurrentTheme() const { return m_CurrentTheme; }
  ThemeColorEnum currentColor() const { return m_CurrentColor; }

  void UpdateTheme(const ThemeConfig& config);
  void SetSpecialLevelTheme(const ThemeConfig& config);
  void ChangeThemeByLan();
  void UnLockNewThemeByDc(const ThemeConfig& config);

  std::shared_ptr<engine::Sprite> GetThemeSprite(const std::string& sprName, bool isTest = false);
  std::shared_ptr<engine::Sprite> GetThemeSprite(const std::string& sprName,
                                                 ThemeColorEnum themeColorEnum);
  std::string GetThemeSpriteName(const std::string& sprName, bool isTest = false);
  GradientColors GetThemeGradientColors() const;

  std::shared_ptr<engine::Sprite> GetCurrentThemeBgSprite();
  std::shared_ptr<engine::Sprite> GetBgSprite(const std::string& bgName);
  std::shared_ptr<engine::Texture> GetBgTexture(const std::string& bgName);
  // A thumbnail of a downloaded picture (kThumbWidth x kThumbHeight), cached under its name.
  // Desktop files are read at once, so the callbacks run inside the call.
  void LoadBgTextureAsync(const std::string& bgName,
                          std::function<void(std::shared_ptr<engine::Texture>)> onSucceed,
                          std::function<void()> onFailed);
  void UnloadBgTexture();
  void UnloadBgSprite();

  const ThemeConfig* GetNextUnlockThemeConfig(int32_t level) const;
  int32_t CalcUnlockThemeCount() const;
  std::string GetCurrentThemeName() const;
  // Levels between the theme and the one unlocked before it (id - 1); 0 when there is none.
  int32_t GetNeed(const ThemeConfig& config) const;

  // A copy of `source` at the new size, nearest-pixel sampled; the source is left alone (the
  // caller drops its handle, which frees it).
  static std::shared_ptr<engine::Texture> ScaleTexture(const engine::Texture& source, int newWidth,
                                                       int newHeight);
  static ThemeConfig GetWoodThemeConfig();

  // Inner steps (public for the tests).
  void LoadThemeConfig();
  void InitTheme();
  void HandleOldData(ThemeConfig& saved) const;
  ThemeConfig GetDefaultThemeConfig() const;
  void InitGradientColors();
  size_t bgSpriteCount() const { return m_BackgroundDic.size(); }
  size_t bgTextureCount() const { return m_BgTextureDic.size(); }

 private:
  ThemeColorEnum UsableColor();
  std::shared_ptr<engine::Sprite> SpriteOfColour(const std::string& key, ThemeColorEnum colour);
  void LoadThemeColor(ThemeColorEnum color);
  void LoadThemeAtlas(ThemeColorEnum color);
  void LoadBg(const std::string& bgName);
  // Drops the backgrounds (sprites and textures) that nothing shows any more, except the current
  // theme's, before another one loads: each is a screen's worth of pixels, and a player who
  // passed a theme rarely sees it again (picking it again reads it again).
  void DropUnshownBackgrounds();
  void LoadBgTexture(const std::string& bgName);
  void MakeCurrent(const ThemeConfig& config);
  static std::string NetFilePath(const std::string& bgName);

  template <class V>
  using NamedList = std::vector<std::pair<std::string, V>>;  // in insertion order

  NamedList<std::shared_ptr<engine::Sprite>> m_BackgroundDic;
  std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> m_ThemeSpriteDic;
  NamedList<std::shared_ptr<engine::Texture>> m_BgTextureDic;
  // The colours whose atlas was asked for, with the atlas's name.
  std::vector<std::pair<ThemeColorEnum, std::string>> m_ThemeAtlasDic;
  std::vector<ThemeConfig> m_ThemeConfigs;
  std::vector<ThemeConfig> m_OriginThemeConfigs;
  ThemeColorEnum m_CurrentColor = ThemeColorEnum::red;
  std::optional<ThemeConfig> m_CurrentTheme;
  std::vector<GradientColors> m_GradientColors;             // index = colour number - 1
  std::shared_ptr<ThemePictureDownload> m_PictureDownload;  // the run's one picture download
};

constexpr auto EnumNames(ThemeMgr::ThemeColorEnum) {
  using enum ThemeMgr::ThemeColorEnum;
  return base::EnumTable<ThemeMgr::ThemeColorEnum>({{red, "red"},
                                                    {blue, "blue"},
                                                    {purple, "purple"},
                                                    {green_a, "green_a"},
                                                    {green_b, "green_b"},
                                                    {red_b, "red_b"},
                                                    {blue_b, "blue_b"}});
}

}  // namespace MainGame
