// The level screen's side features as a player meets them: the bonus bar paying bees, bees on
// word lines and their coins, the ticket and badge bars with their flights, collectibles, the
// mission and daily-task buttons, and the booster effects and free-offer bubbles.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/EventPayload.h"
#include "puzzle/model/WordLineObjData.h"
#include "puzzle/screen/PropBtnAnim.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/SideFeatureRules.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"
#include "tests/puzzle/screen/ScreenFixture.h"

namespace screentest {
namespace {

using MainGame::EventID;
using MainGame::SideFeatureRules;
using TesselFramework::EnumEventSystem;

// The same prop number is used for the inventory and for the "silent 21 1" lines that the tests
// count, so the constant and those strings must change together.
constexpr int32_t kBee = 21;
// Owning this prop lets a bee be placed without taking one from kBee's count; the two are counted
// separately.
constexpr int32_t kTimeBee = 48;

// The game's side features, switched on and set by each test.
class SideHost : public TestHost {
 public:
  // Found and spent are kept apart so that a payout never lowers what was found. With 20 found and
  // a target of 10, the bar's count goes 20, 10, 0 as two rewards are taken.
  int32_t extraFound = 0;
  int32_t extraSpent = 0;
  int32_t beeGuides = 0;  // how many times the bee guide dialog is still to show
  bool watchAdForBee = false;
  bool rewardAds = false;
  int32_t tickets = 0, foundTickets = 0;
  bool elderly = false, stampPeriod = false, stampActive = false;
  bool tournament = false, challenge = false;
  int32_t badges = 0;
  bool missions = false;
  float missionProgress = 0;
  int32_t tasksDone = 0;
  std::optional<engine::Vector3> coinBar;
  int32_t flyIndex = 0;
  bool adReady = false;
  bool badgeLevel = false;

  int32_t ExtraNowCount() const override { return extraFound - extraSpent; }
  int32_t ExtraTargetCount() const override { return 10; }
  // Takes exactly one target's worth, so a surplus stays on the bar and can fill it again.
  void ExtraGetReward() override { extraSpent += ExtraTargetCount(); }
  // Noted as well as added: the note tells how many payouts were made even after the bees have
  // been spent and PropCount is back at 0.
  void AddPropSilently(int32_t prop, int32_t count) override {
    Note("silent " + std::to_string(prop) + " " + std::to_string(count));
    AddProp(prop, count);
  }
  // Answers true as many times as beeGuides says and then false. With beeGuides at 1 the first
  // call is true and leaves 0; the next stops at the comparison, so the count never goes below
  // zero.
  bool CheckShowBeeGuideDialog() override { return beeGuides > 0 && beeGuides--; }
  bool CheckShowWatchAdForBee() const override { return watchAdForBee; }
  // The callback runs before this returns, with rewardAds as the ad's result. A test can therefore
  // click an ad button and check the reward on the next line, without running frames.
  void ShowReward(const std::string& scene, std::function<void(bool)> done) override {
    Note("reward " + scene);
    if (done) done(rewardAds);
  }
  int32_t LevelTicketCount() const override { return tickets; }
  int32_t LevelFoundTicketCount() const override { return foundTickets; }
  bool IsTestElderlyAnimation() const override { return elderly; }
  bool IsTestStampPeriod() const override { return stampPeriod; }
  bool IsActiveStamp() const override { return stampActive; }
  bool IsTournamentShown() const override { return tournament; }
  bool IsInChallenge() const override { return challenge; }
  int32_t BadgeCount() const override { return badges; }
  bool IsNewMissionRewardEnable() const override { return missions; }
  float MissionStageProgress() const override { return missionProgress; }
  int32_t DailyTaskCanCollectNum() const override { return tasksDone; }
  std::optional<engine::Vector3> CoinBarPosition() const override { return coinBar; }
  int32_t FlyIndex() const override { return flyIndex; }
  bool IsRewardAdReady() const override { return adReady; }
  void RefreshTicket(int32_t count, int32_t level) override {
    Note("ticket " + std::to_string(count) + " level " + std::to_string(level));
  }
  bool IsBadgeLevel() const override { return badgeLevel; }
  void AddSelfBadge(engine::Vector3) override { Note("badge"); }
  // Counts whole lines only, in the calls and the events together, so a test need not know which
  // of the two lists a line went to. A line present in both would count twice.
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(calls().begin(), calls().end(), line) +
                            std::count(events().begin(), events().end(), line));
  }
};

