#pragma once
// RewardCommonDialogPanel: the shared screen for rewards just won, as a plain list or as a
// closed box the player taps open. Openers show it on top with RewardArgs and get its answer
// (Dialogs.h), in a routine or, without one, in a callback:
//
//   const RewardArgs gift{.rewards = list};                                            // list
//   DialogOutcome<RewardResult> got = co_await Dialogs::Show<RewardCommonDialogPanel>(gift);
//   Dialogs::Show<RewardCommonDialogPanel>(
//       RewardArgs{.rewards = list, .isCommon = false, .boxId = 3}, [](auto got) {...});  // box 3
//
// A box id above 100 is a hidden-temple box and raises the rewards by 100. An opening without
// rewards is an error line and the dialog closes. A script's text (RewardArgs::FromText):
// "Coin:20,Tip:2" for the list, "Coin:20,Tip:2 box 3" for box 3.
//
// Claims are taken 0.8 s after the opening (or after the box's tap). The claim grants every
// reward in list order (unless _isOnlyEffect: the opener granted them), then flies them: to the
// home screen when it is open and the opening asked for it, else the coins burst into the top bar
// and the dialog closes when the burst ends.
//
// The box, counted from the tap: 0 the opening animation, 0.1 s "box_drop", 0.16 s the
// star-task box is marked collected (only when the opener is the star-task box: isStarTaskBox)
// and OnRewardCommonOpenBox (38) is sent, 0.38 s "box_reward_open", 0.4 s the light, 0.58 s the
// cells come out of the box 0.09 s apart, 0.8 s claims are taken.
//
// Beside the shown cells the dialog keeps up to six hidden anchor cells at fixed places (one, two,
// or rows of three over three: four rewards use places 0, 1, 3 and 4), one per reward in order;
// a search reward claimed during a level flies from its anchor cell into the level's search
// button, and the position callbacks hear the first anchor cell's place. A lone skin reward uses
// no anchor cell.
//
// Theme-level mode (UpdateThemeLevel, after a theme level): a Next button in place of the claim;
// Next claims, hides the dialog and 1.5 s later closes it and goes on to the theme's next level
// or, when the theme is done, its screen (RewardLanding). A finished theme's skin (`from` 1) is
// not granted by the claim: the claim returns to the theme screen.
//
// The double by rewarded video doubles the dialog's own copy of the list, so the opener's list
// never changes; it is refused once the claim started, and a reward that the video grants after
// the claim (or after the dialog is gone) grants the difference itself. With _isOnlyEffect there
// is no double, so what is shown is what the opener granted.
//
// The opener gets its RewardResult when the dialog closes (or "not shown" at once when it cannot
// open); every close also sends OnRewardDialogPanelClose (2). Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "playerdata/PropItem.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace TesselFramework {
class CustomGridLayout;
class MyText;
}  // namespace TesselFramework

namespace MainGame {

class RewardCommonItem;

struct RewardArgs {
  std::vector<PropItem> rewards{};
  bool isCommon = true;  // false: a closed box that the player taps open
  int32_t boxId = 0;
  // The claimed rewards fly to the home screen when it is open (a box's always do).
  bool flyHome = true;
  bool isStarTaskBox = false;  // the home screen's star-task box: opening it collects that box
  // Where a skin reward comes from: 1 a finished theme (its claim returns to the theme screen).
  int32_t from = 0;
  // "Coin:20,Tip:2" (a list that flies home) or "Coin:20,Tip:2 box 3".
  static std::optional<RewardArgs> FromText(std::string_view text, std::string* error);
};

// The dialog's answer to its opener (Dialogs::Show).
struct RewardResult {
  bool claimed = false;             // the claim granted the rewards (else it closed another way)
  std::vector<PropItem> rewards{};  // what the claim granted: doubled when a video doubled them
};

class RewardCommonDialogPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "RewardCommonDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"RewardCommonDialogPanel", 1, 0};
  using Args = RewardArgs;
  using Result = RewardResult;
  static constexpr const char* kCellTemplate = "UI/Widgets/CommonRewardItem";

  // The box's idle and opening animations: boxSinew's "bx_{n}_td"/"bx_{n}_lx" (n = id + 1 for
  // ids 0 to 6, else 1), hiddenSinew's "td{n}"/"lx{n}" (n = id - 100) above 100.
  static std::string BoxIdleAnim(int boxId);
  static std::string BoxOpenAnim(int boxId);

  static void DescribeView(engine::ViewFields<RewardCommonDialogPanel>& v);

