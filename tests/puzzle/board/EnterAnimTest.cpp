// The board's entry: the page chosen by level kind and skin, the tile intros' staggers and
// lengths, and the finish callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzle/board/CellIntroAnims.h"
#include "puzzle/board/EnterAnim.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace puzzletest {
namespace {

class EnterAnimTest : public BoardFixture {
 protected:
  EnterAnimTest() {
    engine::GameObject* go = Make("Page", {1080, 1920});
    enter = go->AddComponent<UI::EnterAnim>();
    enter->board = grid;
    topBar = Make("Top", {1080, 200}, go->transform());
    topBar->rectTransform()->set_anchoredPosition({0, 800});
    enter->top = topBar->AddComponent<engine::CanvasGroup>();
    enter->bottom =
        Make("Bottom", {1080, 200}, go->transform())->AddComponent<engine::CanvasGroup>();
    enter->titleAndWords =
        Make("Words", {1080, 400}, go->transform())->AddComponent<engine::CanvasGroup>();
    engine::GameObject* target = Make("TopTarget", {10, 10}, go->transform());
    target->rectTransform()->set_anchoredPosition({0, 1200});
    enter->topTarget = target->transform();
    enter->AddFinished([this] { ++finished; });
    // Row 2 "AB.C", row 1 ".D..", row 0 "EF..".
    Load({"AB.C", ".D..", "EF.."});
  }
  bool Shown(int r, int c) { return grid->CellAt(r, c)->letterTile->gameObject()->activeSelf(); }
  // Runs frames until `seconds` of game time have passed since now.
  void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  UI::EnterAnim* enter = nullptr;
  engine::GameObject* topBar = nullptr;
  int finished = 0;
};

TEST_F(EnterAnimTest, TheIntrosReturnTheirLengths) {
  EXPECT_NEAR(enter->EnterRotationAnim(), 0.02f, 1e-6);  // last row with a tile x 0.01
  EXPECT_NEAR(enter->EnterDropAnim(), 0.7f, 1e-6);       // C: row 2, third tile: 0.4 + 0.1 + 0.2
  EXPECT_NEAR(enter->EnterScaleAnim(), 0.3f, 1e-6);      // rows x 0.1
}

TEST_F(EnterAnimTest, TheDropStaggersByRowAndByTileWithinTheRowAndFallsFromAbove) {
  host->skinId = 2;  // a block skin: the new page drops the tiles
  float restY = grid->CellAt(1, 1)->letterTile->RectT()->anchoredPosition().y;
  enter->StartEnterAnim();
  EXPECT_FALSE(Shown(0, 0));
  Frame();
  EXPECT_TRUE(Shown(0, 0));
  RunFor(0.15f);
  EXPECT_FALSE(Shown(1, 1));  // D is row 1's first tile: 0.2 s
  RunFor(0.07f);
  EXPECT_TRUE(Shown(1, 1));
  EXPECT_GT(grid->CellAt(1, 1)->letterTile->RectT()->anchoredPosition().y, restY + 500);
  EXPECT_FALSE(Shown(2, 3));  // C: 0.5 s, though it stands in the fourth column
  RunFor(0.3f);
  EXPECT_TRUE(Shown(2, 3));
  RunFor(0.3f);
  EXPECT_NEAR(grid->CellAt(1, 1)->letterTile->RectT()->anchoredPosition().y, restY, 1e-3);
  EXPECT_EQ(finished, 0);  // the bars still come in
  RunFor(0.4f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"sound game_start", "top bar"}));
}

TEST_F(EnterAnimTest, TheNewPageRotatesTheTilesAndSlidesTheBarsInWhileTheyTurn) {
  engine::Vector3 rest = topBar->transform()->position();
  enter->HideMainPage();
  EXPECT_FLOAT_EQ(enter->top->alpha(), 0);
  EXPECT_NEAR(topBar->transform()->position().y, enter->topTarget->position().y, 1e-3);
  enter->StartEnterAnim();
  RunFor(0.1f);
  // The rotation's wait is its stagger only: the bars are on their way while tiles turn.
  EXPECT_TRUE(Shown(2, 0));
  EXPECT_GT(enter->top->alpha(), 0);
  EXPECT_FLOAT_EQ(grid->CellAt(0, 0)->letterTile->LetterTileGroup->alpha(), 0);
  RunFor(0.4f);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(topBar->transform()->position().y, rest.y, 1e-3);
  EXPECT_FLOAT_EQ(enter->titleAndWords->alpha(), 1);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(grid->CellAt(0, 0)->letterTile->LetterTileGroup->alpha(), 1);
}

