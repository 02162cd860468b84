#pragma once
// BgSelectPanel (UIID 4): the older full-screen list of backgrounds, the live theme list in
// BgSelectCells plus the "more to come" cell. Registered; nothing in the game opens it (a
// script can: open-panel BgSelectPanel).
//   open   listens to OnThemeItemClick (48) to move the in-use mark; hides the banner and the
//          in-level screen; an int argument is where it came from (1 the home screen)
//   close  the in-level screen and the banner come back, the theme thumbnails are released,
//          and the home screen opens when it came from there
// The close button and the back key close it. Logs "bg cell config is null" (Error) for an
// index without a theme. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "framework/eventing/OnEvent.h"
#include "playerdata/records/ThemeConfig.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace TesselFramework {
class UGridListView;
}

namespace MainGame {

class BgSelectCell;

struct BgSelectArgs {
  int32_t from = 0;  // 1: opened from the home screen
  static std::optional<BgSelectArgs> FromText(std::string_view text, std::string* error);
};

class BgSelectPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "BgSelectPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::BgSelectPanel;
  using Args = BgSelectArgs;

  static void DescribeView(engine::ViewFields<BgSelectPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<TesselFramework::UGridListView> listView;
  std::vector<Model::ThemeConfig> configs;
  engine::Ref<BgSelectCell> m_CurrentCell;
  int32_t m_From = 0;

  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  void OnCellRender(engine::RectTransform* obj, int32_t index);
  void SetSelectCell(BgSelectCell* cell);

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;
};

}  // namespace MainGame
