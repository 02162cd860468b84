/*
 * Drives one calendar day cell from four flags: finished, paid for, today and selected. Init reads
 * the first three from the save data and the clock, and RefreshState turns all four into visible
 * pictures. Later changes go through SetFinish or SetSelected, which update a flag and redraw. A
 * tap passes the checks in OnClick before it reaches SetSelected, which also tells the dialog.
 */
#include "modes/dailychallenge/DCCallenderItem.h"

#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/shared/GameUtility.h"
#include "modes/dailychallenge/DCConfigMgr.h"
#include "modes/dailychallenge/DCRewardDialogPanel.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/DCData.h"
#include "presentation/audio/AudioMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

// A picture the view does not have is skipped, so its absence does not stop the other marks.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void DCCallenderItem::DescribeView(engine::ViewFields<DCCallenderItem>& v) {
  v.Bind<&DCCallenderItem::oldDayImg>("+oldDayImg");
  v.Bind<&DCCallenderItem::selectImg>("+selectImg");
  v.Bind<&DCCallenderItem::todayImg>("+todayImg");
  v.Bind<&DCCallenderItem::todaySelectImg>("+todaySelectImg");
  v.Bind<&DCCallenderItem::starImg>("+starImg");
  v.Bind<&DCCallenderItem::starHalfImg>("+starHalfImg");
  v.Bind<&DCCallenderItem::todayStartImg>("+todayStartImg");
  v.Bind<&DCCallenderItem::dayText>("+dayText");
  v.Bind<&DCCallenderItem::btn>("+btn").OnClick<&DCCallenderItem::OnClick>();
}

// The copied references are remapped so that a cloned cell drives its own pictures and not those
// of the cell it was copied from.
void DCCallenderItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// The flags must be set before the text colour and RefreshState, which read them.
void DCCallenderItem::Init(int day, const std::string& yearMonth, DCRewardDialogPanel* panel) {
  m_Day = day;
  m_YearMonth = yearMonth;
  m_Panel = panel;
  const DCData& dc = SaveDataMgr::S().GetDcData();
  m_Finish = dc.DayIsFinished(day);
  m_IsToday = DCConfigMgr::IsToday(yearMonth, day);
  m_Unlock = dc.HasCoinUnlockDc(day);
  if (engine::Text* text = dayText.get()) {
    text->set_text(std::to_string(day));
    if (m_IsToday) text->set_color({1, 1, 1, 1});
  }
  // Only the current month is dimmed: on the 15th, days 1 to 14 are, the 15th is not, and cells of
  // another month never are.
  Show(oldDayImg, yearMonth == DCConfigMgr::nowYearMonth() && day < base::DateTime::Now().Day());
  RefreshState();
}

// Sets each mark on or off from the flags alone, so it can be called repeatedly. Today's marks and
// the ordinary ones exclude each other: a selected today shows todaySelectImg and not selectImg. A
// paid day that is finished shows the full star, not the half one.
void DCCallenderItem::RefreshState() {
  Show(starImg, m_Finish && !m_IsToday);
  Show(starHalfImg, !m_Finish && !m_IsToday && m_Unlock);
  Show(todayStartImg, m_IsToday && m_Finish);
  Show(todayImg, m_IsToday && !m_Selected);
  Show(todaySelectImg, m_IsToday && m_Selected);
  Show(selectImg, !m_IsToday && m_Selected);
}

void DCCallenderItem::SetFinish(bool finish) {
  m_Finish = finish;
  RefreshState();
}

void DCCallenderItem::OnClick() {
  if (!GameUtility::IsTestDcPlayOldDay()) return;
  // Day numbers compare only within the current month; today itself passes.
  if (m_YearMonth == DCConfigMgr::nowYearMonth() && m_Day > base::DateTime::Now().Day()) return;
  if (m_Finish) return;
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySound("btn_click");
  SetSelected(true);
}

void DCCallenderItem::SetSelected(bool selected) {
  // Setting the same value again does nothing, so the dialog is not told twice and no second event
  // is reported.
  if (selected == m_Selected) return;
  m_Selected = selected;
  RefreshState();
  if (!selected) return;
  // The flag and pictures are already updated here, so the dialog sees this cell as selected when
  // it is called.
  if (DCRewardDialogPanel* panel = m_Panel.get()) panel->OnItemSelected(this);
  if (!m_IsToday) EventReportMgr::S().ReportEvent("dc_click_past_date");
}

engine::GameObject* DCCallenderItem::star() const {
  if (engine::GameObject* lit = todayStartImg.get(); lit && m_IsToday) return lit;
  return starImg.get();
}

}  // namespace MainGame