TEST_F(EnterAnimTest, TheClassicPageWithTheTopicSkinTestPopsTheTilesInAfterTheBars) {
  host->newPage = false;
  host->topicSkin = true;
  enter->StartEnterAnim();
  RunFor(0.35f);
  EXPECT_FALSE(Shown(0, 0));  // the bars come first (0.1 + 0.3 s)
  EXPECT_TRUE(host->calls.empty() || host->calls[0] == "top bar");
  RunFor(0.1f);
  EXPECT_TRUE(Shown(0, 0));
  EXPECT_EQ(finished, 0);
  RunFor(0.35f);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(grid->CellAt(2, 0)->letterTile->transform()->localScale().x,
                  grid->activeTileScale());
}

TEST_F(EnterAnimTest, AnEmptyGridTakesNoTimeAndStillFinishesEveryCallbackOnce) {
  int other = 0;
  enter->AddFinished([&] { ++other; });
  Load({"..."});
  EXPECT_FLOAT_EQ(enter->EnterRotationAnim(), 0);
  EXPECT_FLOAT_EQ(enter->EnterDropAnim(), 0);
  EXPECT_FLOAT_EQ(enter->EnterScaleAnim(), 0);
  enter->StartEnterAnim();
  RunFor(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(other, 1);
}

TEST_F(EnterAnimTest, TheUnselectedIntrosReturnTheirLengthsAndBringEveryTileHome) {
  engine::GameObject* go = enter->gameObject();
  enter->boomCellAnim = go->AddComponent<MainGame::BoomCellAnim>();
  enter->circleMoveAnim = go->AddComponent<MainGame::CircleMoveAnim>();
  enter->moveFromSideAnim = go->AddComponent<MainGame::MoveFromSideAnim>();
  enter->moveToRightAnim = go->AddComponent<MainGame::MoveToRightAnim>();
  struct Case {
    const char* name;
    float (UI::EnterAnim::*start)();
    float expected;
  };
  const Case cases[] = {
      // C, row 2 with 4 cells at k = 3: 0.02 x 3 + 0.1 x 2, then 1 + 0.01 x 3; + 0.01.
      {"boom", &UI::EnterAnim::EnterAnimBoom, 1.30f},
      // C: right half, j = 0: 0.05 x 2 + 0.6; + 0.01.
      {"from the side", &UI::EnterAnim::EnterMoveFromSideDown, 0.71f},
      // C at (2, 3): 0.01 x 2 + 0.01 x 3 + 0.6 + 0.1; + 0.01.
      {"to the right", &UI::EnterAnim::EnterMoveToRightBack, 0.76f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR((enter->*c.start)(), c.expected, 1e-4);
    RunFor(c.expected + 0.1f);
    for (const auto& row : grid->GetGrid()) {
      for (const auto& cell : row) {
        if (cell->isBlank) continue;
        engine::Vector3 at = cell->letterTile->transform()->position();
        EXPECT_NEAR(at.x, cell->letterTile->StartPos().x, 0.01);
        EXPECT_NEAR(at.y, cell->letterTile->StartPos().y, 0.01);
      }
    }
  }
  float circle = enter->EnterCircleMove();
  EXPECT_GT(circle, 1.01f);
  EXPECT_LT(circle, 1.2f);
  RunFor(circle + 0.1f);
  engine::Vector3 at = grid->CellAt(2, 3)->letterTile->transform()->position();
  EXPECT_NEAR(at.x, grid->CellAt(2, 3)->letterTile->StartPos().x, 0.01);
}

}  // namespace
}  // namespace puzzletest
