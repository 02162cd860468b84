#pragma once
// DCCallenderItem: one day cell of the calendar's month page. It shows the day number, a star
// once the day is finished (today's own star when today is), half a star for a past day paid for
// and not finished yet, the marks of today and of the selected day, and dims the days before
// today. A tap selects it only in the past-days group, and never for a finished day or a day
// after today; selecting tells the dialog, and a day other than today reports
// "dc_click_past_date".
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace MainGame {

class DCRewardDialogPanel;

class DCCallenderItem : public engine::Cloneable<DCCallenderItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kComponentName = "DCCallenderItem";
  static void DescribeView(engine::ViewFields<DCCallenderItem>& v);

  engine::Ref<engine::GameObject> oldDayImg;
  engine::Ref<engine::GameObject> selectImg;
  engine::Ref<engine::GameObject> todayImg;
  engine::Ref<engine::GameObject> todaySelectImg;
  engine::Ref<engine::GameObject> starImg;
  engine::Ref<engine::GameObject> starHalfImg;
  engine::Ref<engine::GameObject> todayStartImg;
  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::Button> btn;

  void Init(int day, const std::string& yearMonth, DCRewardDialogPanel* panel);
  void RefreshState();
  void SetFinish(bool finish);
  void OnClick();
  void SetSelected(bool selected);

  bool finish() const { return m_Finish; }
  bool isToday() const { return m_IsToday; }
  bool selected() const { return m_Selected; }
  int day() const { return m_Day; }
  // The star's landing point on this cell (its lit star).
  engine::GameObject* star() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int m_Day = 0;
  std::string m_YearMonth;
  bool m_Finish = false;
  bool m_Unlock = false;
  bool m_IsToday = false;
  bool m_Selected = false;
  engine::Ref<DCRewardDialogPanel> m_Panel;
};

}  // namespace MainGame
