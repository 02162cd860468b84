#pragma once
// What the in-level controller (GameBoard) and its boosters need of the game around the puzzle
// that sits above this folder: the game manager's level state and its finish chain, the level
// progress's recording operations (GameProgressMgr, which saves after each), the bonus words, the
// A/B predicates, the word missions, the feature unlocks and the daily tasks. The game connects
// its own host at start-up (Install); until then this base class answers with stand-ins that
// play a level on their own, on the progress of the board host (BoardHost::LevelProgress):
//
//   level state          a flag of the host; CheckLevelFinish sets it when every word is found
//   finish chain         DoLevelFinish and ForceStartGame count their calls and run the
//                        handlers set on the host (onLevelFinish, onForceStartGame)
//   progress operations  change the progress as GameProgressMgr does, and save nothing
//   shuffle              the board generator on the words not found (no board: false, the old
//                        board stays)
//   predicates           no test group, not the first-time tutorial level, the player is on the
//                        newest level, the bonus dictionary is loaded
//   missions, unlocks,   nothing asked, nothing unlocked; the daily-task reports are counted
//   daily tasks          (dailyTaskReports) for tests
//
//   LevelPlayHost::Current().DoLevelFinish();
//   LevelPlayHost::Install(std::make_shared<MyHost>());   // the game, or a test
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/level/BlockEffectSystem.h"
#include "puzzle/model/LevelProgress.h"

namespace UI {

class LevelPlayHost {
 public:
  virtual ~LevelPlayHost() = default;

  static LevelPlayHost& Current();
  // Replaces the host (null puts a fresh stand-in back).
  static void Install(std::shared_ptr<LevelPlayHost> host);

  // --- The game manager (GameMgr) ---

  virtual bool levelFinish() const { return m_LevelFinish; }
  virtual void set_levelFinish(bool value) { m_LevelFinish = value; }
  // GameMgr.errorCount: wrong words in this level.
  virtual int32_t errorCount() const { return m_ErrorCount; }
  virtual void set_errorCount(int32_t value) { m_ErrorCount = value; }
  // Sets levelFinish when every level word is found.
  virtual void CheckLevelFinish();
  // GameMgr.CheckTestClassifyPlayer, after each finish check.
  virtual void CheckTestClassifyPlayer() {}
  // The level's finish chain (GameMgr.DoLevelFinish).
  virtual void DoLevelFinish();
  // Gives up the level and starts the next one (GameMgr.ForceStartGame).
  virtual void ForceStartGame();
  // GameMgr.OnFindGameWord: an empty hook of the game manager.
  virtual void OnFindGameWord() {}
  // GameMgr.UpdateFindExtra: the first-time bonus tip and the bonus counter.
  virtual void UpdateFindExtra() {}
  // GameMgr.ShowFlySearch: the flying free-search offer on the level screen.
  virtual void ShowFlySearch() {}
  virtual bool IsInChallenge() const { return false; }
  virtual bool IsInThemeLevel() const { return false; }
  virtual bool IsOldLevelMode() const { return false; }
  virtual bool IsFunctionLevelMode() const { return false; }
  // The daily challenge's date (year, month 1-12, day) and whether that day is completed.
  virtual int32_t ChallengeMonth() const { return 1; }
  virtual int32_t ChallengeDay() const { return 1; }
  virtual bool ChallengeDayFinished() const { return false; }
  // The theme level's category (LevelConfigMgr.GetLevelThemeConfig); empty without one.
  virtual std::string LevelThemeCategory() const { return {}; }

  // --- The level in play (GameProgressMgr) ---