// Runs each test on a real screen wired to a SideHost. Tests set the host's switches before
// OpenLevel; values changed later are followed by the event or refresh call that makes the screen
// read them again.
class LevelSideFeaturesTest : public ScreenFixture {
 protected:
  LevelSideFeaturesTest() {
    side = std::make_shared<SideHost>();
    side->SetShowedNoviceGuide(true);
    side->SetStandInPlayer(12, 0);
    host = side;
    MainGame::WireLevelScreenHost(side);
  }
  // The callback gets the level's progress before the screen shows it, which is how tests put
  // bees, tickets and collectibles on words. Whatever happens on opening, such as placing an owned
  // bee, has begun by the time this returns.
  void OpenLevel(const std::function<void(Model::LevelProgress&)>& prepare = {}) {
    Open({"CAT", "DOG", "SUN", "HAT"}, 7, prepare);
    Settle();
  }
  // With no arguments given the event arrives empty, which some tests use on purpose; events that
  // carry data go through SendPayload instead.
  static void Send(EventID id, TesselFramework::EventArgs args = {}) {
    EnumEventSystem::S().Send(id, args);
  }
  // Raises the click event itself rather than sending a touch, so even a button that is not shown
  // can be clicked. Tests use this to check that a handler guards itself.
  static void Click(engine::Button* b) { b->onClick().Invoke(); }
  // The letters shown and the coins on the word's line.
  std::pair<std::string, size_t> Line(const std::string& word) {
    // The word must be on the list, since the line is used without a check. Letters not yet shown
    // come back as underscores: a bee's CAT reads "C__" with 2 coins.
    UI::WordLine* line = screen->wordList->GetFindWordLine(word);
    return {line->ShownLetters(), line->beeCoinObjects().size()};
  }
  // Counts only the active children of the bees' root, so a clone that has been switched off but
  // still hangs there does not count as flying.
  int BeesFlying() {
    int n = 0;
    engine::Transform* root = screen->BeeAniRoot.get();
    for (int i = 0; i < root->childCount(); ++i)
      n += root->GetChild(i)->gameObject()->activeSelf();
    return n;
  }

  // The same object as the base fixture's host, kept under its own type so that tests can reach
  // the switches. Whoever replaces one must replace the other and wire it again, or the test would
  // set switches the screen never reads.
  std::shared_ptr<SideHost> side;
};

// A half goes to the even neighbour: 12.5 becomes 12, while 13.5 and 14.5 both become 14. Plain
// rounding up would give 13 and 15 for the first and the last. 0.999 already reads 100%.
TEST(SideFeatureRulesTest, MissionPercentRoundsHalvesToEven) {
  struct Case {
    float q;
    const char* text;
  };
  for (const Case& c : {Case{0.125f, "12%"}, Case{0.135f, "14%"}, Case{0.145f, "14%"},
                        Case{0, "0%"}, Case{0.999f, "100%"}, Case{1, "100%"}})
    EXPECT_EQ(SideFeatureRules::MissionPercentText(c.q), c.text) << c.q;
}

// No tickets, no bar. With tickets, the stamp period picks the switch that decides: outside it
// only elderly counts, so active alone shows nothing; inside it only active counts, so elderly
// alone shows nothing.
TEST(SideFeatureRulesTest, TicketBarNeedsTicketsAndItsGroup) {
  struct Case {
    int32_t n;
    bool elderly, period, active, shown;
  };
  for (const Case& c : {Case{0, true, false, false, false}, Case{2, true, false, false, true},
                        Case{2, false, false, true, false}, Case{2, true, true, false, false},
                        Case{2, false, true, true, true}, Case{2, true, true, true, true}})
    EXPECT_EQ(SideFeatureRules::ShowTicketBar(c.n, c.elderly, c.period, c.active), c.shown)
        << c.n << c.elderly << c.period << c.active;
}

TEST(SideFeatureRulesTest, FlightsBendSidewaysUnlessTheEndsMeet) {
  // The control point is the middle of the path moved at right angles to it. From (0,0) to (100,0)
  // the middle is (50,0), and a bend of -100 lifts it to (50,100).
  const engine::Vector3 c = SideFeatureRules::CurveControlPoint({0, 0, 0}, {100, 0, 0}, -100);
  EXPECT_FLOAT_EQ(c.x, 50);
  EXPECT_FLOAT_EQ(c.y, 100);
  // Ends that meet have no direction to bend away from; the point itself must come back, not a
  // division by a zero length.
  const engine::Vector3 same = SideFeatureRules::CurveControlPoint({7, 8, 0}, {7, 8, 0}, -100);
  EXPECT_FLOAT_EQ(same.x, 7);
  EXPECT_FLOAT_EQ(same.y, 8);
  // Type 2 has a sprite of its own; an unknown type such as 7 gives no name at all.
  EXPECT_EQ(SideFeatureRules::WordLineSpriteName(2), "ic_candy");
  EXPECT_FALSE(SideFeatureRules::WordLineSpriteName(7));
}