  // --- The view
  engine::Ref<engine::GameObject> bgImg;
  engine::Ref<engine::GameObject> content;  // the safe area's body, hidden by the theme-level Next
  engine::Ref<engine::RectTransform> rewardContent;
  engine::Ref<engine::GameObject> boxContent;
  engine::Ref<engine::SkeletonGraphic> boxSinew;
  engine::Ref<engine::SkeletonGraphic> hiddenSinew;
  engine::Ref<engine::Transform> boxSinewOpenPos;
  engine::Ref<engine::GameObject> lightEffect;
  engine::Ref<TesselFramework::CustomGridLayout> customGridLayout;
  engine::Ref<engine::Button> claimBtn;
  engine::Ref<TesselFramework::MyText> claimText;
  engine::Ref<engine::Button> doubleRewardBtn;
  engine::Ref<engine::Button> nextBtn;
  // The anchor cells and their places: one, two, and six in two rows of three.
  engine::Ref<RewardCommonItem> oneItem;
  std::vector<engine::Ref<RewardCommonItem>> twoItems;
  std::vector<engine::Ref<RewardCommonItem>> moreItems;
  engine::Ref<engine::Transform> onePos;
  std::vector<engine::Ref<engine::Transform>> twoPos;
  std::vector<engine::Ref<engine::Transform>> morePos;
  engine::Ref<engine::RectTransform> more;
  engine::Ref<engine::GameObject> moreBottom;  // the bottom row of the six places

  // --- Set by openers before the opening steps run, and from the opening's RewardArgs
  bool isHomeReward = false;
  bool _isOnlyEffect = false;
  bool _noEffect = false;
  bool isStarTaskBox = false;
  int32_t from = 0;  // RewardArgs::from

  void AddCloseCallBack(std::function<void()> call);
  // Adds an action run at close with the screen position the rewards were shown at (the first
  // anchor cell's world position, x and y; the first shown cell's without one).
  void AddPosCallBack(std::function<void(engine::Vector2)> call);
  // Names where each kind of reward flies after the claim (world positions) and the transform
  // its icons fly under, so their flights outlive the dialog. A reward without a target does not
  // fly; the home screen's flight, when it applies, goes first.
  void SetRewardFlyTarget(std::map<PropEnum, engine::Vector3> targetPos, engine::Transform* parent);
  void SetOnlyEffect(bool value) { _isOnlyEffect = value; }
  void SetNoEffect(bool value) { _noEffect = value; }

  // Theme-level mode: the claim and the bee offer give way to the Next button.
  void UpdateThemeLevel();

  void OnClickClaimBtn();
  void OnClickNextBtn();
  void OnClickDoubleAdBtn();
  void ClaimReward() { GetReward(); }

  // --- State, read by tests and the dump
  const std::vector<PropItem>& rewards() const { return _rewardItems; }
  bool isCommon() const { return _isCommon; }
  bool isBoxOpened() const { return _isBoxOpened; }
  bool isCanClick() const { return _isCanClick; }
  int boxId() const { return _boxId; }
  const std::vector<engine::Ref<RewardCommonItem>>& shownCells() const { return m_RewardItems; }
  // The anchor cells in use, in reward order.
  const std::vector<engine::Ref<RewardCommonItem>>& anchorCells() const { return _allItems; }
  // The index groups of the rewards (PropMgr::TrySortPropItems).
  const std::vector<std::vector<int32_t>>& rewardGroups() const { return _sortRewardItems; }
  int32_t beeNum() const { return _beeNum; }
  bool isThemeLevel() const { return _isThemeLeve; }
  // Applies an earned video reward: doubles before the claim, grants the difference after it.
  void OnEarnedReward(const std::vector<PropItem>& asked);

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void ReState();
  void InitRewardData();
  void UpdateRewardPos();
  void UpdateBtn();
  void UpdateRewardContent();
  void ShowNewCommonReward(bool hidden);
  void OpenBox();
  void GetReward();
  void TryPlayRewardAnim();
  void PlayBoxAnim(bool open);
  engine::Routine ShowRewardAnim();
  engine::Routine ShowHomeRewardFlyAnim();
  void CloseAfterClaim();
  // The claimed rewards that have a named target fly there, each from its shown cell.
  void ShowRewardFly();
  engine::Vector2 FirstCellPosition() const;
  // Where a reward of prop stands: its anchor cell, else its shown cell, else the dialog.
  engine::Vector3 PlaceOf(PropEnum prop) const;

  std::vector<PropItem> _rewardItems;
  std::vector<std::vector<int32_t>> _sortRewardItems;
  std::vector<engine::Ref<RewardCommonItem>> _allItems;
  int32_t _beeNum = 0;
  bool _isThemeLeve = false;
  bool m_RewardBlockSkin = false;
  int32_t m_BlockSkinId = 0;
  std::vector<engine::Ref<RewardCommonItem>> m_RewardItems;
  bool _isCommon = true;
  bool _isBoxOpened = false;
  bool _isCanClick = false;
  bool _isClaimed = false;
  int _boxId = -1;
  std::vector<std::function<void()>> _callBack;
  std::vector<std::function<void(engine::Vector2)>> _callPosBack;
  std::map<PropEnum, engine::Vector3> m_FLyTargetPos;
  engine::Ref<engine::Transform> m_FlyTargetParent;
};

}  // namespace MainGame
