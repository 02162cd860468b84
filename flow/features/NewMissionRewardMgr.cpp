/*
 * Counts found words towards the current mission stage and pays the stage out once its target is
 * reached. Init loads the stage table and the loop's badges; until then the table is empty and
 * OnFindWord returns early. A matching word raises one counter in the player record, and the tip
 * panel opens if that completed the stage. DoShowRewards opens the reward dialog and moves the
 * record to the next stage. Stage, loop and counters live in the player record, while the target
 * word and the tip flag are members of the manager.
 */
#include "flow/features/NewMissionRewardMgr.h"

#include <algorithm>

#include "base/Utf16.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/FlowPanels.h"
#include "flow/shared/GameUtility.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

constexpr int32_t kLastBadgeLoop = 14;

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

// Changes ASCII letters only; the bytes of accented letters pass through unchanged.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Holds(const std::string& word, char letter) {
  return std::any_of(word.begin(), word.end(), [letter](char c) { return Lower(c) == letter; });
}

size_t Letters(const std::string& word) {
  // Counts UTF-16 units rather than bytes, so an accented letter that takes two bytes in UTF-8 but
  // one UTF-16 unit counts once.
  return base::ToUtf16(word).size();
}

}  // namespace

void NewMissionRewardMgr::Init() {
  configs = NewMissionConfig::missionLoopConfigs();
  const int32_t loop = Data().missionLoop;
  rewardBadges.reset();
  // Loop 1 uses index 0 and loop 14 index 13. Outside that range the badges stay empty, which the
  // code that reads them tests for.
  if (loop >= 1 && loop <= kLastBadgeLoop) {
    rewardBadges = NewMissionConfig::rewardBadges()[static_cast<size_t>(loop - 1)];
  }
  Log::i("new mission init");
}

bool NewMissionRewardMgr::MatchesStage(int32_t loopSet, int32_t stage, bool isHorizon,
                                       const std::string& word) {
  // Sets 0 to 2 with stages 1 to 3 map to the numbers 1 to 9: set 1 with stage 2 gives 5, a word
  // holding "o".
  switch (loopSet * 3 + stage) {
    case 1:
      return isHorizon;
    case 2:
      return Holds(word, 'a');
    case 3:
      return Letters(word) == 5;
    case 4:
      return !isHorizon;
    case 5:
      return Holds(word, 'o');
    case 6:
      return !word.empty() && Lower(word.front()) == 'c';
    case 7:
      return GameUtility::HasDuplicateChar(word);
    case 8:
      return !word.empty() && Lower(word.back()) == 'e';
    case 9:
      return Letters(word) == 6;
    default:
      return false;
  }
}

int32_t* NewMissionRewardMgr::Counter(int32_t loopSet, int32_t stage) {
  GameData& data = Data();
  // Rows are loop sets and columns are stages, in the order of MatchesStage. The place in the
  // table, not the field name, ties a counter to its rule: findContainCWordCount counts words
  // holding "o" and findStartHWordCount words starting with "c".
  int32_t* counters[3][3] = {
      {&data.findHorizontalCount, &data.findContainsACount, &data.findFiveCount},
      {&data.findVerticalWordCount, &data.findContainCWordCount, &data.findStartHWordCount},
      {&data.findRepeatedLetterWordCount, &data.findEndSWordCount, &data.find6LetterWordCount}};
  if (loopSet < 0 || loopSet > 2 || stage < 1 || stage > 3) return nullptr;
  return counters[loopSet][stage - 1];
}

void NewMissionRewardMgr::OnFindWord(bool isHorizon, bool /*isForward*/, const std::string& word) {
  const FlowHost& host = FlowHost::Current();
  // A finished stage takes no more words here until DoShowRewards has moved the record on, so its
  // counter stops at the target.
  if (!GameUtility::IsNewMissionRewardEnable() || configs.empty() || IsCurrentStageFinish() ||
      GameUtility::IsTestDcNoMission() || host.IsRu() || host.IsTr()) {
    return;
  }
  const int32_t loopSet = NowLoopIndex();
  const int32_t stage = Data().missionStage;
  if (!MatchesStage(loopSet, stage, isHorizon, word)) return;
  static const char* const kLines[9] = {"mission hori",   "mission has a", "mission len 5",
                                        "mission vert",   "mission has o", "mission start c",
                                        "mission repeat", "mission end e", "mission len 6"};
  ++*Counter(loopSet, stage);
  Data().SetDataDirty();
  m_FindTargetWord = word;
  Log::i(kLines[loopSet * 3 + stage - 1]);
  CheckShowFinishTipPanel();
}

