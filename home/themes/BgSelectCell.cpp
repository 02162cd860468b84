/*
 * Draws one cell of a background grid and turns a selection into a change of theme. RefreshState
 * copies the theme into m_Config, marks the cell if that theme is current, then picks the locked
 * or unlocked half of the view. Both a tap and a redraw of the current theme end in OnSelected,
 * which updates ThemeMgr and sends OnThemeItemClick with this cell. The list owner uses that event
 * to clear the previous mark, since a cell knows nothing of its neighbours.
 */
#include "home/themes/BgSelectCell.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewBinding.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "home/themes/ThemeMgr.h"
#include "home/themes/ThemePageRules.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/SaveProgressData.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

// A view reference that resolves to null is skipped, so a layout without one of the objects still
// works.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* o = obj.get()) o->SetActive(on);
}

}  // namespace

void BgSelectCell::DescribeView(engine::ViewFields<BgSelectCell>& v) {
  v.Bind<&BgSelectCell::unlockObj>("+unlockObj");
  v.Bind<&BgSelectCell::lockObj>("+lockObj");
  v.Bind<&BgSelectCell::comingObj>("+comingObj");
  v.Bind<&BgSelectCell::bgIcon>("+unlockObj/+bgIcon");
  v.Bind<&BgSelectCell::unlockBgObj>("+unlockObj/+unlockBgObj");
  v.Bind<&BgSelectCell::selectedImg>("+unlockObj/+selectedImg");
  v.Bind<&BgSelectCell::levelText>("+lockObj/+levelText");
  v.Bind<&BgSelectCell::progressObj>("+lockObj/+progressObj");
  v.Bind<&BgSelectCell::progressImg>("+lockObj/+progressObj/+progressImg");
  v.Bind<&BgSelectCell::nameText>("+nameText");
  v.Bind<&BgSelectCell::btn>("+btn").OnClick<&BgSelectCell::OnCellClick>();
}

void BgSelectCell::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// The bound is inclusive: with unlock 20, unlockLevel 20 passes and 19 does not. An empty m_Config
// gives false, which is what lets OnSelected dereference m_Config after this check.
bool BgSelectCell::CheckUnlock() const {
  if (!m_Config) return false;
  return SaveDataMgr::S().GetLevelData().unlockLevel >= m_Config->unlock;
}

// The mark's own active flag is the state; no separate bool has to be kept in step with it.
bool BgSelectCell::selected() const {
  const engine::Image* mark = selectedImg.get();
  return mark && mark->gameObject()->activeSelf();
}

void BgSelectCell::RefreshState(const Model::ThemeConfig* config) {
  if (!config) {
    m_Config.reset();
    TesselFramework::Log::e("set cell config null");
    return;
  }
  m_Config = *config;
  // Undoes SetComing, in case this cell was the last one of the list before.
  SetActive(comingObj, false);
  // Needs m_Config to be set already. If this is the current theme, OnThemeItemClick goes out from
  // here without a tap, and that is how the list owner learns which cell holds the mark.
  SetSelectBgCell();
  const int32_t unlockLevel = SaveDataMgr::S().GetLevelData().unlockLevel;
  const ThemePageRules::BgCellState state =
      ThemePageRules::BgCell(*config, unlockLevel, ThemeMgr::S().GetNeed(*config),
                             SaveDataMgr::S().GetGameData().bgSelectLevelCountShow);
  SetActive(unlockObj, state.unlocked);
  SetActive(lockObj, !state.unlocked);
  auto& i18n = TesselFramework::I18NMgr::S();
  if (!state.unlocked) {
    if (engine::Text* text = levelText.get())
      text->set_text(i18n.GetCurrentLanguageStr("cpl_level", {std::to_string(state.shownLevel)}));
    SetActive(progressObj, state.progress.has_value());
    if (engine::Image* fill = progressImg.get(); fill && state.progress)
      fill->set_fillAmount(*state.progress);
  }
  if (engine::Text* name = nameText.get()) name->set_text(i18n.GetCurrentLanguageStr(config->name));
  // From here on only the picture is left, and a locked cell does not load one.
  if (!state.unlocked) return;
  if (config->id >= 34) {
    // The texture arrives later, so the callback holds a Ref instead of a bare this and looks the
    // cell and its icon up again before use.
    ThemeMgr::S().LoadBgTextureAsync(
        config->background,
        [self = engine::Ref<BgSelectCell>(this)](std::shared_ptr<engine::Texture> texture) {
          BgSelectCell* cell = self.get();
          if (cell && cell->bgIcon) cell->bgIcon->set_texture(std::move(texture));
        },
        nullptr);
  } else if (engine::RawImage* icon = bgIcon.get()) {
    icon->set_texture(ThemeMgr::S().GetBgTexture(config->background));
  }
}

// A light first pass without picture, lock state or theme event. The locked and unlocked halves
// stay as they were until RefreshState runs.
void BgSelectCell::RefreshSkeleton(const Model::ThemeConfig* config) {
  if (!config) {
    m_Config.reset();
    return;
  }
  m_Config = *config;
  if (engine::Text* name = nameText.get())
    name->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr(config->name));
  SetActive(progressObj, false);
  UnSelect();
}

// With no config CheckUnlock is false, so a tap here plays the click sound and changes nothing.
// The mark needs no clearing, as it sits under unlockObj, which is hidden.
void BgSelectCell::SetComing() {
  m_Config.reset();
  SetActive(comingObj, true);
  SetActive(unlockObj, false);
  SetActive(lockObj, false);
  if (engine::Text* name = nameText.get()) name->set_text("");
}

void BgSelectCell::SetSelectBgCell() {
  const auto& current = ThemeMgr::S().CurrentTheme();
  if (m_Config && current && current->IsEqual(*m_Config)) {
    OnSelected(false);
  } else {
    UnSelect();
  }
}

// The sound comes before the unlock check, so a locked cell clicks too.
void BgSelectCell::OnCellClick() {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySoundShoot("btn_click");
  OnSelected(true);
}

// byClick decides only whether analytics hears of it; the theme update and the event happen either
// way.
void BgSelectCell::OnSelected(bool byClick) {
  if (!CheckUnlock()) return;
  if (engine::Image* mark = selectedImg.get()) mark->gameObject()->SetActive(true);
  SetActive(unlockBgObj, false);
  ThemeMgr::S().UpdateTheme(*m_Config);
  TesselFramework::EnumEventSystem::S().Send(
      EventID::OnThemeItemClick, TesselFramework::EventArgs{engine::Ref<BgSelectCell>(this)});
  if (byClick)
    EventReportMgr::S().ReportEvent("click_choose_picture_succeed", "type",
                                    std::string_view(m_Config->background));
}

// unlockBgObj is shown exactly when the mark is not, the reverse of OnSelected. The current theme
// itself is left alone.
void BgSelectCell::UnSelect() {
  if (engine::Image* mark = selectedImg.get()) mark->gameObject()->SetActive(false);
  SetActive(unlockBgObj, true);
}

}  // namespace MainGame
