// Panel chains, the transition builder, pages attached inside panels, and the framework's logo
// bar.
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "presentation/panels/FrameworkLogoPanel.h"
#include "presentation/panels/PanelChain.h"
#include "presentation/panels/UIRoot.h"
#include "tests/presentation/panels/PanelFixture.h"

namespace paneltest {
namespace {

// Drives panel chains, the transition builder, attached pages and the logo bar through the panel
// manager, and reads back visibility, counts and log text. Opening returns a panel at once, but
// its open step runs in a later pass, so tests run a frame before they check what that step
// changes. Failure cases start a log capture before the call, as the message is their main
// evidence.
class ChainAndPageTest : public PanelFixture {};

TEST_F(ChainAndPageTest, AChainShowsOnlyItsTopStepAndClosingTheTopShowsTheOneBelow) {
  PanelChain chain;
  EXPECT_EQ(chain.panelCount(), 0);
  chain.CloseTopPanel();  // nothing to close
  // Steps opened in one frame: the lower ones were hidden before their open callbacks ran, so
  // their own open steps show them.
  chain.Open(kA, nullptr);
  chain.Open(kB, nullptr);
  Frame();
  EXPECT_TRUE(Panel(kA)->customVisibleFlag());
  // By now the two lower panels have finished opening, so hiding them lasts and only the top step
  // stays visible.
  chain.Open(kC, nullptr, PanelArgs(7));
  Frame();
  EXPECT_EQ(chain.panelCount(), 3);
  EXPECT_FALSE(Panel(kA)->customVisibleFlag());
  EXPECT_FALSE(Panel(kB)->customVisibleFlag());
  EXPECT_TRUE(Panel(kC)->customVisibleFlag());
  EXPECT_EQ(*Panel(kC)->lastArgs.Find<int>(), 7);
  // Closing removes the top panel itself, so looking it up gives null, and shows just the step
  // directly below; the first panel stays in the chain.
  chain.CloseTopPanel();
  Frame();
  EXPECT_EQ(Panel(kC), nullptr);
  EXPECT_TRUE(Panel(kB)->customVisibleFlag());
  EXPECT_EQ(chain.panelCount(), 2);
}

TEST_F(ChainAndPageTest, ClosingAStepWhosePanelNeverOpenedDoesNothing) {
  // The step is made but never opened. Opening the same panel afterwards shows that the early
  // Close left nothing behind to block it.
  PanelChain::OpenAction step(kA, nullptr);
  step.Close();
  EXPECT_NE(mgr().OpenPanel(kA), nullptr);
}

TEST_F(ChainAndPageTest, TheTransitionBuilderEndsInTheUnregisteredTransitionPanel) {
  base::ScopedLogCapture capture;
  auto builder = TransitionHelper::CreateBuilder();
  builder->SetNextPanelUIID(kB).SetNeedClosePrePanel(true).SetOpenParam(PanelArgs(1));
  EXPECT_EQ(builder->nextPanelUIID(), kB);
  EXPECT_TRUE(builder->needClosePrePanel());
  // Open asks for the transition panel and not for kB, which is only kept as the next one. That
  // panel is not registered, so the result is null and its id is logged.
  EXPECT_EQ(builder->Open(), nullptr);
  EXPECT_TRUE(capture.Contains("UIID:100003"));
}

TEST_F(ChainAndPageTest, SingletonPagesLoadOnceAndFollowTheirPanel) {
  AbstractPanel* a = mgr().OpenPanel(kA);
  Frame();
  std::vector<AbstractPage*> got;
  // Both requests are answered within their calls, as no frame runs before the count is checked.
  // The second gets the page made by the first, which is why it opens only once.
  a->AttachPage(
      kPage, a->transform(), [&](AbstractPage* p) { got.push_back(p); }, true);
  a->AttachPage(
      kPage, a->transform(), [&](AbstractPage* p) { got.push_back(p); }, true);
  ASSERT_EQ(got.size(), 2u);
  ASSERT_NE(got[0], nullptr);
  EXPECT_EQ(got[0], got[1]);
  EXPECT_EQ(a->GetPage(kPage), got[0]);
  auto* page = dynamic_cast<TestPage*>(got[0]);
  EXPECT_EQ(page->opens, 1);
  EXPECT_EQ(page->panelID(), a->panelID());
  // A page that is not a singleton is a new instance and is not found again.
  AbstractPage* other = nullptr;
  a->AttachPage(
      kPage, a->transform(), [&](AbstractPage* p) { other = p; }, false);
  EXPECT_NE(other, nullptr);
  EXPECT_NE(other, got[0]);
  // A page's close request closes the panel; the page closes with it.
  page->CloseSelfPanel();
  // Both effects show at once, without a frame: the page has had its close call and the manager no
  // longer finds the panel.
  EXPECT_EQ(page->closes, 1);
  EXPECT_EQ(mgr().FindPanel(kA), nullptr);
}

TEST_F(ChainAndPageTest, APageFindsWholeTextureSpritesThroughItsOwnLoader) {
  AbstractPanel* a = mgr().OpenPanel(kA);
  Frame();
  std::shared_ptr<engine::Sprite> sprite = a->FindSprite("Resources/Art/ui/ui_white");
  ASSERT_NE(sprite, nullptr);
  // The sprite spans 8 by 8 from the texture's origin, and its pivot is at 0, 0, not in the
  // centre.
  EXPECT_EQ(sprite->rect().width, 8);
  EXPECT_EQ(sprite->rect().height, 8);
  EXPECT_EQ(sprite->rect().x, 0);
  EXPECT_EQ(sprite->pivot().x, 0);
  EXPECT_EQ(sprite->pivot().y, 0);
  base::ScopedLogCapture capture;
  EXPECT_EQ(a->FindSprite("Resources/Art/ui/no_such_picture"), nullptr);
  EXPECT_TRUE(capture.Contains("Not Find Sprite:Resources/Art/ui/no_such_picture"));
  a->ReleaseAllGlobalRes();
  a->ReleaseAllGlobalRes();  // nothing left to hand back
}

TEST_F(ChainAndPageTest, PageFailuresAreLogged) {
  base::ScopedLogCapture capture;
  // Each of the three calls gets one wrong argument, so each message has a single cause: an id
  // with no open panel, a null parent, and a page id without UI data. The callback is left empty
  // in all of them.
  mgr().LoadPageAsync(4242, kPage, mgr().uiRoot()->transform(), {}, true);
  EXPECT_TRUE(capture.Contains("Not Find Panel To Attach Page:4242"));
  AbstractPanel* a = mgr().OpenPanel(kA);
  mgr().LoadPageAsync(a->panelID(), kPage, nullptr, {}, true);
  EXPECT_TRUE(capture.Contains("Failed to Open Page, parent is Null."));
  mgr().LoadPageAsync(a->panelID(), 4243, a->transform(), {}, true);
  EXPECT_TRUE(capture.Contains("Failed to load UI, Not Find UIData For:4243"));
}

TEST_F(ChainAndPageTest, TheLogoBarCreepsToNinetyNineAndAFullValueEndsTheUpdates) {
  auto* logo = dynamic_cast<FrameworkLogoPanel*>(mgr().OpenPanel(kLogo));
  ASSERT_NE(logo, nullptr);
  Frame();  // opened in the pass, after this frame's update
  Frame();
  EXPECT_EQ(logo->m_FillText->text(), "2%");
  // One update gave 2%; sixty more frames are ample to reach 99%, where the bar waits until a full
  // value is set.
  Frames(60);
  EXPECT_EQ(logo->m_FillText->text(), "99%");
  EXPECT_FLOAT_EQ(logo->m_FillImg->fillAmount(), 0.99f);
  // Takes effect at the next update, which is also the last: the 0.5 set afterwards is never
  // drawn.
  logo->SetProgress(1);
  Frame();
  EXPECT_EQ(logo->m_FillText->text(), "100%");
  logo->SetProgress(0.5f);
  Frame();
  EXPECT_EQ(logo->m_FillText->text(), "100%");  // no more updates
}

}  // namespace
}  // namespace paneltest
