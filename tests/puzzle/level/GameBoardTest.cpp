// The in-level controller: judging drags, the word-found sequence up to the level's finish, the
// combo run and the automatic shuffle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/tweens/VibrationMgr.h"
#include "services/EventReportMgr.h"
#include "tests/puzzle/level/LevelFixture.h"

namespace puzzletest {
namespace {

using Vibration = TesselFramework::VibrationMgr::VibrationEnum;

TEST(GameBoardRules, SoundsGridTopComboStepsAndFlightCurve) {
  EXPECT_EQ(UI::GameBoard::SelectSoundName(3), "select_m3");
  EXPECT_EQ(UI::GameBoard::SelectSoundName(12), "select_m9");
  EXPECT_FLOAT_EQ(UI::GameBoard::LoweredTop(-40, 300), -460);
  struct {
    int run;
    bool test;
    int step;
  } steps[] = {{0, false, 0}, {1, false, 0}, {2, false, 1},  {6, false, 5},
               {9, false, 5}, {7, true, 6},  {12, true, 11}, {20, true, 11}};
  for (const auto& c : steps) {
    EXPECT_EQ(UI::GameBoard::ComboStep(c.run, c.test), c.step) << c.run << " " << c.test;
  }
  engine::Vector3 p1, p2;
  TesselFramework::GlideHelper::BezierControlPoints({10, 20, 0}, {110, 420, 0}, p1, p2);
  EXPECT_EQ(p1, engine::Vector3(60, 70, 0));    // S + (0.5 dx, 0.125 dy)
  EXPECT_EQ(p2, engine::Vector3(110, 260, 0));  // S + (dx, 0.6 dy)
}

class GameBoardTest : public LevelFixture {};

TEST_F(GameBoardTest, FindingEveryWordEndsTheLevelAfterTheLastLetterLanded) {
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"});
  DragWord("DOG");
  Settle();
  EXPECT_EQ(Progress().findWords, (std::vector<std::string>{"DOG"}));
  EXPECT_EQ(wordList->shown, (std::vector<std::string>{"DOG"}));
  EXPECT_EQ(level->levelFinishCalls, 0);
  DragWord("CAT");
  int frames = RunUntil([&] { return level->levelFinishCalls > 0; });
  EXPECT_EQ(level->levelFinishCalls, 1);
  // 0.5 s of flight, then 0.3 s and two frames.
  EXPECT_GE(frames, 48);
  EXPECT_TRUE(level->levelFinish());
  Frames(120);
  EXPECT_EQ(level->levelFinishCalls, 1);
  EXPECT_EQ(board->continuousFindNumber(), 2);
  EXPECT_EQ(Progress().comboMax, 2);
}

TEST_F(GameBoardTest, EachKindOfDragIsJudgedWithItsFeedback) {
  host->bonusWords = {"OG"};
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"});
  const std::vector<CellPos> cat = CellsOf("CAT");
  DragCells(cat);
  Settle();
  auto clear = [&] {
    level->sounds.clear();
    level->haptics.clear();
    level->toasts.clear();
  };
  std::vector<std::string> events;
  auto previous = MainGame::EventReportMgr::SetReporter([&](const auto& r) {
    if (r.eventName != "swipe_words") events.push_back(r.eventName + " " + r.argValue);
  });

  // The same word again (its tiles are gone, so as the grid would hand it over): only the
  // found-again feedback.
  clear();
  board->OnWordSelected("CAT", cat, true, true);
  EXPECT_EQ(JudgedSounds(), (std::vector<std::string>{"findRepeat"}));
  EXPECT_EQ(level->haptics, (std::vector<int32_t>{static_cast<int32_t>(Vibration::Repeat)}));
  EXPECT_EQ(board->continuousFindNumber(), 1);
  EXPECT_EQ(level->errorCount(), 0);

  // A bonus word: recorded and reported, the run goes on; found again, a toast.
  clear();
  DragCells({{0, 1}, {0, 2}});
  EXPECT_EQ(Progress().findExtraWords, (std::vector<std::string>{"OG"}));
  EXPECT_EQ(JudgedSounds(), (std::vector<std::string>{"find_rewardCi"}));
  EXPECT_EQ(events, (std::vector<std::string>{"swipe_bonus_word 7"}));
  clear();
  DragCells({{0, 1}, {0, 2}});
  EXPECT_EQ(level->toasts, (std::vector<std::string>{"already_collected"}));
  EXPECT_EQ(JudgedSounds(), (std::vector<std::string>{"findRepeat"}));
  EXPECT_EQ(Progress().findExtraWords.size(), 1u);
  EXPECT_EQ(board->continuousFindNumber(), 1);

  // A wrong run of two letters counts as an error and ends the run; of one letter it only ends
  // the run.
  clear();
  DragCells({{0, 2}, {0, 3}});
  EXPECT_EQ(level->errorCount(), 1);
  EXPECT_EQ(board->continuousFindNumber(), 0);
  EXPECT_EQ(board->continuousErrorCount(), 1);
  EXPECT_EQ(JudgedSounds(), (std::vector<std::string>{"find_error@0.5"}));
  EXPECT_EQ(level->haptics, (std::vector<int32_t>{static_cast<int32_t>(Vibration::Wrong)}));
  DragCells({{0, 3}});
  EXPECT_EQ(level->errorCount(), 1);
  EXPECT_EQ(board->continuousErrorCount(), 1);
  MainGame::EventReportMgr::SetReporter(std::move(previous));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(GameBoardTest, TheHintButtonStartsJumpingAtTheFirstLongWrongRunAfterFourDrags) {
  engine::GameObject* buttons = Make("Buttons", {10, 10});
  auto* anim = buttons->AddComponent<UI::MainGameButtonAnim>();
  board->anim = anim;
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"});
  DragCells({{0, 3}});
  DragCells({{0, 2}, {0, 3}});
  DragCells({{0, 2}, {0, 3}});
  EXPECT_FALSE(board->jumpHint());
  DragCells({{0, 3}});  // the fourth drag, but of one letter
  EXPECT_FALSE(board->jumpHint());
  DragCells({{0, 2}, {0, 3}});
  EXPECT_TRUE(board->jumpHint());
}

TEST_F(GameBoardTest, SelectionSoundsFollowTheLengthCappedAtNine) {
  Start({"CAT", "DOG"}, {"CAT.", "DOGS"});
  for (const char* word : {"C", "CA", "CA", "ABCDEFGHIJKL", "ABCDEFGHIJKLM", ""}) {
    board->OnSelectedWordChanged(word);
  }
  EXPECT_EQ(level->sounds, (std::vector<std::string>{"select_m1@0.5", "select_m2@0.5",
                                                     "select_m9@0.5", "select_m9@0.5"}));
}

TEST_F(GameBoardTest, TheLevelEndsEvenWhenNoLetterCanFly) {
  // No slot for the word in the list: no letter starts, so the arrival cannot wait for one.
  wordList->hasSlots = false;
  Start({"CAT"}, {"CAT"});
  DragWord("CAT");
  RunUntil([&] { return level->levelFinishCalls > 0; });
  EXPECT_EQ(level->levelFinishCalls, 1);
}

TEST_F(GameBoardTest, TheLevelEndsEvenWhenTheLetterPoolGivesNothing) {
  // A pool without a template hands out nothing: no letter flies, and the level still ends.
  TesselFramework::ScenetPoolMgr::S()->AddPool(UI::GameBoard::kLetterTextPoolName, nullptr, 50, 0);
  base::ScopedLogCapture log;
  Start({"CAT"}, {"CAT"});
  DragWord("CAT");
  RunUntil([&] { return level->levelFinishCalls > 0; });
  EXPECT_EQ(level->levelFinishCalls, 1);
  EXPECT_TRUE(log.Contains("text pool error!"));
  TesselFramework::ScenetPoolMgr::S()->RemovePool(UI::GameBoard::kLetterTextPoolName, false);
}

TEST_F(GameBoardTest, APausedFinishCheckWaitsForTheResumeEvent) {
  Start({"CAT"}, {"CAT"});
  TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::PauseGameFinishCheck);
  DragWord("CAT");
  Frames(180);
  EXPECT_EQ(level->levelFinishCalls, 0);
  EXPECT_TRUE(board->textFlying());
  TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::AllFlyFinish);
  RunUntil([&] { return level->levelFinishCalls > 0; });
  EXPECT_EQ(level->levelFinishCalls, 1);
}

// The game closed while the finish check waited (a bonus dialog): the level opens again with
// every word found and an empty board, and finishes so that it is counted.
TEST_F(GameBoardTest, ALevelOpenedWithEveryWordFoundFinishes) {
  wordList->lines = {"CAT"};
  Load({"...", "..."}, {"CAT"});
  Progress().findWords = {"CAT"};
  board->Init();
  RunUntil([&] { return level->levelFinishCalls > 0; });
  EXPECT_EQ(level->levelFinishCalls, 1);
  EXPECT_EQ(level->forceStartCalls, 0);
  EXPECT_EQ(board->finishCalls(), 1);
}

TEST_F(GameBoardTest, ABoardWithoutAWordShufflesItselfAndGivesUpAfterFiveInARow) {
  // Every shuffle "succeeds" but the board stays without a readable word.
  level->shuffleResult = true;
  std::vector<std::string> events;
  auto previous = MainGame::EventReportMgr::SetReporter([&](const auto& r) {
    if (r.eventName == "auto_shuffle") events.push_back(r.argValue);
  });
  base::ScopedLogCapture log;
  Start({"CAT"}, {"AC", "TX"});
  RunUntil([&] { return level->forceStartCalls > 0; });
  MainGame::EventReportMgr::SetReporter(std::move(previous));
  EXPECT_EQ(level->shuffleRequests, 5);
  EXPECT_EQ(events, std::vector<std::string>(5, "7"));
  EXPECT_EQ(level->forceStartCalls, 1);
  EXPECT_EQ(board->shuffleFailedCount(), 6);
  EXPECT_TRUE(log.Contains("shuffle failed count >5"));
}

TEST_F(GameBoardTest, AnAutomaticShuffleThatMakesNoBoardGivesTheLevelUp) {
  level->shuffleResult = false;
  Start({"CAT"}, {"AC", "TX"});
  EXPECT_EQ(level->forceStartCalls, 1);
  EXPECT_EQ(level->shuffleRequests, 1);
}

TEST_F(GameBoardTest, AnAutomaticShuffleMakesAPlayableBoard) {
  Start({"CAT", "DOG"}, {"ACO", "TDG"});
  Settle();
  EXPECT_EQ(level->forceStartCalls, 0);
  EXPECT_FALSE(Progress().GetSelectableWords().empty());
  EXPECT_EQ(Progress().shuffleCount, 0);  // not the player's
}

TEST_F(GameBoardTest, TheComboShowsFromTheSecondWordInARow) {
  engine::GameObject* badge = Make("Combo", {10, 10});
  auto* combo = badge->AddComponent<UI::Combo>();
  board->combo = combo;
  Start({"CAT", "DOG", "EMU"}, {"EMU.", "CAT.", "DOGS"});
  DragWord("DOG");
  Settle();
  EXPECT_EQ(combo->lastEffectName(), "");
  DragWord("CAT");
  Settle();
  EXPECT_EQ(combo->lastEffectName(), "combo_effect_1");
  EXPECT_EQ(combo->lastImageName(), "combo_new_1_en");
  EXPECT_EQ(combo->lastSoundName(), "continuous1");
  EXPECT_EQ(level->dailyTaskReports.back(), std::make_pair(UI::LevelPlayHost::kTaskGetGrade, 1));
}

}  // namespace
}  // namespace puzzletest
