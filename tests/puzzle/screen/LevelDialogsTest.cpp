// The level screen's dialogs opened through the panel manager: the dictionary with its pages and
// its report, the bonus words with their counter, the one-time bonus tip, the message tip's
// placement and the lightning unlock.
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/panels/BackMgr.h"
#include "puzzle/screen/DictionaryDialogPanel.h"
#include "puzzle/screen/ExtraDialogPanel.h"
#include "puzzle/screen/SmallDialogs.h"
#include "tests/puzzle/screen/DialogFixture.h"

namespace screentest {
namespace {

// Definitions for "dog"; a report reaches the back end only when `online`.
class DictionaryHost : public TestHost {
 public:
  // The key is lower case while the levels spell their words in capitals, so a hit for DOG also
  // shows that the word is lower-cased on its way here.
  std::optional<MainGame::WordDefinitions> FindDefinitions(const std::string& word) const override {
    if (word != "dog" || !arrived) return std::nullopt;
    return MainGame::WordDefinitions{
        "dog", -1, {{"n", "a pet that barks"}, {"v", ""}, {"v", "to follow"}}};
  }
  // It never suspends: once started it notes the call, answers through done and ends. That lets a
  // test check the outcome right after ReportClick, without running frames.
  engine::Routine SendWordReport(std::string word, std::function<void(bool)> done) override {
    Note("report " + word);
    done(online);
    co_return;
  }
  bool arrived = true;
  bool online = true;
};

class LevelDialogsTest : public DialogFixture {
 protected:
  // The host must be replaced and wired before a panel opens. The typed pointer is kept beside it
  // so that a test can switch online in the middle of a dialog.
  LevelDialogsTest() {
    dictionary = std::make_shared<DictionaryHost>();
    host = dictionary;
    MainGame::WireLevelScreenHost(host);
  }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }
  // Counts attempts, failed ones included, because the note is made before the answer is given.
  int Reports() const {
    return static_cast<int>(std::count(host->calls().begin(), host->calls().end(), "report DOG"));
  }
  std::shared_ptr<DictionaryHost> dictionary;
};

TEST_F(LevelDialogsTest, DictionaryShowsDefinitionsAndPagesThroughFoundWords) {
  Level({"CAT", "DOG", "BIRD"}, {"CAT", "DOG"});
  auto* d = Open<MainGame::DictionaryDialogPanel>(
      "DictionaryDialogPanel", TesselFramework::PanelArgs(MainGame::DictionaryArgs{1, "DOG"}));
  ASSERT_TRUE(d);
  EXPECT_EQ(TextOf(d->countText), "2/2");
  EXPECT_TRUE(d->leftBtn->gameObject()->activeSelf());
  EXPECT_FALSE(d->rightBtn->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(d->wordText), "DOG");
  // The verb entry without text takes no number, so the third definition is printed as 2.
  EXPECT_EQ(TextOf(d->explainText), "1.(n) a pet that barks\r\n\r\n2.(v) to follow\r\n\r\n");
  d->OnClickBefore();
  EXPECT_EQ(TextOf(d->countText), "1/2");
  // The host knows nothing of CAT, so the dialog shows its fallback text and also asks for the
  // word, which the define call records.
  EXPECT_EQ(TextOf(d->explainText), "No definition found for this word.");
  EXPECT_TRUE(host->HasCall("define CAT"));
  // Asked once per dialog; the answer's event refreshes it.
  d->OnClickNext();
  d->OnClickBefore();
  EXPECT_EQ(std::count(host->calls().begin(), host->calls().end(), "define CAT"), 1);
}

TEST_F(LevelDialogsTest, AReportIsSentOncePerLevelButAFailedOneMayBeSentAgain) {
  Level({"CAT", "DOG"}, {"DOG"});
  auto* d = Open<MainGame::DictionaryDialogPanel>(
      "DictionaryDialogPanel", TesselFramework::PanelArgs(MainGame::DictionaryArgs{1, "DOG"}));
  ASSERT_TRUE(d);
  // A failed send leaves the word unmarked, so the second click goes out again and the count
  // reaches 2.
  dictionary->online = false;
  d->ReportClick();
  EXPECT_FALSE(host->IsReportWord(1, "DOG"));
  d->ReportClick();
  EXPECT_EQ(Reports(), 2);
  // Now the first click succeeds and marks the word, and the second is stopped by that mark before
  // it reaches the host. Sends go from 2 to 3, while the click event has counted all four taps.
  dictionary->online = true;
  d->ReportClick();
  d->ReportClick();
  EXPECT_EQ(Reports(), 3);
  EXPECT_TRUE(host->IsReportWord(1, "DOG"));
  EXPECT_EQ(std::count(host->events().begin(), host->events().end(), "click_error_report_with_dic"),
            4);
}

TEST_F(LevelDialogsTest, BonusWordsFlowAndTheCounterShowsItsFill) {
  class Counter : public TestHost {
   public:
    int32_t ExtraNowCount() const override { return 7; }
  };
  host = std::make_shared<Counter>();
  MainGame::WireLevelScreenHost(host);
  // Nine words are needed to overflow one line of the container; with too few, the wrapping check
  // at the end would fail.
  Level({"CAT"}, {}, {"ACT", "TAC", "AT", "TA", "CATS", "SCAT", "ACTS", "CASTS", "TACT"});
  auto* d = Open<MainGame::ExtraDialogPanel>("ExtraDialogPanel");
  ASSERT_TRUE(d);
  EXPECT_EQ(TextOf(d->progressBeeText), "7/10");
  EXPECT_FLOAT_EQ(d->progressBee->fillAmount(), 0.7f);
  EXPECT_EQ(TextOf(d->rewardText), "+50");
  EXPECT_FALSE(d->noWord->activeSelf());
  ASSERT_EQ(d->labels().size(), 9u);
  // Labels on a line are 50 apart; a new line starts at the left edge.
  const float W = d->wordContainer->rect().width;
  auto pos = [&](size_t i) {
    return d->labels()[i]->gameObject()->rectTransform()->anchoredPosition();
  };
  EXPECT_FLOAT_EQ(pos(0).x, -W / 2);
  EXPECT_FLOAT_EQ(pos(1).x, pos(0).x + d->labels()[0]->preferredWidth() + 50);
  bool wrapped = false;
  for (size_t i = 1; i < 9; ++i) {
    // A lower y than the label before marks a line break, since y grows upward. The new line drops
    // by the label's own preferred height plus a gap of 10.
    if (pos(i).y < pos(i - 1).y) {
      wrapped = true;
      EXPECT_FLOAT_EQ(pos(i).x, -W / 2);
      EXPECT_FLOAT_EQ(pos(i).y, pos(i - 1).y - d->labels()[i]->preferredHeight() - 10);
    }
  }
  // Without this the loop could meet no break at all and still pass, leaving the wrapping rules
  // untested.
  EXPECT_TRUE(wrapped);
  EXPECT_TRUE(host->HasEvent("extra_word_dialog"));
}

TEST_F(LevelDialogsTest, NoBonusWordShowsOnlyTheEmptyNote) {
  Level({"CAT"}, {});
  auto* d = Open<MainGame::ExtraDialogPanel>("ExtraDialogPanel");
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->noWord->activeSelf());
  // The container itself is hidden, not just left empty, while the counter keeps showing its start
  // value.
  EXPECT_FALSE(d->wordContainer->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(d->progressBeeText), "0/10");
}

