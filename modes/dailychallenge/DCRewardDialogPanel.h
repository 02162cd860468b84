#pragma once
// DCRewardDialogPanel (UIID 10): the daily challenge's calendar, opened with (month "yyyyMM",
// day). It shows the current month's page (DCMonthItem: day cells, milestone track, background
// prize) and a play button for the selected day; in the past-days group an unfinished earlier
// day is unlocked for 30 coins, or a rewarded ad below 30 coins (DcCalendarRules::RefreshBtn).
//
// Play: outside the past-days group it only closes. In the group it plays the selected day
// (leaving the challenge level in play first when that is another day). A past day is paid for
// only when its level can start (online, the month loaded, a level for the day); otherwise the
// play's own failure path runs (the offline toast, or the no-level report) and nothing is taken.
//
// Star arrival (the finish popup, DCLevelPopDialogPanel): while `isStarFlying` the track shows
// one finished day less; OnStarFlyFinish sets `isRewarding` until the page's milestone check
// ends. While either is set, play, unlock, close, the back key and the preview are ignored.
//
// Closing after it was opened for a finished day that stayed selected, inside a challenge level,
// leaves the level for home. Only the current month has a page (one page: swipes stay on it).
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIID.h"
#include "puzzle/screen/DialogArgs.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class DCCallenderItem;
class DCMonthItem;

class DCRewardDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  using Args = DCRewardArgs;
  static constexpr std::string_view kComponentName = "DCRewardDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::DCRewardDialogPanel;
  static void DescribeView(engine::ViewFields<DCRewardDialogPanel>& v);

  engine::Ref<DCMonthItem> monthItemFormlet;
  engine::Ref<engine::GameObject> bgPreviewGroup;
  engine::Ref<engine::Image> bgPreviewImg;
  engine::Ref<engine::Text> bgNeedWinText;
  engine::Ref<engine::Button> bgGotItBtn;
  engine::Ref<engine::GameObject> btnStarImg;
  engine::Ref<engine::GameObject> btnTodayStarImg;
  engine::Ref<engine::GameObject> btnTodayImg;
  engine::Ref<engine::GameObject> btnNotTodayImg;
  engine::Ref<engine::Text> btnDayText;
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Text> btnText;
  engine::Ref<engine::Text> addText;
  engine::Ref<engine::Button> backCloseBtn;
  engine::Ref<engine::Button> newPlayBtn;
  engine::Ref<engine::GameObject> btnCoinGroup;
  engine::Ref<engine::GameObject> btnAdGroup;
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::GameObject> tipTextObj;

  bool isStarFlying = false;
  bool isRewarding = false;

  void OnItemSelected(DCCallenderItem* cell);
  void RefreshBtn();
  void OnClickBtn();
  void OnClickNewBtn();
  void OnAdFinish(bool rewarded);
  void UnlockOldDayDc();
  void OnClickClose();
  void ShowBg(bool show, std::shared_ptr<engine::Sprite> sprite = nullptr);
  void CloseBg() { ShowBg(false); }
  bool IsCanClick() const { return !isRewarding && !isStarFlying; }
  // Where a finish star lands while fewer than four milestones are claimed.
  engine::Vector3 GetAddStarPos() const;
  DCCallenderItem* GetNowCell() const { return m_SelectItem.get(); }
  DCMonthItem* GetMonthItem() const { return monthItemFormlet.get(); }
  void OnStarFlyFinish();
  // "+1" rises 12 units and fades over 2 s.
  void ShowAddText();
  void NextMonth() {}
  void BeforeMonth() {}

  const std::string& yearMonth() const { return m_YearMonth; }
  int day() const { return m_Day; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  std::string m_YearMonth;
  int m_Day = 0;
  engine::Ref<DCCallenderItem> m_SelectItem;
  bool m_IsFinish = false;
  bool m_PageReady = false;
};

}  // namespace MainGame
