#pragma once
// LevelThemeNewPanel (UIID 60): the special-topic list, one card (LevelThemeNewItem) per topic
// row of the current language in file order, under the currency top bar (sort offset 1).
//
// Opening: with a skin id (LevelThemeArgs::rewardSkinId, a topic skin just won and worn) the
// skin's block flies to the theme-page button first: after 0.2 s along the two-point curve in
// 8 legs of 1 s in all, then it hides and the button breathes to 1.1 over 0.3 s twice.
// Refresh: the cards are kept and reused across openings; cards beyond the row count are hidden,
// missing ones are made from the "LevelThemeNewItem" template under `content`. The bar shows the
// finished topics F of the N rows ("{0}/{1}", fill F / N, 0 without rows). In the topic-skin
// group the theme-page button and the skin hint show instead of the bar and the ad button.
// Controls:
//   ad button   "special_topic_click_reward"; a rewarded ad ("special_topic_reward_show" when it
//               shows); when earned RewardCoins.GetAdRewardCoins() coins fly into the top bar
//   theme page  GameThemePanel with from = 2
//   back, the back key   the list closes and the home screen opens (other closes open nothing)
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace UI::Board {
class BlockSkin;
}

namespace MainGame {

class LevelThemeNewItem;
struct LevelThemeConfig;

// The topic lists' argument: the topic skin just won and worn, if any.
struct LevelThemeArgs {
  std::optional<int32_t> rewardSkinId;
  static std::optional<LevelThemeArgs> FromText(std::string_view text, std::string* error);
};

class LevelThemeNewPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "LevelThemeNewPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::LevelThemeNewPanel;
  using Args = LevelThemeArgs;
  static constexpr float kSkinFlyDelay = 0.2f;  // s
  static constexpr float kSkinFlyTime = 1.0f;   // s, all 8 legs
  static constexpr int kSkinFlySegments = 8;
  static constexpr float kBreathScale = 1.1f;
  static constexpr float kBreathTime = 0.3f;  // s
  static constexpr int kBreathLoops = 2;

  static void DescribeView(engine::ViewFields<LevelThemeNewPanel>& v);

  engine::Ref<UI::Board::BlockSkin> rewardBlockSkin;
  engine::Ref<engine::GameObject> progressObj;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> progressContent;
  engine::Ref<engine::Text> skinTipText;
  engine::Ref<engine::Button> backHome_Button;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Text> adCoinsText;
  engine::Ref<engine::Button> themeBtn_Button;

  void RefreshPanel();
  void UpdateProgress();
  void RefreshTopicSkinUI();
  void ShowBlockSkinRewardAnim(int32_t id);
  void ResetSkinReward();
  void OnClickAdBtn();
  void OnEarnedReward(const std::string& info, bool rewarded);
  void OnClickThemePanel();
  void OnClickBackBtn();

  const std::vector<engine::Ref<LevelThemeNewItem>>& items() const { return _items; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  std::vector<LevelThemeConfig> _allConfig;
  std::vector<engine::Ref<LevelThemeNewItem>> _items;
};

}  // namespace MainGame
