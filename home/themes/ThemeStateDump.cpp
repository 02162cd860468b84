/*
 * Collects the current theme, the worn skin and effect, the sticker count, the owned skins and the
 * theme page's state into one JSON object, reading the managers without changing them.
 */
#include "home/themes/ThemeStateDump.h"

#include "home/themes/GameThemePanel.h"
#include "home/themes/ThemeMgr.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

namespace {

const char* TabName(GameThemePanel::Tab tab) {
  switch (tab) {
    case GameThemePanel::Tab::Backgrounds:
      return "Backgrounds";
    case GameThemePanel::Tab::BlockSkins:
      return "BlockSkins";
    case GameThemePanel::Tab::ActivitySkins:
      return "ActivitySkins";
    case GameThemePanel::Tab::Effects:
      return "Effects";
  }
  return "";
}

}  // namespace

nlohmann::json ThemeStateJson() {
  const GameData& data = SaveDataMgr::S().GetGameData();
  const auto& theme = ThemeMgr::S().CurrentTheme();
  // These are the values of a closed page; they also stand when there is no panel manager yet.
  nlohmann::json page = {{"open", false}, {"tab", ""}};
  auto* ui = TesselFramework::UIMgr::S();
  if (GameThemePanel* panel = ui ? ui->FindPanel<GameThemePanel>() : nullptr) {
    page["open"] = true;
    // An open page without a chosen tab keeps the empty name.
    if (auto tab = panel->currentTab()) page["tab"] = TabName(*tab);
  }
  // The theme is tested before each use, so a dump taken before one is set still succeeds.
  return {{"themeId", theme ? theme->id : -1},
          {"background", theme ? theme->background : std::string()},
          {"blockSkinId", data.blockSkinId},
          {"effectId", data.curBlockEffectId},
          {"stickers", PropMgr::S().GetPropCount(PropEnum::Sticker)},
          {"ownedSkins", data.gotBlockSkins},
          {"page", page}};
}

}  // namespace MainGame
