#pragma once
// DCLevelPopDialogPanel (UIID 12): shown after a day of the daily challenge is finished for the
// first time. It names the day, a line "dc_win" with a share of players beaten (75 .. 89), and
// sends its star into the calendar, which then pays the month's milestones.
//
// Timeline (seconds from the opening):
//   0.0        "star start anim": the star at scale 2, transparent
//   1.3 .. 1.8 the star shrinks to 1 and fades in; at the end "star scale big to small", the star
//              lights up, then "star scale small to big show effect", the sound "awardCi_full"
//              and the calendar is queued (UIID 10, no opening animation, the level's month and
//              day): its track waits for the star (isStarFlying) and the day badge moves onto it
//   1.8 .. 2.1 the star grows to 2; 2.1 .. 2.6 back to 1
//   2.6        "star start fly": the popup closes, the star (now under the calendar, turned -30
//              degrees) flies five 0.2 s moves along the cubic curve p0, p0 + (-200, 100, 0),
//              p0 + (-250, -200, 0) to the calendar's "+1" text, or to the selected day's star
//              once four milestones are claimed; at the end "awardCi_full" and the calendar's
//              OnStarFlyFinish
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class DCRewardDialogPanel;

class DCLevelPopDialogPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "DCLevelPopDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::DCLevelPopDialogPanel;
  static constexpr int kMinShare = 75;  // the "dc_win" share, drawn from 75 to 89
  static constexpr int kMaxShare = 90;  // never drawn
  static void DescribeView(engine::ViewFields<DCLevelPopDialogPanel>& v);

  engine::Ref<engine::Text> dateText;
  engine::Ref<engine::Text> winText;
  engine::Ref<engine::Image> starImg;
  engine::Ref<engine::Transform> star;
  engine::Ref<engine::GameObject> dayRoot;
  engine::Ref<engine::GameObject> effect1;
  engine::Ref<engine::GameObject> bg;

  void OnStarFill();
  void ShowStarEffect();
  void ShowRewardPanel();
  void StarFly();

 protected:
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  engine::Routine StartStarAnim();

  std::string m_YearMonth;
  int m_Day = 0;
  engine::Ref<DCRewardDialogPanel> m_DcRewardDialogPanel;
};

// The star's flight inside the calendar, after the popup has gone: five linear moves of 0.2 s
// through the points, then the landing.
void DoStarMove(engine::Ref<engine::Transform> star, std::vector<engine::Vector3> points,
                size_t index, engine::Ref<DCRewardDialogPanel> calendar);

}  // namespace MainGame