TEST_F(LevelSideFeaturesTest, TwiceTheTargetPaysTwoBeesAFractionOfASecondApart) {
  OpenLevel();
  // Two full targets of 10. The first is paid during the refresh itself, and the bar stays full
  // because 10 are still left.
  side->extraFound = 20;
  screen->RefreshFindExtra();
  EXPECT_EQ(side->Count("silent 21 1"), 1);
  EXPECT_FLOAT_EQ(screen->extraProgress->fillAmount(), 1);
  Frames(30);  // 0.5 s: the first bee waits for its 0.6 s
  EXPECT_EQ(side->Count("collect_bonusword_bee"), 0);
  // That makes 39 frames, or 0.65 s, just past the first bee's wait.
  Frames(9);
  EXPECT_EQ(side->Count("collect_bonusword_bee"), 1);
  EXPECT_EQ(side->Count("silent 21 1"), 2);  // the second target, paid the same way
  EXPECT_EQ(BeesFlying(), 1);
  // Frame 79, about 1.3 s: the second bee's own 0.6 s wait is over as well.
  Frames(40);
  EXPECT_EQ(side->Count("collect_bonusword_bee"), 2);
  EXPECT_EQ(side->Count("prop_bee_use num=1 level=1"), 2);
  EXPECT_EQ(side->PropCount(kBee), 0);  // both flew to the list
  // Two different words: a line that already has a bee is not chosen again.
  EXPECT_EQ(Progress().beeWords.size(), 2u);
  EXPECT_TRUE(side->HasGetBonusBee());
  EXPECT_EQ(side->ExtraNowCount(), 0);
  EXPECT_FLOAT_EQ(screen->extraProgress->fillAmount(), 0);  // the bar starts again
  // Each bee lands 1.3 s after its word was chosen: first letter shown, coins on the others.
  Frames(90);
  // 169 frames, or 2.8 s, have passed. The second word was chosen at about 1.2 s, so its bee
  // landed at about 2.5 s.
  for (const std::string& w : Progress().beeWords) {
    auto [shown, coins] = Line(w);
    EXPECT_EQ(shown, w.substr(0, 1) + "__") << w;
    EXPECT_EQ(coins, 2u) << w;
  }
  Frames(120);
  EXPECT_EQ(BeesFlying(), 0);  // the flying clones are gone
}

// Both kinds are owned, and the plain bee must be left at 1. The use is still reported with the
// same event as a spent bee.
TEST_F(LevelSideFeaturesTest, ATimedBeePlacesABeeWithoutSpendingOne) {
  side->AddProp(kTimeBee, 1);
  side->AddProp(kBee, 1);
  OpenLevel();
  EXPECT_EQ(Progress().beeWords.size(), 1u);
  EXPECT_EQ(side->PropCount(kBee), 1);
  EXPECT_TRUE(side->HasEvent("prop_bee_use num=1 level=1"));
}

TEST_F(LevelSideFeaturesTest, AResumedLevelShowsItsBeesAgainAndSpendsNothing) {
  side->AddProp(kBee, 3);
  // The saved words stand for bees that were paid for earlier. Opening must redraw their first
  // letters and coins without a flight, an event or a new bee, although 3 are owned.
  OpenLevel([](Model::LevelProgress& p) { p.beeWords = {"CAT", "SUN"}; });
  Frames(2);
  EXPECT_EQ(Line("CAT"), std::make_pair(std::string("C__"), size_t{2}));
  EXPECT_EQ(Line("SUN"), std::make_pair(std::string("S__"), size_t{2}));
  EXPECT_EQ(Line("DOG"), std::make_pair(std::string("___"), size_t{0}));
  EXPECT_EQ(side->PropCount(kBee), 3);
  EXPECT_FALSE(side->HasEvent("prop_bee_use num=1 level=1"));
  EXPECT_EQ(BeesFlying(), 0);
}

TEST_F(LevelSideFeaturesTest, WithNoFreeLineNoBeeFliesAndNoneIsSpent) {
  side->AddProp(kBee, 1);
  OpenLevel([](Model::LevelProgress& p) {
    // The fields are type, word and letter index. The ticket takes CAT and the collectibles take
    // the other three words, so no line is left that could take a bee.
    p.stampTicket = MainGame::WordLineObjData{1, "CAT", 0};
    for (const char* w : {"DOG", "SUN", "HAT"})
      p.wordLineObjs.push_back({2, w, 1});
  });
  EXPECT_TRUE(Progress().beeWords.empty());
  EXPECT_EQ(side->PropCount(kBee), 1);
  EXPECT_EQ(BeesFlying(), 0);
}

TEST_F(LevelSideFeaturesTest, TheFirstBeeWaitsForItsGuideDialogToClose) {
  side->AddProp(kBee, 1);
  // The check made on opening uses up this one guide. When the close event tries again the answer
  // is false, so the bee is placed instead of the dialog opening a second time.
  side->beeGuides = 1;
  OpenLevel();
  EXPECT_TRUE(side->HasCall("dialog 49"));
  EXPECT_TRUE(Progress().beeWords.empty());
  Send(EventID::OnBeeGuideDialogPanelClose);
  EXPECT_EQ(Progress().beeWords.size(), 1u);
  EXPECT_EQ(side->PropCount(kBee), 0);
}

