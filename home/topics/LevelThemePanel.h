#pragma once
// LevelThemePanel (UIID 53): the older special-topic list, shown outside the new-topic groups.
// One card per topic row of the current language in row order, rebuilt on every refresh from
// the three card templates (LevelThemeItems.h): locked, unlocked and not finished, finished.
// The currency top bar opens with it (sort offset 1). The ad button works as on the new list
// ("special_topic_click_reward", "special_topic_reward_show", the ad's coins into the top bar).
// The close button and the back key close it; closing opens the home screen, except when a
// topic level starting closes it (the level is then on screen, and home waits for its end).
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "flow/levels/FixBoardNetData.h"
#include "home/topics/LevelThemeNewPanel.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace MainGame {

class LevelThemeItem;

class LevelThemePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "LevelThemePanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::LevelThemePanel;
  // It takes the lists' argument and ignores it (the older list has no skin fly).
  using Args = LevelThemeArgs;

  static void DescribeView(engine::ViewFields<LevelThemePanel>& v);

  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Text> adCoinsText;
  engine::Ref<engine::GameObject> lockedItem;
  engine::Ref<engine::GameObject> unlockedItem;
  engine::Ref<engine::GameObject> competedItem;
  engine::Ref<engine::Transform> itemRoot;
  engine::Ref<engine::GameObject> effectObj;
  std::vector<LevelThemeConfig> allConfig;

  void RefreshPanel();
  void OnClickAdBtn();
  void OnEarnedReward(const std::string& info, bool rewarded);
  void OnClickClose();
  // The cards made by the last refresh, in row order.
  std::vector<LevelThemeItem*> Items() const;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;
};

}  // namespace MainGame
