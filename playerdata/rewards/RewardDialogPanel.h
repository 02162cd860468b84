#pragma once
// RewardDialogPanel: the simple reward dialog. It shows a few rewards as large cells, can show
// them multiplied (a "×5" badge on each cell), and on the claim grants them and bursts the coins
// into the top bar before it closes.
//
//   UIMgr::S()->OpenPanel<RewardDialogPanel>({}, {RewardDialogPanel::RewardDialogArg(list, 5,
//   false)});
//
// The multiplier works on the dialog's own copy of the list: the opener's list is never changed,
// so an opener that keeps it (or opens the dialog twice) never sees the counts multiplied twice.
// A script may pass the argument as text (ParseArg): "Coin:50,Tip:2 x5 only-ui".
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "playerdata/PropItem.h"
#include "presentation/panels/BaseDialogPanel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace UI {
class MyButton;
}

namespace TesselFramework {
class MyText;
}

namespace MainGame {

class RewardItem;

class RewardDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "RewardDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"RewardDialogPanel", 1, 0};

  struct RewardDialogArg {
    std::vector<PropItem> rewards;
    int32_t add = 1;  // below 2 nothing is multiplied
    bool isOnlyUI = false;
    RewardDialogArg() = default;
    RewardDialogArg(std::vector<PropItem> r, int32_t a, bool onlyUI)
        : rewards(std::move(r)), add(a), isOnlyUI(onlyUI) {}
  };

  // "PROP:COUNT[,PROP:COUNT...] [xN] [only-ui]" with prop names or ids; none when malformed.
  static std::optional<RewardDialogArg> ParseArg(const std::string& text);
  // "PROP:COUNT[,PROP:COUNT...]" alone, shared with the other reward screens' script form.
  static std::optional<std::vector<PropItem>> ParseRewardList(std::string_view text);
  // The cell template for a number of rewards.
  static const char* CellTemplate(size_t count);

  void AddCloseCallBack(std::function<void()> call);
  void SetNoEffect(bool noEffect) { _noEffect = noEffect; }
  void Init();
  void GetReward();

  const RewardDialogArg& arg() const { return _arg; }
  const std::vector<engine::Ref<RewardItem>>& items() const { return _items; }
  bool isClaimShown() const;

 protected:
  void AutoUIInit() override;
  void OnUIInit() override;
  void OnClose() override;
  void OnPanelOpen(const TesselFramework::EventArgs& args) override;

 private:
  void CreateItem();
  void InitItemPos();
  void RefreshUI();
  void TryPlayAddAnim();
  void AddReward();
  void ShowClaim();
  void TryPlayRewardAnim();

  engine::Ref<engine::GameObject> bgImg;
  engine::Ref<engine::Transform> safeArea;
  std::vector<engine::Ref<engine::Transform>> slotGroups;  // one .. five, more
  engine::Ref<engine::Transform> rewardContetn;
  engine::Ref<engine::GameObject> commonBtnGo;
  engine::Ref<UI::MyButton> claimBtn;
  engine::Ref<TesselFramework::MyText> claimText;

  RewardDialogArg _arg;
  std::vector<engine::Ref<RewardItem>> _items;
  std::vector<engine::Vector3> _pos;
  bool _noEffect = false;
  bool _claimed = false;
  std::vector<std::function<void()>> _callBack;
};

}  // namespace MainGame