// With the coin bar open, the find pays one coin for each of the two coin letters and clears the
// word's bee. With it closed nothing is paid, and both the coins and the saved bee word stay.
TEST_F(LevelSideFeaturesTest, BeeCoinsArePaidAtTheFindOnlyThroughAnOpenCoinBar) {
  for (bool barOpen : {false, true}) {
    // A fresh host for each pass, wired before the level opens, so that coins and noted calls from
    // the pass before cannot count here.
    side = std::make_shared<SideHost>();
    side->SetShowedNoviceGuide(true);
    side->SetStandInPlayer(12, 0);
    if (barOpen) side->coinBar = engine::Vector3{900, 1800, 0};
    host = side;
    MainGame::WireLevelScreenHost(side);
    // The bee sits on a word that can be spelled at once.
    std::string word;
    // The word is picked inside the callback because what can be spelled depends on the level's
    // own board, and the bee has to be saved before the lines are built.
    OpenLevel([&word](Model::LevelProgress& p) {
      for (const std::string& w : p.words)
        if (word.empty() && p.CheckWordSelectable(w)) word = w;
      p.beeWords = {word};
    });
    Frames(2);
    ASSERT_EQ(Line(word).second, 2u);
    Swipe(word);
    Frames(120);
    ASSERT_TRUE(screen->wordList->GetFindWordLine(word)->IsFind());
    EXPECT_EQ(side->Coins(), barOpen ? 2 : 0) << barOpen;
    EXPECT_EQ(Progress().beeWords.empty(), barOpen) << barOpen;
    EXPECT_EQ(Line(word).second, barOpen ? 0u : 2u) << barOpen;
    // Each pass opens its own screen, so the old one is removed and a frame is run first;
    // otherwise two screens could answer the same events.
    engine::Destroy(screen->gameObject());
    Frame();
  }
}

// The first listed word that can be spelled on the fresh board.
std::string FirstSelectable(const Model::LevelProgress& p) {
  // Goes in list order, so the same board always gives the same word.
  for (const std::string& w : p.words)
    if (p.CheckWordSelectable(w)) return w;
  // Empty when none of the listed words can be spelled.
  return {};
}

TEST_F(LevelSideFeaturesTest, ATicketOnAFoundWordIsCreditedAndFliesToTheBar) {
  side->tickets = 1;
  // Outside a stamp period this switch is what shows the ticket bar, and so gives the ticket
  // somewhere to fly.
  side->elderly = true;
  side->badgeLevel = true;
  std::string word;
  OpenLevel([&word](Model::LevelProgress& p) {
    word = FirstSelectable(p);
    p.stampTicket = MainGame::WordLineObjData{1, word, 2};
  });
  UI::WordLine* line = screen->wordList->GetFindWordLine(word);
  ASSERT_TRUE(line->hasStampTicket());
  // The picture is fetched while the ticket is still on the line, so that it can be checked again
  // after the find has taken the ticket away.
  engine::Image* ticket = line->wordLineFormlet.get();
  EXPECT_TRUE(ticket->gameObject()->activeInHierarchy());
  // The ticket hangs on the box of its saved letter, index 2, rather than on the line, so it sits
  // over that letter.
  EXPECT_EQ(ticket->transform()->parent(), line->words()[2]->transform());
  EXPECT_EQ(ticket->gameObject()->rectTransform()->sizeDelta(), (engine::Vector2{4, 4}));
  for (const auto& other : screen->wordList->wordLines()) {
    if (other.get() != line) {
      EXPECT_FALSE(other->hasStampTicket()) << other->wordStr();
    }
  }
  Swipe(word);
  Frames(90);
  ASSERT_TRUE(line->IsFind());
  EXPECT_FALSE(line->hasStampTicket());
  EXPECT_FALSE(ticket->enabled());
  EXPECT_TRUE(side->HasCall("ticket 1 level 1"));
  EXPECT_TRUE(side->HasCall("badge"));  // a found word in a tournament raises a badge
  EXPECT_TRUE(screen->imgAnimTicketIcon->gameObject()->activeSelf());  // on its way
}

