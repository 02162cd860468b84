// The letter tile from its template: looks, the block skin, removal, reset and the skeleton
// intro.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Instantiate.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "puzzle/board/BlockSkin.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace puzzletest {
namespace {

// Builds letter tiles from their template under the fixture's canvas and follows them through
// set-up, selection, hinting, skinning, removal and the entry motions. Most tests work on a lone
// tile from NewTile; the theme test goes through the grid, because the grid is what recolours its
// tiles. The fixture's host supplies the theme colour and the skin id, so a test sets them before
// the set-up or update that reads them. Motions advance only when a test runs frames, each a
// sixtieth of a second.
class GridLetterTileTest : public BoardFixture {
 protected:
  // The tile comes back without a Setup call, so a test can first place it or change the host. The
  // canvas is the parent of the new object, and the returned pointer is only borrowed.
  GridLetterTile* NewTile() {
    std::string error;
    auto loaded = engine::AssetSource::current().LoadTemplate("UI/Board/GridLetterTile", &error);
    EXPECT_NE(loaded, nullptr) << error;
    engine::GameObject* go = engine::Instantiate(*loaded, canvas->transform());
    return go->GetComponent<GridLetterTile>();
  }
  // Compares sprite pointers, so it is true for the selected look whether a selection or a hint
  // put it there.
  static bool OnLook(GridLetterTile* t) { return t->bkgImage->sprite() == t->selectBgSprite; }
};

TEST_F(GridLetterTileTest, SetUpTakesTheThemeTileAndALetterZeroBlanksIt) {
  GridLetterTile* tile = NewTile();
  tile->Setup(u'Q', {1, 1});
  EXPECT_TRUE(tile->initialized());
  EXPECT_EQ(tile->LetterText()->text(), "Q");
  ASSERT_NE(tile->normalBgSprite, nullptr);
  EXPECT_EQ(tile->bkgImage->sprite(), tile->normalBgSprite);
  EXPECT_FLOAT_EQ(tile->LetterTileGroup->alpha(), 1);
  // Letter 0 hides the letter group through its alpha and also stops it blocking raycasts, so a
  // blank tile cannot catch a touch meant for something else.
  tile->Setup(0, {1, 1});
  EXPECT_FLOAT_EQ(tile->LetterTileGroup->alpha(), 0);
  EXPECT_FALSE(tile->LetterTileGroup->blocksRaycasts());
}

TEST_F(GridLetterTileTest, TilesTakeTheThemeColourAndTheGridRecoloursThemOnATheme) {
  auto sprite = [](const std::string& name) {
    return engine::AssetSource::current().LoadSprite("Art/tinted/" + name, nullptr);
  };
  // Set before Load, since the tiles pick their block sprite while the grid is being built.
  host->themeColor = 4;
  Load({"AB"});
  GridLetterTile* tile = grid->CellAt(0, 0)->letterTile.get();
  EXPECT_EQ(tile->bkgImage->sprite(), sprite("_block_4"));
  for (int colour = 1; colour <= 7; ++colour) {
    host->themeColor = colour;
    grid->UpdateTileTheme();
    EXPECT_EQ(tile->bkgImage->sprite(), sprite("_block_" + std::to_string(colour))) << colour;
  }
  // A hinted tile keeps its hint look through a theme change.
  tile->ShowHint(false);
  host->themeColor = 2;
  grid->UpdateTileTheme();
  EXPECT_EQ(tile->bkgImage->sprite(), tile->selectBgSprite);
  // The new theme's sprite is stored even while the hint look covers it: colour 2 gives _block_2
  // here, although the image still shows the select sprite.
  EXPECT_EQ(tile->normalBgSprite, sprite("_block_2"));
}

TEST_F(GridLetterTileTest, AHintedTileKeepsTheSelectedLookWhenDeselectedButLosesItsStar) {
  GridLetterTile* tile = NewTile();
  tile->Setup(u'A', {1, 1});
  // First the same select and deselect without a hint, to show that the look is normally lost; the
  // hinted round below differs only by ShowHint.
  tile->SetSelected(true, false);
  EXPECT_TRUE(OnLook(tile));
  tile->SetSelected(false, false);
  EXPECT_FALSE(OnLook(tile));
  tile->ShowHint(false);
  // The Ref turns null once its object is destroyed, which is how the check after the frame can
  // see the star's end.
  engine::Ref<engine::GameObject> star = engine::GameObject::CreateUI("star");
  tile->SetTipStarEffect(star.get());
  tile->SetSelected(true, false);
  tile->SetSelected(false, false);
  EXPECT_TRUE(OnLook(tile));
  EXPECT_EQ(tile->LetterText()->color(), tile->selectedLetterColor);
  // The tile lets go of the star at once on deselection, while the object itself is gone only
  // after the next frame.
  EXPECT_EQ(tile->tipStarEffect(), nullptr);
  Frame();
  EXPECT_EQ(star.get(), nullptr);  // destroyed
  tile->HideHint(false);
  EXPECT_FALSE(OnLook(tile));
  // A new set-up clears the hint.
  tile->ShowHint(false);
  tile->Setup(u'A', {1, 1});
  EXPECT_FALSE(tile->IsHintDisplayed());
}

TEST_F(GridLetterTileTest, TheRemovalCallbackRunsOnceAndASecondRemoveReplacesIt) {
  GridLetterTile* tile = NewTile();
  tile->Setup(u'A', {1, 1});
  int first = 0, second = 0;
  tile->Remove([&](engine::GameObject*) { ++first; });
  // Three frames leave the first removal still running, so the second call replaces its callback
  // before it could fire.
  Frames(3);
  tile->Remove([&](engine::GameObject*) { ++second; });
  Frames(30);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // A finished removal leaves the tile object in place, shrunk to scale 0 and with its letter
  // object switched off.
  EXPECT_FLOAT_EQ(tile->transform()->localScale().x, 0);
  EXPECT_FALSE(tile->LetterText()->gameObject()->activeSelf());
}

TEST_F(GridLetterTileTest, ABlockSkinReplacesThePlainTileUntilReset) {
  // The skin id must be in the host before Setup, which then hides the plain group and shows the
  // skin with the letter on it.
  host->skinId = 3;
  GridLetterTile* tile = NewTile();
  tile->Setup(u'K', {1, 1});
  EXPECT_FALSE(tile->oldGroup->activeSelf());
  ASSERT_TRUE(tile->blockSkin->gameObject()->activeSelf());
  EXPECT_EQ(tile->blockSkin->skinId(), 3);
  EXPECT_EQ(tile->blockSkin->skinText->text(), "K");
  // Set up again without a reset: the skin keeps its first text.
  tile->Setup(u'Z', {1, 1});
  EXPECT_EQ(tile->blockSkin->skinText->text(), "K");
  host->skinId = 0;
  // Reset clears the initialized flag and swaps the two groups back, so the plain tile is active
  // again without another Setup.
  tile->Reset();
  EXPECT_FALSE(tile->initialized());
  EXPECT_TRUE(tile->oldGroup->activeSelf());
  EXPECT_FALSE(tile->blockSkin->gameObject()->activeSelf());
}

TEST_F(GridLetterTileTest, TheSkeletonScalesToTheBaseWidthAndTheIntroShowsTheLetterAtAlpha) {
  GridLetterTile* tile = NewTile();
  tile->Setup(u'M', {1, 1});
  // s = width / 156 x 1.3
  EXPECT_NEAR(tile->skeletonRect->localScale().x, 152.0f / 156 * 1.3f, 1e-5);
  ASSERT_TRUE(tile->skeletonGraphic->valid());
  tile->RotationAnim();
  // The intro hides the tile's own letter group straight away, and the skeleton's word stays off
  // until the animation's event.
  EXPECT_FLOAT_EQ(tile->LetterTileGroup->alpha(), 0);
  EXPECT_FALSE(tile->skeletonWord->gameObject()->activeSelf());
  // 22 frames are about 0.37 s, after the event but before the end, so the word shows while the
  // letter group is still hidden.
  Frames(22);  // past the event at 0.34 s
  EXPECT_TRUE(tile->skeletonWord->gameObject()->activeSelf());
  EXPECT_EQ(tile->skeletonWord->text(), "M");
  EXPECT_FLOAT_EQ(tile->LetterTileGroup->alpha(), 0);
  // 32 frames in all, about 0.53 s: the letter group is back before the word has gone.
  Frames(10);  // the animation completes at 0.48 s
  EXPECT_FLOAT_EQ(tile->LetterTileGroup->alpha(), 1);
  Frames(20);  // the word fades out and hides
  EXPECT_FALSE(tile->skeletonWord->gameObject()->activeSelf());
}

TEST_F(GridLetterTileTest, EntryMotionsEndAtRest) {
  GridLetterTile* tile = NewTile();
  tile->RectT()->set_anchoredPosition({10, 20});
  // The scale given to Setup is the resting scale, so the entry motion must end at 0.5 and not at
  // 1.
  tile->Setup(u'A', {0.5f, 0.5f});
  tile->EnterScaleAnim(0.1f);
  EXPECT_FLOAT_EQ(tile->transform()->localScale().x, 0);
  Frames(30);
  EXPECT_FLOAT_EQ(tile->transform()->localScale().x, 0.5f);
  tile->DropAnim({}, -1000, 0.2f);
  // The tile jumps to its start before any frame runs: 20 - (-1000) = 1020. The motion then brings
  // it back to the 20 it had.
  EXPECT_FLOAT_EQ(tile->RectT()->anchoredPosition().y, 1020);
  Frames(20);
  EXPECT_FLOAT_EQ(tile->RectT()->anchoredPosition().y, 20);
}

}  // namespace
}  // namespace puzzletest