TEST_F(LevelDialogsTest, BonusTipWithoutItsButtonClosesAndFreesTheBackKey) {
  // With no argument there is no button to lift, and so nothing the player could tap to end the
  // tip. It has to close by itself, still count as shown, and leave the shared back-key pause off,
  // or the back key would stay blocked for later panels.
  Open<MainGame::ExtraTipPanel>("ExtraTipPanel");
  Frames(3);
  EXPECT_FALSE(IsOpen("ExtraTipPanel"));
  EXPECT_FALSE(TesselFramework::BackMgr::S().isPause);
  EXPECT_TRUE(host->BonusTipPanelShowed());
}

TEST_F(LevelDialogsTest, BonusTipLiftsTheButtonAndPutsItBackFirstInItsRow) {
  engine::GameObject* row = engine::GameObject::CreateUI("Row");
  row->AddComponent<engine::Canvas>();
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  engine::GameObject::CreateUI("Other", row->transform());
  // Created second, so it starts at index 1. Finding it at index 0 afterwards shows that the tip
  // puts it first rather than restoring its old place.
  engine::GameObject* extra = engine::GameObject::CreateUI("Extra", row->transform());
  auto* button = extra->AddComponent<engine::Button>();
  auto* tip = Open<MainGame::ExtraTipPanel>(
      "ExtraTipPanel", TesselFramework::PanelArgs(MainGame::ExtraTipArgs{extra}));
  ASSERT_TRUE(tip);
  EXPECT_EQ(extra->transform()->parent(), tip->transform());
  // The row's layout is off while the button is away, so the remaining child is not moved into the
  // gap; closing must turn it on again.
  EXPECT_FALSE(layout->enabled());
  EXPECT_TRUE(TesselFramework::BackMgr::S().isPause);
  // The lifted button is itself the way out: its own click ends the tip, which then returns it to
  // the row and releases the back key.
  button->onClick().Invoke();
  Frames(3);
  EXPECT_FALSE(IsOpen("ExtraTipPanel"));
  EXPECT_EQ(extra->transform()->parent(), row->transform());
  EXPECT_EQ(extra->transform()->GetSiblingIndex(), 0);
  EXPECT_TRUE(layout->enabled());
  EXPECT_FALSE(TesselFramework::BackMgr::S().isPause);
}