// A ticket is credited when its letter is reached, not only when its word is found. It must also
// be credited just once, hence the exact count at the end.
TEST_F(LevelSideFeaturesTest, LightningThatReachesTheTicketLetterCollectsIt) {
  side->tickets = 1;
  OpenLevel([](Model::LevelProgress& p) {
    p.stampTicket = MainGame::WordLineObjData{1, "DOG", 1};
  });
  UI::WordLine* line = screen->wordList->GetFindWordLine("DOG");
  ASSERT_TRUE(line->hasStampTicket());
  engine::Image* ticket = line->wordLineFormlet.get();

  // A letter before the ticket's: the ticket stays where it is.
  Progress().lightningTiles["DOG"] = 0;
  line->DoLightningAnim(0, 0);
  Frames(60);
  EXPECT_EQ(line->ShownLetters(), "D__");
  EXPECT_TRUE(line->hasStampTicket());
  EXPECT_FALSE(side->HasCall("ticket 1 level 1"));

  // The saved value is the last letter lit, and the call names the first and last new letters.
  // Letters 1 to 2 pass over the ticket's letter 1 and end beyond it, which must collect it too.
  Progress().lightningTiles["DOG"] = 2;
  line->DoLightningAnim(1, 2);
  Frames(60);
  EXPECT_EQ(line->ShownLetters(), "DOG");
  EXPECT_FALSE(line->IsFind());  // collected without the word found
  EXPECT_FALSE(line->hasStampTicket());
  EXPECT_FALSE(ticket->enabled());
  EXPECT_EQ(side->Count("ticket 1 level 1"), 1);
}

TEST_F(LevelSideFeaturesTest, CoinCollectiblesShowOnlyWhileAnAdCouldPayThem) {
  for (bool ad : {false, true}) {
    side = std::make_shared<SideHost>();
    side->SetShowedNoviceGuide(true);
    side->SetStandInPlayer(12, 0);
    side->adReady = ad;
    host = side;
    MainGame::WireLevelScreenHost(side);
    std::string word;
    OpenLevel([&word](Model::LevelProgress& p) {
      word = FirstSelectable(p);
      // Type 4 is the one that needs an ad. The last entry asks for letter 2 again and is dropped,
      // so these four entries give three collectibles with an ad ready and one without.
      p.wordLineObjs = {{2, word, 0}, {4, word, 1}, {2, word, 2}, {2, word, 2}};
    });
    UI::WordLine* line = screen->wordList->GetFindWordLine(word);
    // Without an ad the coin and everything after it stay off; a letter takes one collectible.
    const size_t shown = ad ? 3 : 1;
    EXPECT_EQ(line->wordLineDatas().size(), shown) << ad;
    size_t icons = 0;
    // Counts the boxes that really carry an icon, so that the line's data and what is drawn are
    // checked against each other.
    for (const auto& box : line->words())
      icons += box->transform()->childCount() > 1;  // its letter, and an icon over it
    EXPECT_EQ(icons, shown) << ad;
    Swipe(word);
    Frames(90);
    // The find collects exactly what was shown: letter 0 in both passes, letter 1 only when its
    // coin was on the line.
    EXPECT_TRUE(side->HasCall("collect wordLine data:" + word + ",0")) << ad;
    EXPECT_EQ(side->HasCall("collect wordLine data:" + word + ",1"), ad);
    engine::Destroy(screen->gameObject());
    Frame();
  }
}

// The level text gives way only when both bars are shown. A challenge hides the badge bar even
// during a tournament, which brings the level text back, as the last case shows.
TEST_F(LevelSideFeaturesTest, TopBarShowsTheBarsTheirFeaturesAllow) {
  struct Case {
    int32_t tickets;
    bool elderly, tournament, challenge;
    bool ticketShown, badgeShown, levelTextShown;
  };
  for (const Case& c : {Case{0, false, false, false, false, false, true},
                        Case{2, true, false, false, true, false, true},
                        Case{0, false, true, false, false, true, true},
                        Case{2, true, true, false, true, true, false},
                        Case{2, true, true, true, true, false, true}}) {
    side = std::make_shared<SideHost>();
    side->SetShowedNoviceGuide(true);
    side->SetStandInPlayer(12, 0);
    side->tickets = c.tickets;
    side->foundTickets = 1;
    side->elderly = c.elderly;
    side->tournament = c.tournament;
    side->challenge = c.challenge;
    side->badges = 7;
    host = side;
    MainGame::WireLevelScreenHost(side);
    OpenLevel();
    // Names the case in a failure: "2110" is 2 tickets, elderly, tournament, no challenge.
    const std::string label = std::to_string(c.tickets) + std::to_string(c.elderly) +
                              std::to_string(c.tournament) + std::to_string(c.challenge);
    EXPECT_EQ(screen->goTicketBar->activeSelf(), c.ticketShown) << label;
    EXPECT_EQ(screen->badgeObj->activeSelf(), c.badgeShown) << label;
    EXPECT_EQ(screen->levelText->transform()->parent()->gameObject()->activeSelf(),
              c.levelTextShown)
        << label;
    if (c.ticketShown) {
      // Found tickets over all the level's tickets.
      EXPECT_EQ(screen->txtTicket->text(), "1/2") << label;
    }
    if (c.badgeShown) {
      EXPECT_EQ(screen->badgeText->text(), "7") << label;
    }
    const auto single = MainGame::MainGamePanel::kSingleBarPos;
    // True when exactly one bar is shown. Either bar then takes the same single place, so neither
    // leaves a gap where the other would be.
    if (c.ticketShown != c.badgeShown) {
      engine::GameObject* bar = c.ticketShown ? screen->goTicketBar.get() : screen->badgeObj.get();
      EXPECT_EQ(bar->rectTransform()->anchoredPosition(), single) << label;
    }
    engine::Destroy(screen->gameObject());
    Frame();
  }
}

