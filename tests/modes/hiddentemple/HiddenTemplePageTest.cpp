/*
 * Drives the temple page through its own click handlers and compares the screen, the saved record
 * and the inventory afterwards. Except on the first visit, the page tests put the record and the
 * inventory into the wanted state before OpenTemple, so that the page is built from it. They then
 * step frames, because dialogs, pop-ups and gem flights need game time to appear and finish. One
 * test at the top needs no page and checks the arithmetic between tap positions and grid cells.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/eventing/EnumEventSystem.h"
#include "modes/hiddentemple/BrickItem.h"
#include "modes/hiddentemple/HiddenBrickInput.h"
#include "modes/hiddentemple/HiddenTempleBox.h"
#include "modes/hiddentemple/MatrixPositionCalculator.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/PanelStateDump.h"
#include "tests/modes/hiddentemple/TempleFixture.h"

namespace MainGame::testing {
namespace {

using Cell = HiddenTempleData::Cell;

// A home host whose reward video answers when the test says so.
class VideoHomeHost : public CountingHomeHost {
 public:
  // Holds the callback of the latest request until the test runs it. A further request overwrites
  // it, so tests empty it whenever they answer.
  std::function<void(const std::string&, bool)> pending;
  // Returns true before the video has an outcome, which lets a test look at the state between the
  // request and the payment.
  bool ShowReward(std::function<void(const std::string&, bool)> callback) override {
    pending = std::move(callback);
    return true;
  }
};

class TemplePageTest : public TempleFixture {
 protected:
  // A returning player: the first-visit guide was given.
  void SkipGuide() { Record().SetGuide(true); }
  void GivePickaxes(int32_t n) { props().AddProp(PropEnum::Pickaxes, n, false); }
  int32_t Pickaxes() { return props().GetPropCount(PropEnum::Pickaxes); }
  // Breaks every cell of a gem through the page, waiting out each flight.
  void BreakGem(HiddenTemplePanel* page, const HiddenTempleData::HiddenGemLevelInfo& gem) {
    // Needs one pickaxe per unbroken cell, granted beforehand: a tap without a pickaxe leaves the
    // cell whole.
    for (const Cell& c : gem.answerPos) {
      page->OnBrickTap(c);
      Frame();
    }
  }
};

TEST(TempleTapsTest, TapsMapToCellsWithTopAndLeftEdgesInside) {
  struct Case {
    engine::Vector2 local;
    bool inside;
    Cell cell;
  };
  // Positions are relative to the grid's centre with y pointing up, and a cell is {row, column}.
  // The grid is 4 * 146 = 584 wide, so its edges lie at 292. For (0, 0) the column is (0 + 292) /
  // 146 = 2 and the row (292 - 0) / 146 = 2. At x = 292 the column would be 4, which is outside.
  // At y = 292.5 the row is slightly below zero; cutting it towards zero would wrongly give row 0.
  for (const Case& c : {Case{{0, 0}, true, {2, 2}}, Case{{-292, 292}, true, {0, 0}},
                        Case{{291.9f, -291.9f}, true, {3, 3}}, Case{{292, 0}, false, {}},
                        Case{{0, 292.5f}, false, {}}}) {
    auto got = HiddenBrickInput::CellAt(c.local, 4, 146);
    ASSERT_EQ(got.has_value(), c.inside) << c.local.x << "," << c.local.y;
    if (got) {
      EXPECT_EQ(*got, c.cell);
    }
  }
  MatrixPositionCalculator calc;
  calc.InitCalculator(4, 146);
  EXPECT_EQ(calc.GetCellPosition(0, 0), (engine::Vector2{-292, 292}));
  // Takes row, then column, and returns the cell's top-left corner: x = -292 + 1 * 146 and y = 292
  // - 3 * 146, both -146.
  EXPECT_EQ(calc.GetCellPosition(3, 1), (engine::Vector2{-146, -146}));
}

TEST_F(TemplePageTest, BoxesShowOpenedReadyCurrentAndFutureLevels) {
  SkipGuide();
  // Passing levels 0 and 1 and claiming box 0 puts the four looks side by side: box 0 claimed, box
  // 1 waiting, box 2 current, boxes 3 and 4 still ahead.
  System().NextLevel();
  System().NextLevel();
  Record().ClaimBox(0);
  HiddenTemplePanel* page = OpenTemple();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->boxes.size(), 5u);
  auto shown = [](const auto& ref) { return ref.get() && ref->gameObject()->activeSelf(); };
  auto sprite = [](HiddenTempleBox* b) { return b->spriteName(); };
  HiddenTempleBox* b0 = page->boxes[0].get();
  HiddenTempleBox* b1 = page->boxes[1].get();
  HiddenTempleBox* b2 = page->boxes[2].get();
  EXPECT_EQ(sprite(b0), "hidden_box1_2");
  EXPECT_TRUE(shown(b0->calimed));
  EXPECT_FALSE(shown(b0->collect));
  EXPECT_EQ(sprite(b1), "hidden_box2_1");
  EXPECT_TRUE(shown(b1->collect));
  EXPECT_TRUE(shown(b1->level_Image));
  EXPECT_TRUE(shown(b2->curLevel_Image));
  EXPECT_FALSE(shown(b2->level_Image));
  for (size_t i : {3u, 4u}) {
    EXPECT_TRUE(shown(page->boxes[i]->level_Image));
    EXPECT_FALSE(shown(page->boxes[i]->curLevel_Image));
  }
  // Box 1 opens with its box animation; box 3 only shows its pop-up, which closes after 3 s.
  page->ClickBox(1);
  Frame();
  EXPECT_EQ(Record().claimBoxId, (std::vector<int32_t>{0, 1}));
  auto* dialog = mgr().FindPanel<RewardCommonDialogPanel>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->boxId(), 102);
  EXPECT_EQ(props().GetPropCount(PropEnum::Diamond), 20);
  mgr().ClosePanel<RewardCommonDialogPanel>();
  // Half a second at the fixture's 60 frames per second, run after the dialog closes and before
  // the next click.
  Frames(30);
  page->ClickBox(3);
  Frames(20);
  EXPECT_TRUE(page->boxes[3]->isPop());
  // Runs 211 frames, so the 3 s have passed even if they were counted from here.
  Seconds(3.5);
  EXPECT_FALSE(page->boxes[3]->isPop());
}

TEST_F(TemplePageTest, TheFirstVisitGivesTwoPickaxesAndGuidesTheFirstGem) {
  HiddenTemplePanel* page = OpenTemple();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Pickaxes(), 2);
  EXPECT_TRUE(page->isGuiding());
  // The pillar display's clip is off while the page is at rest, so the guide's cover dims the
  // whole page.
  EXPECT_FALSE(page->rectMask_RectMask2D->enabled());
  Seconds(0.6);
  EXPECT_TRUE(Record().isShowGuide);
  const auto gem0 = System().levelInfo()->gemPos[0];
  ASSERT_EQ(page->guideGemPos().size(), 2u);  // gem id 2: two cells
  // Each click on the guide's mask spends one pickaxe on one cell. The two gifts therefore exactly
  // pay for the two-cell gem, and the count ends at 0.
  page->OnGemMaskBtnClick();
  Frames(3);
  page->OnGemMaskBtnClick();
  Frames(3);
  EXPECT_EQ(Pickaxes(), 0);
  Seconds(2.5);  // the gem's flight
  EXPECT_EQ(page->unlockGemIndex(), std::vector<int32_t>{0});
  // After the flight the full cover stays up for a while. The guide counts as finished when it has
  // given way to the box cover.
  EXPECT_TRUE(page->allMask->gameObject()->activeSelf());
  Seconds(2.6);
  EXPECT_FALSE(page->allMask->gameObject()->activeSelf());
  EXPECT_TRUE(page->boxMask->gameObject()->activeSelf());
  EXPECT_FALSE(page->isGuiding());
  EXPECT_EQ(Count("knockblock_use_pickaxes"), 2);
  (void)gem0;
}

TEST_F(TemplePageTest, BrokenCellsCostNothingAndNoPickaxeShowsTheTip) {
  SkipGuide();
  GivePickaxes(1);
  HiddenTemplePanel* page = OpenTemple();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->brickCount(), 16u);
  // A cell under no gem's last cell: the first cell of the largest gem.
  const auto& gems = System().levelInfo()->gemPos;
  const Cell cell = gems[3].answerPos.front();  // gem id 3: 2 x 2
  page->OnBrickTap(cell);
  Frame();
  EXPECT_EQ(Pickaxes(), 0);
  EXPECT_TRUE(page->BrickAt(cell)->isBreak());
  // With no pickaxe left, a second tap on the same cell must not add a second entry to unlockPos.
  // The tap after it tries a whole cell, which must stay whole.
  page->OnBrickTap(cell);
  Frame();
  EXPECT_EQ(System().levelInfo()->unlockPos.size(), 1u);
  page->OnBrickTap(gems[3].answerPos[1]);
  Frame();
  EXPECT_EQ(System().levelInfo()->unlockPos.size(), 1u);
  // Looked up in the current language, so the check does not depend on one translation.
  const std::string tip = TesselFramework::I18NMgr::S().GetCurrentLanguageStr("hidden_guide1");
  EXPECT_NE(TesselFramework::PanelStateDump::Toasts().dump().find(tip), std::string::npos);
}

TEST_F(TemplePageTest, TheLastGemOfTheLastLevelMovesTheRecordBeforeTheAnimation) {
  SkipGuide();
  for (int i = 0; i < 4; ++i)
    System().NextLevel();
  // A copy, not a reference: finishing the last gem moves the record to level 5, whose gem list is
  // empty, while BreakGem and the checks still use these cells.
  const auto gems = System().levelInfo()->gemPos;
  ASSERT_EQ(gems.size(), 8u);
  // Every gem but the last found already.
  for (size_t g = 0; g + 1 < gems.size(); ++g)
    for (const Cell& c : gems[g].answerPos)
      Record().AddUnlockPos(c);
  GivePickaxes(static_cast<int32_t>(gems.back().answerPos.size()));
  HiddenTemplePanel* page = OpenTemple();
  ASSERT_NE(page, nullptr);
  // The page works out the finished gems from the unlocked cells when it opens, here the first
  // seven of eight.
  EXPECT_EQ(page->unlockGemIndex().size(), 7u);
  BreakGem(page, gems.back());
  Seconds(0.5);
  // Half a second after the last tap the record is already past level 4 while clicks are still
  // locked, so the progress does not wait for the animation to end.
  EXPECT_EQ(System().curLevel(), 5);
  EXPECT_FALSE(page->isCanClick());
  Seconds(8);
  EXPECT_TRUE(page->allPassMask->gameObject()->activeSelf());
  EXPECT_TRUE(page->isCanClick());
}

TEST_F(TemplePageTest, TheFreeClaimThenVideosThatCountOnlyWhenTheyPay) {
  auto video = std::make_shared<VideoHomeHost>();
  UseHomeHost(video);
  gameData().ou_hiddentempleTestGroup = 2;
  SkipGuide();
  HiddenTemplePanel* page = OpenTemple();
  ASSERT_NE(page, nullptr);
  // The first claim of the day pays one pickaxe without asking the host for a video.
  page->AdClick();
  Frame();
  EXPECT_EQ(Pickaxes(), 1);
  EXPECT_EQ(Record().adCount, 1);
  mgr().ClosePanel<RewardCommonDialogPanel>();
  Frames(30);
  page->AdClick();
  ASSERT_TRUE(video->pending);
  // Empties pending before running the callback, so the next ASSERT_TRUE can pass only if AdClick
  // has made a new request.
  std::exchange(video->pending, nullptr)("", false);
  EXPECT_EQ(Record().adCount, 1);
  EXPECT_EQ(Pickaxes(), 1);
  page->AdClick();
  ASSERT_TRUE(video->pending);
  std::exchange(video->pending, nullptr)("", true);
  EXPECT_EQ(Record().adCount, 2);
  // The free pickaxe plus the three that group 2 pays for a video. The unpaid video added nothing.
  EXPECT_EQ(Pickaxes(), 4);
  EXPECT_EQ(Count("knockblock_reward_ad_show"), 1);
}

TEST_F(TemplePageTest, TheDayChangeWhileOpenGivesTheClaimsBackButKeepsTheButtonsLook) {
  SkipGuide();
  Record().adCount = 3;
  HiddenTemplePanel* page = OpenTemple();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->adFree->gameObject()->activeSelf());
  TesselFramework::EnumEventSystem::S().Send(EventID::OnNextDay);
  // No frame runs between Send and these checks, so the record must be reset by a handler that
  // runs inside Send.
  EXPECT_EQ(Record().adCount, 0);
  EXPECT_FALSE(page->adFree->gameObject()->activeSelf());
}

}  // namespace
}  // namespace MainGame::testing
