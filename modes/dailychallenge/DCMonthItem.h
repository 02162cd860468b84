#pragma once
// DCMonthItem: the calendar's page of one month: its title ("2024.05"), the 31 day cells (a day
// without a level is hidden), the milestone track with its four stars at 1, 3, 7 and 15 finished
// days and their coin amounts, and the month background to win with its turning light.
//
// Template: "+daysRoot" holds the 31 cells in day order; "+rewardsRoot" holds "+reward1" ..
// "+reward4", each with "+star", "+label" and "+value".
//
// Star arrival (OnStarFlyFinish, from the dialog): with four milestones claimed the check runs at
// once; otherwise the track fills to the new count over 0.5 s, "+1" rises and fades over 2 s, the
// track's flash fades, and the check runs 1.5 s later (scaled time). The check (CheckReward)
// claims the milestone reached (DcCalendarRules::CheckReward): coins through the common reward
// dialog, the background as the current theme. Main thread only.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ViewBinding.h"
#include "modes/dailychallenge/DCNetRecords.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class DCCallenderItem;
class DCRewardDialogPanel;

class DCMonthItem : public engine::Cloneable<DCMonthItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kComponentName = "DCMonthItem";
  static void DescribeView(engine::ViewFields<DCMonthItem>& v);

  engine::Ref<engine::Text> dateText;
  engine::Ref<engine::Button> nextBtn;
  engine::Ref<engine::Button> beforeBtn;
  engine::Ref<engine::Image> rewardBg;
  engine::Ref<engine::Image> progressImg;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::Transform> bgLightImg;
  engine::Ref<engine::Transform> daysRoot;
  engine::Ref<engine::Transform> rewardsRoot;

  void Init(const std::string& yearMonth, DCRewardDialogPanel* panel);
  DCCallenderItem* GetItem(int day) const;
  void RefreshProgress();
  void OnStarFlyFinish();
  void CheckReward();
  void OnClickBg();
  const std::string& yearMonth() const { return dcYearMonth; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  void InitItems();
  void InitTitle();
  void InitReward();
  void NextMonthClick();
  void BeforeMonthClick();

  std::string dcYearMonth;
  engine::Ref<DCRewardDialogPanel> m_DcRewardDialogPanel;
  std::vector<engine::Ref<DCCallenderItem>> m_Items;
  std::vector<DcReward> m_RewardConfigs;
  std::shared_ptr<engine::Sprite> m_BgSprite;
  std::array<engine::Ref<engine::GameObject>, 4> m_RewardStars;
  std::array<engine::Ref<engine::Text>, 4> m_RewardLevelTexts;
  std::array<engine::Ref<engine::Text>, 4> m_RewardTexts;
  std::vector<engine::Tween> m_Tweens;
};

}  // namespace MainGame
