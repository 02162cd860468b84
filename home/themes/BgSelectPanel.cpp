/*
 * Fills a full-screen grid with the theme list and keeps the in-use mark on a single cell. Opening
 * takes a copy of the configs and hands the grid a render callback; cells then report a selection
 * through OnThemeItemClick, and SetSelectCell moves the mark. Closing brings back the level screen
 * and banner that opening hid.
 */
#include "home/themes/BgSelectPanel.h"

#include <any>
#include <charconv>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ViewBinding.h"
#include "flow/game/GameMgr.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "home/HomePanel.h"
#include "home/themes/BgSelectCell.h"
#include "home/themes/ThemeMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/UGridListView.h"
#include "puzzle/screen/MainGamePanel.h"

namespace MainGame {

// The whole text must be one number: "1" gives from = 1, while "1a", an empty text, "+1" or a
// value beyond 32 bits gives nullopt. The error text is written only if the caller passed a place
// for it.
std::optional<BgSelectArgs> BgSelectArgs::FromText(std::string_view text, std::string* error) {
  int32_t from = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), from);
  if (fault != std::errc() || end != text.data() + text.size()) {
    if (error)
      *error = "takes where it was opened from, a whole number, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return BgSelectArgs{.from = from};
}

void BgSelectPanel::DescribeView(engine::ViewFields<BgSelectPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&BgSelectPanel::closeBtn>("+closeBtn").OnClick<&BgSelectPanel::CloseSelfPanel>();
  v.Bind<&BgSelectPanel::listView>("+listView");
}

void BgSelectPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void BgSelectPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  // Registered before the list gets its count, because a cell showing the current theme sends this
  // event while it renders.
  RegisterEvent(EventID::OnThemeItemClick,
                TesselFramework::OnEvent(this, &BgSelectPanel::HandleEvent));
  GameMgr::S().HideBanner();
  TesselFramework::UIMgr::S()->HidePanel<MainGamePanel>();
  if (const BgSelectArgs* open = args.Find<BgSelectArgs>()) m_From = open->from;
  configs = ThemeMgr::S().ThemeConfigs();
  if (TesselFramework::UGridListView* list = listView.get()) {
    list->SetCellRenderAction(
        [this](engine::RectTransform* obj, int32_t index) { OnCellRender(obj, index); });
    // One more than the themes: with 5 configs the count is 6 and index 5 is the "more to come"
    // cell.
    list->SetDataCount(static_cast<int32_t>(configs.size()) + 1);
  }
}

void BgSelectPanel::OnCellRender(engine::RectTransform* obj, int32_t index) {
  BgSelectCell* cell = obj ? obj->GetComponent<BgSelectCell>() : nullptr;
  if (!cell) return;
  if (index == static_cast<int32_t>(configs.size())) {
    cell->SetComing();
  } else if (index >= 0 && index < static_cast<int32_t>(configs.size())) {
    // The cell copies the config, so it does not depend on this pointer after the call.
    cell->RefreshState(&configs[index]);
  } else {
    TesselFramework::Log::e("bg cell config is null");
  }
}

void BgSelectPanel::HandleEvent(int32_t id, TesselFramework::EventArgs& args) {
  if (static_cast<EventID>(id) != EventID::OnThemeItemClick) return;
  BgSelectCell* cell = nullptr;
  // The pointer form of any_cast yields null for another type instead of throwing. An event
  // without a cell therefore reaches SetSelectCell as null and clears the mark.
  if (!args.empty())
    if (const auto* ref = std::any_cast<engine::Ref<BgSelectCell>>(&args[0])) cell = ref->get();
  SetSelectCell(cell);
}

// The same cell may arrive again when it is redrawn; the comparison keeps it from losing its own
// mark.
void BgSelectPanel::SetSelectCell(BgSelectCell* cell) {
  BgSelectCell* current = m_CurrentCell.get();
  if (current && current != cell) current->UnSelect();
  m_CurrentCell = cell;
}

void BgSelectPanel::OnClose() {
  AbstractPanel::OnClose();
  auto* ui = TesselFramework::UIMgr::S();
  ui->ShowPanel<MainGamePanel>();
  GameMgr::S().ShowBanner();
  ThemeMgr::S().UnloadBgTexture();
  if (m_From == 1) ui->OpenPanel<HomePanel>();
}

}  // namespace MainGame