  // The progress in play; the stand-in: the board host's.
  virtual Model::LevelProgress* Progress();
  virtual int32_t CurrentLevelNum();
  // The player is on the newest level reached.
  virtual bool IsUnLockLevel() const { return true; }
  // Adds the word to findWords, drops it from tipsWords, adds the selectable count to
  // totalFreeDegree; saves.
  virtual void RefreshProgressFindWords(const std::string& word);
  virtual void RefreshProgressExtraWord(const std::string& word);
  // Appends to tipsWords; a word with a tileHints entry gets length - 1 there; saves.
  virtual void RefreshProgressTipWords(const std::string& word);
  // Drops the word from tipsWords and tileHints; saves.
  virtual void RemoveProgressTipWords(const std::string& word);
  // A new tileHints entry starts at 0, an existing one rises by 1; saves.
  virtual void RefreshProgressHintTiles(const std::string& word);
  // showedFreeSearch := true except in a replayed past level.
  virtual void SetSearchShowed();
  virtual void SaveLevelProgress() {}
  // A new board of the words not found at this size; false (board kept) when none was made.
  virtual bool ShuffleBoardData(int32_t rows, int32_t cols);

  // --- Words and predicates (ExtraWordMgr, GameUtility) ---

  virtual bool IsExtraWordLoaded() const { return true; }
  virtual bool IsExtraWord(const std::string& word) const;
  virtual void AddExtra(const std::string& /*word*/) {}
  virtual bool IsNoviceLevel() const { return false; }
  virtual bool IsTestCombo() const { return false; }
  virtual bool IsTestSearchFly() const { return false; }
  virtual bool IsTestNewThemeTopic() const { return false; }
  // GameUtility.IsHaveDictionary: English, Spanish, Portuguese, French or Indonesian.
  virtual bool IsHaveDictionary() const { return true; }
  // FunctionMgr.IsNewFunction(Dictionary) and FunctionData.RemoveFunctionNewState(4).
  virtual bool IsNewDictionaryFunction() const { return false; }
  virtual void RemoveDictionaryNewState() {}
  // The player record's splashToolTestGroup (lightning lists 2 words at 2).
  virtual int32_t SplashToolTestGroup() const { return 0; }

  // --- Other subsystems ---

  // NewMissionRewardMgr.OnFindWord.
  virtual void OnMissionFindWord(bool /*horizontal*/, bool /*forward*/,
                                 const std::string& /*word*/) {}
  // NewMissionRewardMgr.m_FindTargetWord: true when the missions asked for the star; clears it.
  virtual bool TakeMissionFindTargetWord() { return false; }
  // FunctionMgr.CheckFunction(WordFind).
  virtual void CheckFunctionWordFind() {}
  // DailyTaskMgr.CompleteTask(type, errorTimes, continues): UseBooster 4, GetGrade 3.
  static constexpr int32_t kTaskGetGrade = 3;
  static constexpr int32_t kTaskUseBooster = 4;
  virtual void CompleteDailyTask(int32_t type, int32_t errorTimes, int32_t continues);
  // The text of a key in the current language, and the language's two-letter code.
  virtual std::string Localise(const std::string& key) const { return key; }
  virtual std::string LanCode() const { return "en"; }
  // A sound effect at a volume (AudioMgr), and a haptic pulse of a VibrationMgr kind.
  virtual void PlaySound(const std::string& name, float volume);
  virtual void Vibrate(int32_t kind);
  // A short system toast (AndroidNativeHelper.ShowToast).
  virtual void ShowToast(const std::string& text);
  // The tile effect the player has chosen (GameData.curBlockEffectId); the stand-in keeps the
  // default effect. Its animation names come from BlockEffectSystem.
  virtual int32_t CurBlockEffectId() const { return BlockEffectSystem::kDefaultEffect; }
  std::string WordEffectAnimName() const {
    return BlockEffectSystem::GetSinewWordEffectName(CurBlockEffectId());
  }
  std::string BlockEffectAnimName() const {
    return BlockEffectSystem::GetSinewBlockEffectName(CurBlockEffectId());
  }

  // --- Stand-in bookkeeping (tests and the board's own preview) ---
  std::function<void()> onLevelFinish;
  std::function<void()> onForceStartGame;
  int32_t levelFinishCalls = 0;
  int32_t forceStartCalls = 0;
  std::vector<std::pair<int32_t, int32_t>> dailyTaskReports;  // (type, continues)

 private:
  bool m_LevelFinish = false;
  int32_t m_ErrorCount = 0;
};

}  // namespace UI
