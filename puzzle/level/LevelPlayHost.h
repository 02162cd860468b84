#pragma once
// What the in-level controller (GameBoard) and its boosters need of the game around the puzzle
// that sits above this folder: the game manager's level state and its finish chain, the level
// progress's recording operations (GameProgressMgr: the rules live on Model::LevelProgress, the
// host applies them to the level in play and saves), the bonus words, the A/B predicates, the
// word missions, the feature unlocks and the daily tasks. An interface: the program wires the
// game's implementation in its composition root (the level screen's host answers for both), the
// template viewer its preview answers, a test its stand-in.
//
//   LevelPlayHost::Current().DoLevelFinish();
//   base::Service<LevelPlayHost>::Wire(host);   // the composition root
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Service.h"
#include "puzzle/level/BlockEffectSystem.h"
#include "puzzle/model/LevelProgress.h"

namespace UI {

class LevelPlayHost {
 public:
  virtual ~LevelPlayHost() = default;

  // The wired host; throws base::ServiceNotWired when there is none.
  static LevelPlayHost& Current() { return base::Service<LevelPlayHost>::Get(); }

  // --- The game manager (GameMgr) ---

  virtual bool levelFinish() const = 0;
  virtual void set_levelFinish(bool value) = 0;
  // GameMgr.errorCount: wrong words in this level.
  virtual int32_t errorCount() const = 0;
  virtual void set_errorCount(int32_t value) = 0;
  // Sets levelFinish when every level word is found.
  virtual void CheckLevelFinish() = 0;
  // GameMgr.CheckTestClassifyPlayer, after each finish check.
  virtual void CheckTestClassifyPlayer() = 0;
  // The level's finish chain (GameMgr.DoLevelFinish).
  virtual void DoLevelFinish() = 0;
  // Gives up the level and starts the next one (GameMgr.ForceStartGame).
  virtual void ForceStartGame() = 0;
  // GameMgr.OnFindGameWord: an empty hook of the game manager.
  virtual void OnFindGameWord() = 0;
  // GameMgr.UpdateFindExtra: the first-time bonus tip and the bonus counter.
  virtual void UpdateFindExtra() = 0;
  // GameMgr.ShowFlySearch: the flying free-search offer on the level screen.
  virtual void ShowFlySearch() = 0;
  virtual bool IsInChallenge() const = 0;
  virtual bool IsInThemeLevel() const = 0;
  virtual bool IsOldLevelMode() const = 0;
  virtual bool IsFunctionLevelMode() const = 0;
  // The daily challenge's date (month 1-12, day) of the level in play (January 1 while it has
  // none) and whether that day is completed.
  virtual int32_t ChallengeMonth() const = 0;
  virtual int32_t ChallengeDay() const = 0;
  virtual bool ChallengeDayFinished() const = 0;
  // The theme level's category (LevelConfigMgr.GetLevelThemeConfig); empty without one.
  virtual std::string LevelThemeCategory() const = 0;

  // --- The level in play (GameProgressMgr) ---

  // The progress in play (the board host's); null when no level is loaded.
  virtual Model::LevelProgress* Progress() = 0;
  virtual int32_t CurrentLevelNum() = 0;
  // The player is on the newest level reached.
  virtual bool IsUnLockLevel() const = 0;
  // Adds the word to findWords, drops it from tipsWords, adds the selectable count to
  // totalFreeDegree; saves.
  virtual void RefreshProgressFindWords(const std::string& word) = 0;
  virtual void RefreshProgressExtraWord(const std::string& word) = 0;
  // Appends to tipsWords; a word with a tileHints entry gets length - 1 there; saves.
  virtual void RefreshProgressTipWords(const std::string& word) = 0;
  // Drops the word from tipsWords and tileHints; saves.
  virtual void RemoveProgressTipWords(const std::string& word) = 0;
  // A new tileHints entry starts at 0, an existing one rises by 1; saves.
  virtual void RefreshProgressHintTiles(const std::string& word) = 0;
  // showedFreeSearch := true except in a replayed past level.
  virtual void SetSearchShowed() = 0;
  virtual void SaveLevelProgress() = 0;
  // A new board of the words not found at this size; false (board kept) when none was made.
  virtual bool ShuffleBoardData(int32_t rows, int32_t cols) = 0;

  // --- Words and predicates (ExtraWordMgr, GameUtility) ---

  virtual bool IsExtraWordLoaded() const = 0;
  virtual bool IsExtraWord(const std::string& word) const = 0;
  virtual void AddExtra(const std::string& word) = 0;
  virtual bool IsNoviceLevel() const = 0;
  virtual bool IsTestCombo() const = 0;
  virtual bool IsTestSearchFly() const = 0;
  virtual bool IsTestNewThemeTopic() const = 0;
  // GameUtility.IsHaveDictionary: English, Spanish, Portuguese, French or Indonesian.
  virtual bool IsHaveDictionary() const = 0;
  // FunctionMgr.IsNewFunction(Dictionary) and FunctionData.RemoveFunctionNewState(4).
  virtual bool IsNewDictionaryFunction() const = 0;
  virtual void RemoveDictionaryNewState() = 0;
  // The player record's splashToolTestGroup (lightning lists 2 words at 2).
  virtual int32_t SplashToolTestGroup() const = 0;

  // --- Other subsystems ---

  // NewMissionRewardMgr.OnFindWord.
  virtual void OnMissionFindWord(bool horizontal, bool forward, const std::string& word) = 0;
  // NewMissionRewardMgr.m_FindTargetWord: true when the missions asked for the star; clears it.
  virtual bool TakeMissionFindTargetWord() = 0;
  // FunctionMgr.CheckFunction(WordFind).
  virtual void CheckFunctionWordFind() = 0;
  // DailyTaskMgr.CompleteTask(type, errorTimes, continues): UseBooster 4, GetGrade 3.
  static constexpr int32_t kTaskGetGrade = 3;
  static constexpr int32_t kTaskUseBooster = 4;
  virtual void CompleteDailyTask(int32_t type, int32_t errorTimes, int32_t continues) = 0;
  // The text of a key in the current language, and the language's two-letter code.
  virtual std::string Localise(const std::string& key) const = 0;
  virtual std::string LanCode() const = 0;
  // A sound effect at a volume (AudioMgr), and a haptic pulse of a VibrationMgr kind.
  virtual void PlaySound(const std::string& name, float volume) = 0;
  virtual void Vibrate(int32_t kind) = 0;
  // A short system toast (AndroidNativeHelper.ShowToast).
  virtual void ShowToast(const std::string& text) = 0;
  // The tile effect the player has chosen (GameData.curBlockEffectId); its animation names come
  // from BlockEffectSystem.
  virtual int32_t CurBlockEffectId() const = 0;
  std::string WordEffectAnimName() const {
    return BlockEffectSystem::GetSinewWordEffectName(CurBlockEffectId());
  }
  std::string BlockEffectAnimName() const {
    return BlockEffectSystem::GetSinewBlockEffectName(CurBlockEffectId());
  }
};

}  // namespace UI