TEST_F(LevelSideFeaturesTest, ATicketFliesToItsBarInTheElderlyGroupAndPopsUpOutsideIt) {
  side->tickets = 2;
  side->elderly = true;
  OpenLevel();
  // Any picture on the list will do as the flight's starting point; here it stands in for a
  // collected ticket.
  engine::Image* ticket = screen->wordList->GetFindWordLine("SUN")->unFindImage.get();
  // The count goes up before the event, yet the bar must read "0/2" until the ticket lands, so the
  // number changes together with the picture.
  side->foundTickets = 1;
  TesselFramework::SendPayload(EventID::OnStampTicketCollected, UI::StampTicketCollected{ticket});
  Frames(2);
  EXPECT_TRUE(screen->imgAnimTicketIcon->gameObject()->activeSelf());
  EXPECT_EQ(screen->txtTicket->text(), "0/2");
  Frames(70);
  EXPECT_FALSE(screen->imgAnimTicketIcon->gameObject()->activeSelf());
  EXPECT_EQ(screen->txtTicket->text(), "1/2");
  // The flight has to end on the bar's icon, within half a unit, and not just somewhere near the
  // bar.
  const engine::Vector3 landed = screen->imgAnimTicketIcon->localPosition();
  const engine::Vector3 icon = screen->imgTicketIcon->localPosition();
  EXPECT_NEAR(landed.x, icon.x, 0.5f);
  EXPECT_NEAR(landed.y, icon.y, 0.5f);

  // Outside the group, and without its ticket picture: the pop-up only.
  side->elderly = false;
  // No picture comes with this event, so there is nothing to fly. The pop-up is fully visible
  // after one frame and must have faded out 80 frames later.
  Send(EventID::OnStampTicketCollected);
  Frame();
  EXPECT_FLOAT_EQ(screen->wordLineItem->alpha(), 1);
  Frames(80);
  EXPECT_FLOAT_EQ(screen->wordLineItem->alpha(), 0);
}

TEST_F(LevelSideFeaturesTest, ABadgeFliesFromTheFoundWordToTheBar) {
  side->tournament = true;
  OpenLevel();
  ASSERT_TRUE(screen->badgeObj->activeSelf());
  EXPECT_EQ(screen->badgeText->text(), "0");
  // As with tickets, the host's count rises first and the event then starts the flight.
  side->badges = 1;
  // The flight starts from a position, not from the line object, so it does not depend on the line
  // afterwards.
  const engine::Vector3 from = screen->wordList->GetFindWordLine("CAT")->transform()->position();
  TesselFramework::SendPayload(EventID::OnTourBadgeRefresh, MainGame::TourBadgeFlight{from});
  Frames(2);
  EXPECT_TRUE(screen->badgeAnimImg->gameObject()->activeSelf());
  Frames(70);
  EXPECT_FALSE(screen->badgeAnimImg->gameObject()->activeSelf());
  EXPECT_EQ(screen->badgeText->text(), "1");
  Send(EventID::OnTourBadgeRefresh);  // no position: ignored
  Click(screen->badgeBtn.get());
  EXPECT_TRUE(side->HasCall("dialog 57"));
}

TEST_F(LevelSideFeaturesTest, OnlyCollectiblesWithoutTheirOwnPayoutPopUp) {
  OpenLevel();
  // The types that must stay quiet come first: once a pop-up is up, its alpha of 1 would hide
  // whether a later event raised it. No frames run in between, so each check sees what the handler
  // did at once.
  for (int32_t type : {3, 4, 5}) {
    TesselFramework::SendPayload(EventID::OnCollectWordLineObj,
                                 MainGame::WordLineObjData{type, "CAT", 0});
    EXPECT_FLOAT_EQ(screen->wordLineItem->alpha(), 0) << type;
  }
  Send(EventID::OnCollectWordLineObj);  // no collectible
  EXPECT_FLOAT_EQ(screen->wordLineItem->alpha(), 0);
  TesselFramework::SendPayload(EventID::OnCollectWordLineObj,
                               MainGame::WordLineObjData{2, "CAT", 0});
  EXPECT_FLOAT_EQ(screen->wordLineItem->alpha(), 1);
  ASSERT_TRUE(screen->wordLineImg->sprite());
  EXPECT_EQ(screen->wordLineImg->sprite()->name(), "ic_candy");
}

