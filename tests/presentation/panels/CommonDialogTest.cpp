// The dialog base and the framework's own panels: the tip dialog with its pop and close
// animations and the mask below it, the waiting overlay, the floating messages and the logo bar.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/FrameworkLogoPanel.h"
#include "presentation/panels/TipDialogPanel.h"
#include "presentation/panels/WaitingPanel.h"
#include "tests/presentation/panels/PanelFixture.h"

namespace paneltest {
namespace {

// The tests advance time by frames of 1/60 s, so six frames are 0.1 s. Animations and time-outs
// are checked by the state just before and just after they should end.
class CommonDialogTest : public PanelFixture {
 protected:
  // The open step runs in the next pass, so the frame must go by before the argument is on screen
  // and the pop has begun. The panel is looked up afterwards, and is null if it failed to open.
  TipDialogPanel* OpenTip(EventArgs args) {
    mgr().OpenDialogPanel<TipDialogPanel>(std::move(args));
    Frame();
    return mgr().FindPanel<TipDialogPanel>();
  }
  float Scale(TipDialogPanel* tip) { return tip->animRoot->localScale().x; }
};

TEST_F(CommonDialogTest, TheTipDialogPopsInOverItsMaskAndShowsItsArgument) {
  struct Case {
    EventArgs args;
    std::string text;
  };
  // Without a message the body is the text of the template's key, also after a dialog that had
  // one.
  const std::string body = TesselFramework::I18NMgr::S().GetCurrentLanguageStr("tips_hint");
  // The empty case follows {5} on purpose: a body that was not reset would still read "5".
  const Case cases[] = {{{5}, "5"}, {{}, body}, {{std::string("Saved!")}, "Saved!"}};
  for (const Case& c : cases) {
    TipDialogPanel* tip = OpenTip(c.args);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->desc->text(), c.text);
    ASSERT_NE(mgr().FindPanel(EngineUI::MaskPanel), nullptr);
    Frame();
    // The mask sorts one below the dialog.
    EXPECT_EQ(mgr().GetPanelFromActive(UIKeyValue(EngineUI::MaskPanel))->sortIndex(),
              mgr().GetPanelFromActive(UIHash("TipDialogPanel"))->sortIndex() - 1);
    EXPECT_TRUE(tip->isAnim());
    EXPECT_TRUE(BackMgr::S().isPause);
    EXPECT_LT(Scale(tip), 1.0f);
    // With the two frames already run, this makes 27 frames or 0.45 s.
    Frames(25);  // past 0.33 s
    EXPECT_FLOAT_EQ(Scale(tip), 1.0f);
    EXPECT_FALSE(BackMgr::S().isPause);
    // DoClose skips the close animation: one frame later the mask is gone, while a dialog closed
    // by CloseSelfPanel is still there after six.
    tip->DoClose();
    Frame();
    EXPECT_EQ(mgr().FindPanel(EngineUI::MaskPanel), nullptr);  // closes with its dialog
  }
}

TEST_F(CommonDialogTest, CloseAnimatesOnceAndRequestsDuringAnAnimationAreDropped) {
  TipDialogPanel* tip = OpenTip({std::string("x")});
  tip->CloseSelfPanel();  // during the pop: dropped
  Frames(25);
  EXPECT_NE(mgr().FindPanel<TipDialogPanel>(), nullptr);
  int starts = 0;
  // Added only now, after the pop. The action runs inside CloseSelfPanel itself, since no frame
  // passes before the count is read, and the second call finds the animation running and is
  // dropped.
  tip->AddAnimStartCloseAction([&] { ++starts; });
  tip->CloseSelfPanel();
  tip->CloseSelfPanel();
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(BackMgr::S().isPause);
  Frames(6);  // 0.1 s
  EXPECT_NE(mgr().FindPanel<TipDialogPanel>(), nullptr);
  // Fourteen frames in all, about 0.23 s, so the close animation ends somewhere between 0.1 s and
  // that.
  Frames(8);
  EXPECT_EQ(mgr().FindPanel<TipDialogPanel>(), nullptr);
  EXPECT_FALSE(BackMgr::S().isPause);
}

TEST_F(CommonDialogTest, ADialogClosedFromOutsideDuringItsPopLeavesTheBackKeyWorking) {
  TipDialogPanel* tip = OpenTip({});
  ASSERT_TRUE(tip->isAnim());
  int finished = 0;
  tip->AddAnimOpenAction([&] { ++finished; });
  tip->AddAnimOpenAction([&] { finished += 10; });  // replaces the first
  // Closing through the manager cuts the pop short, so the pause has to be lifted within this
  // call. BackMgr is shared, and a pause left behind would silence the back key for every later
  // panel.
  mgr().ClosePanel<TipDialogPanel>();
  EXPECT_FALSE(BackMgr::S().isPause);
  Frames(30);
  EXPECT_EQ(finished, 0);
  TipDialogPanel* again = OpenTip({});
  // The order is swapped against the first dialog so the sum tells which action ran: 1 is the last
  // one alone, 10 the first alone, 11 both.
  again->AddAnimOpenAction([&] { finished += 10; });
  again->AddAnimOpenAction([&] { ++finished; });
  Frames(30);
  EXPECT_EQ(finished, 1);
}

TEST_F(CommonDialogTest, TheBackKeyClosesTheTopDialogThroughTheBackStack) {
  BackMgr::S().Init(true);
  TipDialogPanel* tip = OpenTip({std::string("x")});
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Frame();  // ignored: still popping in
  // Longer than a whole close animation, so a press that had been accepted, not ignored, would
  // have removed the dialog by now.
  Frames(25);
  EXPECT_NE(mgr().FindPanel<TipDialogPanel>(), nullptr);
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Frames(20);
  EXPECT_EQ(mgr().FindPanel<TipDialogPanel>(), nullptr);
  (void)tip;
}

TEST_F(CommonDialogTest, TheWaitingOverlayPausesTheBackKeyAndClosesItselfAtItsTimeOut) {
  auto* waiting = mgr().OpenTopPanel<WaitingPanel>();
  ASSERT_NE(waiting, nullptr);
  Frame();
  EXPECT_TRUE(BackMgr::S().isPause);
  // Half of the 10 s time-out.
  Frames(60 * 5);
  mgr().OpenTopPanel<WaitingPanel>();  // opened again: the timer starts over
  Frame();
  EXPECT_LT(waiting->timer(), 0.1f);
  // 591 frames since the second opening are 9.85 s, though nearly 15 s since the first, so only a
  // restarted timer keeps the overlay open. Twenty more frames reach 10.18 s.
  Frames(60 * 10 - 10);
  EXPECT_NE(mgr().FindPanel<WaitingPanel>(), nullptr);
  Frames(20);
  EXPECT_EQ(mgr().FindPanel<WaitingPanel>(), nullptr);
  EXPECT_FALSE(BackMgr::S().isPause);
}

TEST_F(CommonDialogTest, FloatMessagesStartSpacedLastInFirstOutAndThePanelClosesWhenDone) {
  FloatMessagePanel::ShowFloatMsg("one");
  Frame();
  auto* panel = dynamic_cast<FloatMessagePanel*>(mgr().FindPanel(EngineUI::FloatMessagePanel));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(mgr().GetPanelFromActive(UIKeyValue(EngineUI::FloatMessagePanel))->sortIndex(),
            20'000'001);
  // Lets the spacing after "one" run out, so "two" can start at once.
  Frames(10);
  panel->PlayFloatMessage("two");
  panel->PlayFloatMessage("three");
  panel->PlayFloatMessage("four");
  // One starts at once, the others wait; the newest waiting one starts next.
  EXPECT_EQ(panel->shownTexts(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(panel->waitingCount(), 2u);
  // Seven frames, about 0.12 s, are enough for one more start but not for two. "three" and "four"
  // wait, and "four" goes first as the newer.
  Frames(7);
  EXPECT_EQ(panel->shownTexts().back(), "four");
  Frames(7);
  EXPECT_EQ(panel->shownTexts().back(), "three");
  FloatMessagePanel::ShowFloatMsg("five");  // the open panel takes it; no second instance
  EXPECT_EQ(mgr().activePanels().size(), 1u);
  Frames(60 * 2);
  EXPECT_EQ(mgr().FindPanel(EngineUI::FloatMessagePanel), nullptr);
}

TEST_F(CommonDialogTest, ALongMessageEnlargesTheBackgroundAndAShorterOneKeepsIt) {
  FloatMessagePanel::ShowFloatMsg("short");
  Frames(12);
  auto* panel = dynamic_cast<FloatMessagePanel*>(mgr().FindPanel(EngineUI::FloatMessagePanel));
  ASSERT_NE(panel, nullptr);
  ASSERT_GT(panel->m_Root->childCount(), 0);
  auto* item = panel->m_Root->GetChild(0)->gameObject()->GetComponent<FloatMessageItem>();
  ASSERT_NE(item, nullptr);
  const float start = item->m_Bg->rect().height;
  FloatMsg longMsg(std::string(400, 'w') + " the end");
  // Sets the text on the item directly, past the panel's queue, so the same background is measured
  // before and after.
  item->SetFloatMsg(&longMsg);
  // Brings the layout up to date within this frame; the height is read right after it.
  engine::Canvas::ForceUpdateCanvases();
  const float grown = item->m_Bg->rect().height;
  EXPECT_GT(grown, start);
  FloatMsg shortMsg("hi");
  item->SetFloatMsg(&shortMsg);
  EXPECT_FLOAT_EQ(item->m_Bg->rect().height, grown);
}

}  // namespace
}  // namespace paneltest