const NewMissionConfig* NewMissionRewardMgr::GetStageConfig(int32_t stage) const {
  for (const NewMissionConfig& config : configs) {
    if (config.stage == stage) return &config;
  }
  return nullptr;
}

int32_t NewMissionRewardMgr::GetStageNeed(int32_t stage) const {
  const NewMissionConfig* config = GetStageConfig(stage);
  return config ? config->need : 0;
}

int32_t NewMissionRewardMgr::GetStageNowValue(int32_t stage) const {
  if (!GetStageConfig(stage)) return 0;
  const int32_t loopSet = NowLoopIndex();
  if (loopSet < 0 || loopSet > 2) {
    Log::i("not has loop:" + std::to_string(loopSet));
    return 0;
  }
  const int32_t* counter = Counter(loopSet, stage);
  return counter ? *counter : 0;
}

float NewMissionRewardMgr::GetStageProgress(int32_t stage) const {
  const int32_t need = GetStageNeed(stage);
  // A stage without a config has a need of 0, and leaving here avoids dividing by it. Otherwise 9
  // of 15 words give 0.6, and a count above the need stays at 1.
  if (!GetStageConfig(stage) || need <= 0) return 0.0f;
  return std::clamp(static_cast<float>(GetStageNowValue(stage)) / static_cast<float>(need), 0.0f,
                    1.0f);
}

int32_t NewMissionRewardMgr::NowLoopIndex() const {
  // Loops 1, 2 and 3 give 0, 1 and 2, and loop 4 starts again at 0. Loop 0 gives -1, because the
  // remainder keeps the sign, and GetStageNowValue answers 0 for it.
  return (Data().missionLoop - 1) % 3;
}

int32_t NewMissionRewardMgr::GetNowStageRewardBadge() const {
  const int32_t stage = Data().missionStage;
  if (!rewardBadges || stage < 1 || stage > 3) return -1;
  return static_cast<int32_t>((*rewardBadges)[static_cast<size_t>(stage - 1)].propEnum);
}

bool NewMissionRewardMgr::IsCurrentStageFinish() const {
  return GetStageProgress(Data().missionStage) >= 1.0f;
}

bool NewMissionRewardMgr::CheckShowMissionRewardPanel() const {
  return !configs.empty() && IsCurrentStageFinish();
}

void NewMissionRewardMgr::CheckShowFinishTipPanel() {
  if (configs.empty() || m_FinishTipShowed || !IsCurrentStageFinish()) return;
  // Limits the tip to once per stage; SetNextStage clears the flag for the next one.
  m_FinishTipShowed = true;
  FlowPanels::Current().OpenNewMissionFinishTipPanel();
  const int32_t stage = Data().missionStage;
  if (stage >= 1 && stage <= 3) {
    EventReportMgr::S().ReportEvent("finish_stage_" + std::to_string(stage), "level",
                                    Data().playCount, EventPlatform::Firebase, true);
  }
}

void NewMissionRewardMgr::DoShowRewards(int32_t /*showType*/) {
  const NewMissionConfig* config = GetStageConfig(Data().missionStage);
  if (configs.empty() || !config) return;
  // Works on a copy, so adding the badge leaves the stage table unchanged.
  std::vector<PropItem> rewards = config->rewards;
  if (GameUtility::IsTestMissionLoopBadge() && Data().missionLoop <= kLastBadgeLoop &&
      rewardBadges) {
    rewards.push_back((*rewardBadges)[static_cast<size_t>(config->stage - 1)]);
  }
  if (rewards.empty()) return;
  FlowPanels::Current().OpenRewardCommonDialog(rewards, 0, false);
  SetNextStage();
}

void NewMissionRewardMgr::SetNextStage() {
  m_FinishTipShowed = false;
  // The stage is stored before the event goes out, so listeners read the new one. After stage 3 it
  // becomes 4, which has no config, so its need and progress read as 0.
  Data().SetMissionStage(Data().missionStage + 1);
  if (Data().missionStage > 3) Log::i("new mission end");
  TesselFramework::EnumEventSystem::S().Send(EventID::OnNewMissionNextStage);
}

}  // namespace MainGame