TEST_F(LevelSideFeaturesTest, TheMissionButtonShowsItsStageAndUnlocksWithAnAnimation) {
  side->missions = true;
  side->missionProgress = 0.125f;
  OpenLevel();
  // The text is rounded but the fill is not: 0.125 fills the ring to exactly 0.125 while the label
  // reads 12%.
  EXPECT_EQ(screen->newMissionProgressText->text(), "12%");
  EXPECT_FLOAT_EQ(screen->newMissionProgressImg->fillAmount(), 0.125f);
  side->missionProgress = 0.135f;
  // The new value is read when the event arrives, with no frame needed.
  Send(EventID::OnNewMissionNextStage);
  EXPECT_EQ(screen->newMissionProgressText->text(), "14%");

  Send(EventID::OnNewMissionFirstUnlock);
  // While the unlock animation runs the button cannot be pressed and its progress is hidden. Both
  // must come back at the end, or the button would stay dead.
  EXPECT_FALSE(screen->newMissionBtn->interactable());
  EXPECT_FLOAT_EQ(screen->newMissionProgressGroup->alpha(), 0);
  Frames(200);
  EXPECT_TRUE(screen->newMissionBtn->gameObject()->activeSelf());
  EXPECT_TRUE(screen->newMissionBtn->interactable());
  EXPECT_FLOAT_EQ(screen->newMissionProgressGroup->alpha(), 1);
  Click(screen->newMissionBtn.get());
  EXPECT_TRUE(side->HasCall("dialog 31"));

  // A challenge hides the button even though missions are still switched on.
  side->challenge = true;
  screen->RefreshNewMissionState();
  EXPECT_FALSE(screen->newMissionBtn->gameObject()->activeSelf());
}

TEST_F(LevelSideFeaturesTest, DailyTasksShowTheirCountAndTheGuideOpensTheTasks) {
  side->tasksDone = 3;
  OpenLevel();
  EXPECT_FALSE(screen->dailyTaskBtn->gameObject()->activeSelf());  // not on this screen
  // The red point keeps its own state although the button above it is hidden, so activeSelf is
  // asked here and not whether it can be seen.
  EXPECT_TRUE(screen->dailyTaskRedPoint->activeSelf());
  EXPECT_EQ(screen->dailyTaskCompleteNum->text(), "3");
  side->tasksDone = 0;
  Send(EventID::OnDailyTaskAndAchieveComplete);
  EXPECT_FALSE(screen->dailyTaskRedPoint->activeSelf());

  screen->ShowOrHideTaskGuide(true);
  EXPECT_TRUE(screen->taskBtnGuide->activeSelf());
  Click(screen->guideDailyTaskBtn.get());
  EXPECT_TRUE(side->HasCall("dialog 52"));
  EXPECT_FALSE(screen->taskBtnGuide->activeSelf());
  // Hidden, the guide's button no longer acts.
  Click(screen->guideDailyTaskBtn.get());
  // HasCall would still be true from the first click, so only the count can show that the second
  // one did nothing.
  EXPECT_EQ(side->Count("dialog 52"), 1);
  Click(screen->dailyTaskBtn.get());
  EXPECT_TRUE(side->HasEvent("click_daily_task"));
}

TEST_F(LevelSideFeaturesTest, TheHintLightLastsFiveSecondsFromItsLatestCall) {
  OpenLevel();
  screen->ShowHintLight();
  EXPECT_TRUE(screen->hintLightObj->activeSelf());
  // 3 s in. A second call must cancel the first one's timer; otherwise the light would go out at 5
  // s, before the check at 7 s.
  Frames(180);
  screen->ShowHintLight();
  Frames(240);  // 7 s after the first call, 4 s after the second
  EXPECT_TRUE(screen->hintLightObj->activeSelf());
  // About 5.2 s after the second call, so its own five seconds are over.
  Frames(70);
  EXPECT_FALSE(screen->hintLightObj->activeSelf());
}

