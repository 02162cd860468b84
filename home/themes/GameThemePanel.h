#pragma once
// GameThemePanel: the full-screen theme page where the player dresses the game, with up to four
// tabs: backgrounds (BgSelectCell), tile skins bought with stickers (BlockSkinItem), tile skins
// won in features (ActivitySkinItem) and word-find effects (EffectGroupItem). Opened by its
// class (no UIID): from the home screen's theme button with 1 (closing the page opens the home
// screen again), from the special-topic list with 2, from a daily task without an argument.
//
// Opening: listens to 48, 47, 57 and 90 while open; hides the in-level screen; the safe area
// leaves (0, 160) at the bottom for a showing banner; the sticker counter shows while daily
// tasks are unlocked; then InitUI runs over a few frames:
//   1. red dot of the activity tab (a won skin not seen); tabs hidden; backgrounds listed
//   2. with daily tasks or topics: a frame later the background and skin tabs, the skin list,
//      and the page opens on the skin tab (its red dot, DailyTaskMgr.firstUnlock, is cleared)
//   3. the activity tab and list (selected once when 2 did not run: its red dot clears)
//   4. the effect tab and list; without 2 the page opens on the background tab
//   5. tab order: skins first, backgrounds fourth; 3 frames later each tab is
//      (W - 98 - n) / n wide (ThemePageRules::TabWidth)
// Tips: backgrounds "new_bg_tips"; skins "topic_skin_buy_tip"; activity none while it has
// skins, else "none_block" unless the hidden temple runs; effects "none_effect" under 2
// effects, else the tip hides and the effect group spans (0, 0)-(0, -362).
// Closing: the home screen opens when opened with 1 (unless ClearFrom ran), and
// OnGameThemePanelClose (62) is sent. Analytics: "enter_block_theme_page".
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/PropEnum.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/architecture/Architecture.h"
#include "framework/eventing/OnEvent.h"
#include "playerdata/records/ThemeConfig.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace TesselFramework {
class UGridListView;
}

namespace MainGame {

class ActivitySkinItem;
class BgSelectCell;
class BlockSkinItem;

// Where the page was opened from: 1 the home screen, 2 the special-topic list.
struct ThemePageArgs {
  int32_t from = 0;
  static std::optional<ThemePageArgs> FromText(std::string_view text, std::string* error);
};

class GameThemePanel : public TesselFramework::AbstractPanel, public TesselFramework::IController {
 public:
  static constexpr std::string_view kComponentName = "GameThemePanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"GameThemePanel", 0, 0};
  using Args = ThemePageArgs;
  enum class Tab : int32_t { Backgrounds = 0, BlockSkins = 1, ActivitySkins = 2, Effects = 3 };

  static void DescribeView(engine::ViewFields<GameThemePanel>& v);
  TesselFramework::IArchitecture& GetArchitecture() const override;

  // --- the template
  engine::Ref<TesselFramework::UGridListView> listView;
  engine::Ref<TesselFramework::UGridListView> blockSkinView;
  engine::Ref<TesselFramework::UGridListView> halloweenSkinView;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::RectTransform> safeArea;
  engine::Ref<engine::RectTransform> bgBtn_RectTransform;
  engine::Ref<engine::Button> bgBtn_Button;
  engine::Ref<engine::GameObject> bgSelect;
  engine::Ref<engine::Image> bgBtnIcon;
  engine::Ref<engine::GameObject> BgRedPoint;
  engine::Ref<engine::RectTransform> blockSkinBtn_RectTransform;
  engine::Ref<engine::Button> blockSkinBtn_Button;
  engine::Ref<engine::GameObject> blockSkinSelect;
  engine::Ref<engine::GameObject> BlockSkinRedPoint;
  engine::Ref<engine::RectTransform> activitySkinBtn_RectTransform;
  engine::Ref<engine::Button> activitySkinBtn_Button;
  engine::Ref<engine::GameObject> activitySkinSelect;
  engine::Ref<engine::GameObject> activitySkinRedPoint;
  engine::Ref<engine::RectTransform> effectBtn_RectTransform;
  engine::Ref<engine::Button> effectBtn_Button;
  engine::Ref<engine::GameObject> effectSelect;
  engine::Ref<engine::GameObject> effectRedPoint;
  engine::Ref<engine::GameObject> topTip;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::GameObject> bgGroup;
  engine::Ref<engine::GameObject> skinGroup;
  engine::Ref<engine::GameObject> activitySkinGroup;
  engine::Ref<engine::RectTransform> effectGroup;
  engine::Ref<engine::ScrollRect> effectScroll;
  engine::Ref<TesselFramework::UGridListView> effectScroll_ListView;
  engine::Ref<engine::RectTransform> effectGroupSelectIcon;
  engine::Ref<engine::Button> skinCost;
  engine::Ref<engine::Text> stickersText;
  engine::Ref<engine::Button> stickerBtn;

  // --- state
  std::vector<Model::ThemeConfig> m_ThemeConfigs;
  engine::Ref<BgSelectCell> m_CurrentCell;
  std::vector<engine::Ref<BlockSkinItem>> m_BlockSkinItems;
  std::vector<engine::Ref<ActivitySkinItem>> m_ActivitySkinItems;
  int32_t m_From = 0;
  int32_t _openPos = 0;
  std::vector<int32_t> m_ActivityBlockSkins;
  std::vector<PropEnum> _effects;

  // --- tabs
  void OnClickBgToggle();
  void OnClickBlockSkinToggle();
  void OnClickActivitySkinToggle();
  void OnEffectToggle();
  void OnClickStickerBtn();
  void SetBgBtnState(bool isSelect);
  void SetBlockSkinBtnState(bool isSelect);
  void SetActivitySkinBtnState(bool isSelect);
  void SetEffectBtnState(bool isSelect);
  // The selected tab, none before InitUI chose one (for the state dump).
  std::optional<Tab> currentTab() const { return m_Tab; }

  // --- lists
  void InitBg();
  void OnCellRender(engine::RectTransform* obj, int32_t index);
  engine::Routine IECellRender(engine::Ref<BgSelectCell> cell, Model::ThemeConfig config);
  void InitBlockSkin();
  void OnBlockSkinCellRender(engine::RectTransform* obj, int32_t index);
  void InitActivitySkinGroup();
  void OnActivityBlockSkinCellRender(engine::RectTransform* obj, int32_t index);
  void InitEffectGroup();
  void OnEffectCellRender(engine::RectTransform* obj, int32_t index);
  void ClickEffectItem(int32_t index);
  void RefreshEffectSelect();
  void SetSelectCell(BgSelectCell* cell);

  // --- the rest
  engine::Routine InitUI();
  void RefreshBtnPos();
  engine::Routine RefreshBtnLayout(int32_t btnCount);
  void RefreshSafeArea();
  void RefreshUIForSkinTest();
  void RefreshSticker();
  void RefreshRedDot();
  void RefreshStickerSkinRedDot();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  void ClearFrom();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void SelectTab(Tab tab);
  void ShowTip(const std::string& key);
  void HideTip();
  void MoveEffectMark(int32_t index);

  std::optional<Tab> m_Tab;
};

}  // namespace MainGame