TEST(MessageTipPlacementTest, OffsetsOfTheLevelScreen) {
  struct Case {
    float arrowY;
    bool up;
    float arrow, bubble, flip;
  };
  // With the screen's offsets (0, -60): below the centre the bubble opens upward 77 above the
  // target and the arrow 80; above it the bubble hangs 85 below and the arrow 80, flipped.
  for (const Case& c : {Case{-300, false, 80, 77, 1}, Case{300, true, -80, -85, -1}}) {
    auto p = MainGame::MessageTipPanel::Place(c.arrowY, -60);
    // isUp tells which half the target is in, not where the bubble goes: a target at 300 gives
    // true, and its bubble hangs below.
    EXPECT_EQ(p.isUp, c.up);
    EXPECT_FLOAT_EQ(p.arrowShiftY, c.arrow);
    EXPECT_FLOAT_EQ(p.bubbleShiftY, c.bubble);
    EXPECT_FLOAT_EQ(p.arrowScaleY, c.flip);
    // The pivot is the bubble's edge nearest the target, its top (1) when hanging and its bottom
    // (0) when opening upward, so the shift holds whatever the bubble's height.
    EXPECT_FLOAT_EQ(p.pivot.y, c.up ? 1.0f : 0.0f);
  }
}

TEST_F(LevelDialogsTest, MessageTipWithoutItsArgumentClosesAtOnce) {
  Open<MainGame::MessageTipPanel>("MessageTipPanel");
  Frames(3);
  EXPECT_FALSE(IsOpen("MessageTipPanel"));
  engine::GameObject* target = engine::GameObject::CreateUI("Target");
  // The same panel given a target is still open after the frames Open runs, so the closing above
  // comes from the missing argument alone.
  auto* tip = Open<MainGame::MessageTipPanel>(
      "MessageTipPanel", TesselFramework::PanelArgs(MainGame::MessageTipArgs{
                             .target = target->transform(), .desc = "Badges"}));
  ASSERT_TRUE(tip);
  EXPECT_TRUE(IsOpen("MessageTipPanel"));
}

TEST_F(LevelDialogsTest, LightningUnlockNamesTheWordsOneLightningLights) {
  class Group2 : public TestHost {
   public:
    int32_t SplashToolTestGroup() const override { return 2; }
  };
  for (bool group2 : {false, true}) {
    // Each round gets a fresh host, so the unlock and the single lightning of the first round
    // cannot satisfy the checks of the second.
    host = group2 ? std::make_shared<Group2>() : std::make_shared<TestHost>();
    MainGame::WireLevelScreenHost(host);
    auto* d = Open<MainGame::SplashUnlockDialogPanel>("SplashUnlockDialogPanel");
    ASSERT_TRUE(d);
    EXPECT_NE(TextOf(d->text).find(group2 ? "of 2 words" : "of 3 words"), std::string::npos)
        << TextOf(d->text);
    // Checked before the button is tapped: opening the dialog already unlocks lightning and gives
    // one, and the tap only has to close it and log the event.
    EXPECT_TRUE(host->SplashUnlocked());
    EXPECT_EQ(host->LightningCount(), 1);
    d->tryFreeBtn->onClick().Invoke();
    Frames(30);
    EXPECT_FALSE(IsOpen("SplashUnlockDialogPanel"));
    EXPECT_TRUE(host->HasEvent("free_try_lightning"));
  }
}

}  // namespace
}  // namespace screentest
