#pragma once
// Word missions: three stages, each asking for a number of found words of a shape (horizontal,
// holding a letter, of a length ...), in three rotating loop sets. The missions are switched off
// (GameUtility::IsNewMissionRewardEnable): the game never calls Init, so the stage table stays
// empty, every query answers for no stage and no word is counted.
//
//   NewMissionRewardMgr::S().OnFindWord(isHorizon, isForward, "HORSE");
//
// Loop set = (missionLoop - 1) mod 3; its rules by stage:
//   set 0: horizontal word | holds "a" | 5 letters
//   set 1: vertical word   | holds "o" | starts with "c"
//   set 2: a repeated letter (case-sensitive) | ends with "e" | 6 letters
// Letters are compared without case. Progress lives in the player record (missionStage,
// missionLoop and nine counters). Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flow/features/NewMissionConfig.h"
#include "framework/app/TSingleton.h"

namespace MainGame {

class NewMissionRewardMgr : public TesselFramework::TSingleton<NewMissionRewardMgr> {
 public:
  // Takes the stage table and the badge set of the current loop (1 .. 14).
  void Init();
  void OnFindWord(bool isHorizon, bool isForward, const std::string& word);

  const NewMissionConfig* GetStageConfig(int32_t stage) const;
  int32_t GetStageNeed(int32_t stage) const;
  int32_t GetStageNowValue(int32_t stage) const;
  float GetStageProgress(int32_t stage) const;
  int32_t NowLoopIndex() const;
  // The current stage's badge prop; -1 without a badge set or outside stages 1 .. 3.
  int32_t GetNowStageRewardBadge() const;
  bool IsCurrentStageFinish() const;
  // The level-complete flow asks whether the mission dialog is due.
  bool CheckShowMissionRewardPanel() const;
  // The mission dialog pays the stage: its rewards and badge in the common reward dialog, then
  // the next stage.
  void DoShowRewards(int32_t showType);

  // Whether the word counts for the stage of the loop set.
  static bool MatchesStage(int32_t loopSet, int32_t stage, bool isHorizon, const std::string& word);

  const std::string& findTargetWord() const { return m_FindTargetWord; }
  // Whether the last found word was the stage's target (the level screen then shows the star);
  // clears it.
  bool TakeFindTargetWord() { return !std::exchange(m_FindTargetWord, {}).empty(); }

 private:
  // The player record's counter of the loop set and stage; null outside them.
  static int32_t* Counter(int32_t loopSet, int32_t stage);
  void CheckShowFinishTipPanel();
  void SetNextStage();

  std::vector<NewMissionConfig> configs;
  std::optional<std::vector<PropItem>> rewardBadges;
  std::string m_FindTargetWord;
  bool m_FinishTipShowed = false;
};

}  // namespace MainGame
