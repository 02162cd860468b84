#include "flow/screens/LevelPassHost.h"

#include "flow/shared/FlowHost.h"
#include "framework/net/AndroidNativeHelper.h"
#include "playerdata/PropMgr.h"
#include "presentation/panels/UIDataTable.h"

namespace MainGame {
namespace {

std::shared_ptr<LevelPassHost>& Installed() {
  static std::shared_ptr<LevelPassHost> host;
  return host;
}

}  // namespace

LevelPassHost& LevelPassHost::Current() {
  static LevelPassHost standIn;
  return Installed() ? *Installed() : standIn;
}

void LevelPassHost::Install(std::shared_ptr<LevelPassHost> host) {
  Installed() = std::move(host);
}

std::unique_ptr<Model::ThemeConfig> LevelPassHost::GetNextUnlockThemeConfig(int32_t level) const {
  for (const Model::ThemeConfig& theme : Themes()) {
    if (theme.unlock > level) return std::make_unique<Model::ThemeConfig>(theme);
  }
  return nullptr;
}

int32_t LevelPassHost::GetNeed(const Model::ThemeConfig& theme) const {
  int32_t previous = 0;
  for (const Model::ThemeConfig& t : Themes()) {
    if (t.id == theme.id) break;
    if (t.unlock > 0) previous = t.unlock;
  }
  return theme.unlock - previous;
}

std::string LevelPassHost::ThemeBackgroundSprite(const Model::ThemeConfig& theme) const {
  return "Art/backgrounds/" + theme.background;
}

bool LevelPassHost::OpenRewardDialog(const std::vector<PropItem>& rewards) {
  if (TesselFramework::UIDataTable::FindByName("RewardCommonDialogPanel")) {
    FlowHost::Current().OpenRewardCommonDialog(rewards, 0, false);
    return true;
  }
  for (const PropItem& item : rewards)
    PropMgr::S().AddProp(item, true);
  return false;
}

void LevelPassHost::ShowToast(const std::string& text) {
  TesselFramework::AndroidNativeHelper::S().ShowToast(text);
}

}  // namespace MainGame
