#pragma once
// RewardCommonDialogPanel: the shared screen for rewards just won, as a plain list or as a
// closed box the player taps open. Openers open it as a top panel:
//
//   UIMgr::S()->OpenTopPanel<RewardCommonDialogPanel>({}, {std::any(rewards)});          // list
//   UIMgr::S()->OpenTopPanel<RewardCommonDialogPanel>({}, {std::any(rewards), false, 3}); // box 3
//
// Arguments: [rewards] a list (flies home); [rewards, isCommon]; [rewards, isCommon, boxId]
// (a box id above 100 is a hidden-temple box and raises the rewards by 100). No argument is an
// error line and the dialog closes. A script passes text instead (ArgsFromText):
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
// The double by rewarded video doubles the dialog's own copy of the list, so the opener's list
// never changes; it is refused once the claim started, and a reward that the video grants after
// the claim (or after the dialog is gone) grants the difference itself. With _isOnlyEffect there
// is no double, so what is shown is what the opener granted.
//
// Every close sends OnRewardDialogPanelClose (2). Main thread only.
#include <functional>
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

class RewardCommonDialogPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "RewardCommonDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"RewardCommonDialogPanel", 1, 0};
  static constexpr const char* kCellTemplate = "UI/Widgets/CommonRewardItem";

  // The box's idle and opening animations: boxSinew's "bx_{n}_td"/"bx_{n}_lx" (n = id + 1 for
  // ids 0 to 6, else 1), hiddenSinew's "td{n}"/"lx{n}" (n = id - 100) above 100.
  static std::string BoxIdleAnim(int boxId);
  static std::string BoxOpenAnim(int boxId);
  // The arguments a script's text stands for; none when the text is malformed.
  static std::optional<TesselFramework::EventArgs> ArgsFromText(const std::string& text);

  // --- Template fields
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

  // --- Set by openers before the opening steps run
  bool isHomeReward = false;
  bool _isOnlyEffect = false;
  bool _noEffect = false;
  bool isStarTaskBox = false;  // the home screen's star-task box: opening it collects that box

  void AddCloseCallBack(std::function<void()> call);
  void SetOnlyEffect(bool value) { _isOnlyEffect = value; }
  void SetNoEffect(bool value) { _noEffect = value; }

  void OnClickClaimBtn();
  void OnClickDoubleAdBtn();
  void ClaimReward() { GetReward(); }

  // --- State, read by tests and the dump
  const std::vector<PropItem>& rewards() const { return _rewardItems; }
  bool isCommon() const { return _isCommon; }
  bool isBoxOpened() const { return _isBoxOpened; }
  bool isCanClick() const { return _isCanClick; }
  int boxId() const { return _boxId; }
  const std::vector<engine::Ref<RewardCommonItem>>& shownCells() const { return m_RewardItems; }
  // Applies an earned video reward: doubles before the claim, grants the difference after it.
  void OnEarnedReward(const std::vector<PropItem>& asked);

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::EventArgs& args) override;
  void OnClose() override;

 private:
  void ReState();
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

  std::vector<PropItem> _rewardItems;
  std::vector<engine::Ref<RewardCommonItem>> m_RewardItems;
  bool _isCommon = true;
  bool _isBoxOpened = false;
  bool _isCanClick = false;
  bool _isClaimed = false;
  int _boxId = -1;
  std::vector<std::function<void()>> _callBack;
};

}  // namespace MainGame