TEST_F(LevelSideFeaturesTest, AnUntouchedFreeSearchIsFollowedByTheFreeBeeOffer) {
  side->watchAdForBee = true;
  side->rewardAds = true;
  OpenLevel();
  side->ShowFlySearch();
  engine::Transform* bubble = screen->freeSearchTrans.get();
  const engine::Vector3 start = screen->flyStartPos->localPosition();
  Frames(2);
  EXPECT_NEAR(bubble->localPosition().x, start.x, 5);
  // Fifteen seconds bring the untouched bubble to its end position. An id of -1 means no timer is
  // running, so any other value shows that the wait for the bee offer has begun.
  Frames(60 * 15);
  EXPECT_NEAR(bubble->localPosition().x, screen->flyEndPos->localPosition().x, 0.5f);
  EXPECT_NE(screen->m_PropBeePrepareTimerId, -1);
  EXPECT_FALSE(screen->freeBeeTrans->activeSelf());
  Frames(60 * 20 + 2);
  EXPECT_TRUE(screen->freeBeeTrans->activeSelf());
  EXPECT_TRUE(side->HasEvent("gamepage_bee_show"));
  // The ad's answer comes back inside the click, so the whole chain is checked without a frame:
  // the offer closes, its timer is cleared, and the bee is paid, placed on a word and spent.
  Click(screen->freeBeeBtn.get());
  EXPECT_FALSE(screen->freeBeeTrans->activeSelf());
  EXPECT_EQ(screen->m_PropBeeShowTimerId, -1);
  EXPECT_TRUE(side->HasCall("silent 21 1"));
  EXPECT_EQ(Progress().beeWords.size(), 1u);
  EXPECT_EQ(side->PropCount(kBee), 0);
  EXPECT_TRUE(side->HasEvent("gamepage_bee_reward_show"));
}

TEST_F(LevelSideFeaturesTest, TappingTheFreeSearchParksItOnlyForTheFirstOffer) {
  side->rewardAds = true;
  OpenLevel();
  side->flyIndex = 1;
  side->ShowFlySearch();  // the stand-in's own index is 0, the test's is 1
  Frames(60);
  Click(screen->freeSearchBtn.get());
  // With another index the tap still pays its hint, but the bubble is not sent to its parking
  // place at x = -1000.
  EXPECT_GT(screen->freeSearchTrans->localPosition().x, -1000);
  EXPECT_TRUE(side->HasEvent("show_ad_reward_bulb"));
  EXPECT_EQ(Progress().tileHints.size(), 1u);

  side->flyIndex = 0;
  Click(screen->freeSearchBtn.get());
  EXPECT_EQ(screen->freeSearchTrans->localPosition(), (engine::Vector3{-1000, 800, 0}));
  EXPECT_TRUE(side->HasEvent("auto_props_reward_show"));
  // Parking must also stop the flight, or a second of frames would carry the bubble away again.
  Frames(60);
  EXPECT_EQ(screen->freeSearchTrans->localPosition(), (engine::Vector3{-1000, 800, 0}));
}

TEST_F(LevelSideFeaturesTest, ARewardFlightShowsTheSearchCountOnlyWhenItLands) {
  OpenLevel();
  side->AddProp(3, 2);  // the reward is already counted
  MainGame::PropButton* search = screen->searchPropBtn.get();
  screen->ShowSearchEffect(3, {0, 0, 0});
  // Two are owned but one is still in the air, so the button shows 2 - 1 = 1. A refresh in the
  // meantime must not reveal the real count early.
  EXPECT_EQ(search->countNumber->text(), "1");
  EXPECT_TRUE(side->HasCall("fly 3 to search"));
  screen->UpdatePropButton();
  EXPECT_EQ(search->countNumber->text(), "1");  // held while flying
  // Just over a second, which is enough to land; the button then shows the real count and follows
  // refreshes again.
  Frames(62);
  EXPECT_EQ(search->countNumber->text(), "2");
  EXPECT_FALSE(search->notRefresh);
  EXPECT_EQ(screen->GetPropPos(3), search->transform()->position());
  // A prop without a button here gives the zero vector.
  EXPECT_EQ(screen->GetPropPos(4), engine::Vector3::zero());
}

TEST_F(LevelSideFeaturesTest, AJumpStopsTwoSecondsAfterItsFirstStart) {
  OpenLevel();
  MainGame::PropBtnAnim* jump = screen->hintPropBtnAnim.get();
  ASSERT_TRUE(jump);
  ASSERT_TRUE(jump->anim);  // the template's jump animator
  // Starts from rest, so a jump begun when the level opened cannot pass for one started below.
  jump->StopJump();
  screen->hintBtn->gameObject()->SetActive(false);
  jump->StartJump();
  EXPECT_FALSE(jump->jumping());  // a hidden button does not jump
  screen->hintBtn->gameObject()->SetActive(true);
  jump->StartJump();
  EXPECT_TRUE(jump->jumping());
  Frames(11);  // near the top of the first hop
  EXPECT_GT(jump->content->localPosition().y, 15);
  Frames(49);
  // One second after the first start. Unlike the hint light, starting again does not extend the
  // time: 122 frames, or 2.03 s, after the first start the jump is over, though only 1.03 s after
  // this one.
  jump->StartJump();
  Frames(62);
  EXPECT_FALSE(jump->jumping());  // the first start's stop
  // Stopping also puts the content back in its place, so no button is left hanging in mid-hop.
  EXPECT_EQ(jump->content->localPosition(), engine::Vector3::zero());
}

}  // namespace
}  // namespace screentest
