#pragma once
// The small dialogs that hand out or explain bonuses outside the level's own reward:
//
//   CongratulationDialogPanel   the in-level bonus of a word line that carried coins or rubies:
//                               "×n" with the reward's icon; Get takes it once, the ad button
//                               five times after a rewarded video (once when the video fails).
//                               One press only: the reward dialog then owns the grant, and its
//                               close closes this dialog. Opened by the word line through
//                               BonusRewardDialog, which hears the close and lets the level's
//                               finish check go on (AllFlyFinish), so the event goes out once.
//   SurpriseGiftsPopPanel (13)  once per install at the fourth win (coin groups 1 and 2): 200
//                               coins burst into the top bar, then the level's end goes on
//                               (its close action). The back key does nothing while it shows.
//   BeeGuideDialogPanel (49)    the first bee of a level: the sample word "DUCK" (its localised
//                               text when it has four letters) and the new bee bonus layout;
//                               closing sends OnBeeGuideDialogPanelClose.
//   BeeRewardsDialogPanel (50)  dormant: bees (and coins) of the bee bonus, added at open; the
//                               coins burst when it closes.
//   BeeProgressIcon             dormant: the bee gauge, fill min(progress, 5) / 5 in [0, 1].
//   BrillianceTipPanel (21)     the brilliance score explained; the card fits its text.
//
//   UIMgr::S()->OpenPanel<CongratulationDialogPanel>(CongratulationArgs(PropItem(PropEnum::Coin,
//   3)));
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ViewBinding.h"
#include "playerdata/PropItem.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace MainGame {

// CongratulationDialogPanelArgs: the reward, one item from the board.
struct CongratulationArgs {
  std::vector<PropItem> reward;
  CongratulationArgs() = default;
  explicit CongratulationArgs(PropItem item) : reward{item} {}
  // "PROP:COUNT" (a name or id), as the reward dialogs read it.
  static std::optional<CongratulationArgs> FromText(std::string_view text, std::string* error);
};

class CongratulationDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "CongratulationDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"CongratulationDialogPanel", 1,
                                                                  0};
  using Args = CongratulationArgs;
  static constexpr int32_t kAdTimes = 5;

  static void DescribeView(engine::ViewFields<CongratulationDialogPanel>& v);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> num;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Button> getBtn;

  const std::vector<PropItem>& reward() const { return _args.reward; }
  bool isCanClick() const { return _isCanClick; }
  void OnGetClick();
  void OnAdClick();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void RefreshUI();
  void ReportByKind(const char* rubyEvent, const char* coinEvent);
  void OpenRewardDialog(int32_t times);
  void OnAdResult(bool isSuccess);

  CongratulationArgs _args;
  bool _isCanClick = true;
};

// SurpriseGiftsPopPanel: its close action continues the level's end.
struct SurpriseGiftsArgs {
  std::function<void()> closeAction;
};

class SurpriseGiftsPopPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "SurpriseGiftsPopPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::SurpriseGiftsPopPanel;
  using Args = SurpriseGiftsArgs;

  static void DescribeView(engine::ViewFields<SurpriseGiftsPopPanel>& v);

  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Button> btn;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickBtn();
  std::function<void()> closeAction;
  bool m_Clicked = false;
};

class BeeGuideDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "BeeGuideDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::BeeGuideDialogPanel;
  static constexpr int kWordLength = 4;

  static void DescribeView(engine::ViewFields<BeeGuideDialogPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> gotItBtn;
  engine::Ref<engine::Text> str1;
  engine::Ref<engine::Text> str2;
  std::vector<engine::Ref<engine::Text>> words1;
  std::vector<engine::Ref<engine::Text>> words2;
  engine::Ref<engine::RectTransform> _animRoot;
  engine::Ref<engine::RectTransform> _guide;
  engine::Ref<engine::RectTransform> _desText;
  std::vector<engine::Ref<engine::GameObject>> hideObj;

 protected:
  void OnUIInit() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void FillSampleWord();
};

// BeeRewardsDialogPanel: coins (0 or less: bees only) and bees (1 by default).
struct BeeRewardsArgs {
  int32_t coinNums = 0;
  int32_t beeNums = 1;
  // "COINS [BEES]", whole numbers.
  static std::optional<BeeRewardsArgs> FromText(std::string_view text, std::string* error);
};

class BeeRewardsDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "BeeRewardsDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::BeeRewardsDialogPanel;
  using Args = BeeRewardsArgs;

  static void DescribeView(engine::ViewFields<BeeRewardsDialogPanel>& v);

  engine::Ref<engine::GameObject> OnlyBee;
  engine::Ref<engine::GameObject> BeeAndCoins;
  engine::Ref<engine::Button> WatchAdBtn;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Button> GotItBtn;
  engine::Ref<engine::Text> CoinNums;
  engine::Ref<engine::Text> BeeNums;
  engine::Ref<engine::GameObject> getItText;

  int32_t coinNums() const { return _coinNums; }
  int32_t beeNums() const { return _beeNums; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void OnClickWatchAd();
  void OnEarnedReward(bool reward);

  int32_t _coinNums = 0;
  int32_t _beeNums = 1;
};

class BeeProgressIcon : public engine::Cloneable<BeeProgressIcon> {
 public:
  static constexpr std::string_view kComponentName = "BeeProgressIcon";
  static constexpr int32_t kSteps = 5;
  static constexpr float kFillSeconds = 0.5f;

  static void DescribeView(engine::ViewFields<BeeProgressIcon>& v);

  engine::Ref<engine::Image> progress;

  // The fill at min(beeProgress, 5) / 5; with the animation from one step lower (0 from 1 up),
  // over 0.5 s. Every fill is kept in [0, 1].
  void ShowBeeProgress(int32_t beeProgress, bool showAnimation);
  void HideIcon();
  // The start and end fills of ShowBeeProgress.
  static float StartFill(int32_t beeProgress);
  static float EndFill(int32_t beeProgress);

 protected:
  void OnCloned(const engine::CloneMap& map) override { engine::RemapView(*this, map); }

 private:
  engine::Tween m_Tween;
};

class BrillianceTipPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "BrillianceTipPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::BrillianceTipPanel;
  static constexpr float kWidth = 970.0f;
  static constexpr float kExtraHeight = 350.0f;

  static void DescribeView(engine::ViewFields<BrillianceTipPanel>& v);

  engine::Ref<engine::RectTransform> bgRect;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> bgCloseBtn;
  engine::Ref<engine::VerticalLayoutGroup> layout;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  engine::Routine FitBackground();
};

}  // namespace MainGame
