// The special topics' side of the game manager: starting a topic level, the topics' unlock after
// the main levels, a topic level's win and the way back to the topic list.
//
//   TryStartThemeLevel   the level's saved board when the topic has one, else level `level` of
//                        the topic's level file, fresh; false (the list stays open) when neither
//   OnCleanThemeLevel    the win's events, then the record moves on (finishing the topic after
//                        its file's last level)
//   DoThemeLevelClean    after the "inter1" interstitial: in the topic-skin group the skin's
//                        reward dialog when the topic is finished, else the pass popup; outside
//                        that group back to the list (with 10 coins first in the new-topic group)
#include <any>
#include <string>

#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/screens/ScreenArgs.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/FlowPanels.h"
#include "flow/shared/GameUtility.h"
#include "framework/logging/Log.h"
#include "playerdata/Define.h"
#include "playerdata/GameData.h"
#include "playerdata/PropItem.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/panels/PanelArgs.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

// The coins of a won topic level outside the topic-skin group, in the new-topic group.
constexpr int32_t kNewTopicWinCoins = 10;
constexpr const char* kInterScene = "inter1";

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

}  // namespace

bool GameMgr::TryStartThemeLevel(int32_t themeId, int32_t level) {
  GameProgressMgr& progress = GameProgressMgr::S();
  progress.LoadThemeLevelProgress(themeId, level);
  if (!progress.CurrentThemeProgress()) return false;
  playingThemeId = themeId;
  StartThemeLevel();
  return true;
}

void GameMgr::StartThemeLevel() {
  isInThemeLevel = true;
  GameUtility::CloseLeveThemePanel();
  StartGameLevel();
  EventReportMgr::S().ReportEvent("special_topic_begin_play");
}

void GameMgr::BackToLevelThemePanel(const std::vector<std::any>& args) {
  isInThemeLevel = false;
  CloseMainGame();
  GameUtility::OpenLeveThemePanel(args);
}

void GameMgr::StopThemeLevel(bool win) {
  if (win && GameUtility::IsTestNewThemeTopic()) {
    // The coins' dialog first; the list opens beneath it.
    FlowPanels::Current().OpenRewardCommonDialog({PropItem(PropEnum::Coin, kNewTopicWinCoins)}, 0,
                                                 false);
  }
  BackToLevelThemePanel({});
}

void GameMgr::UnlockTopicTheme() {
  SaveDataMgr& saves = SaveDataMgr::S();
  saves.GetGameData().SetTopicUnlocked();
  EventReportMgr::S().ReportEvent("special_topic_click_unlock");
  const bool firstOnly = GameUtility::IsTestNewThemeTopic() && !GameUtility::IsTestTopicBlockSkin();
  for (AllLanguage lan : {AllLanguage::English, AllLanguage::Spanish, AllLanguage::Portuguese}) {
    ThemeSaveData* record = saves.GetThemeLevelDataByLan(lan);
    if (!record) continue;
    record->AddUnlockedTheme(1);
    if (firstOnly) continue;
    record->AddUnlockedTheme(2);
    record->AddUnlockedTheme(3);
  }
}

void GameMgr::TryUnlockTopicTheme() {
  if (!GameUtility::IsTestLevelTheme()) return;
  if (Data().topicUnlocked) return;
  if (GameProgressMgr::S().CurrentLevelNum() < Define::topicUnlockLevel()) return;
  UnlockTopicTheme();
}

void GameMgr::OnCleanThemeLevel() {
  GameProgressMgr& progress = GameProgressMgr::S();
  const int32_t themeId = progress.CurrentLevelThemeId();
  // The topic's own level number (the main level number stays where it was).
  const auto play = progress.CurrentThemeProgress();
  const std::string level = std::to_string(play ? play->level : progress.CurrentLevelNum());
  EventReportMgr::S().ReportEvent("special_topic_play_succeed");
  FlowHost::Current().ReportEvent("pass_special_level",
                                  {{"level", level}, {"type", std::to_string(themeId)}});
  ThemeSaveData* record = SaveDataMgr::S().GetThemeLevelData();
  if (!record) return;
  const auto& loaded = progress.CurrentThemeInfos();
  if (record->OnThemeLevelClean(themeId, loaded ? loaded->size() : 0)) completeThemeId = themeId;
}

void GameMgr::DoThemeLevelClean() {
  const int32_t themeId = playingThemeId;
  ShowInterstitial(
      [this, themeId] {
        if (!GameUtility::IsTestTopicBlockSkin()) {
          StopThemeLevel(true);
          return;
        }
        const ThemeSaveData* record = SaveDataMgr::S().GetThemeLevelData();
        if (record && record->IsThemeFinished(themeId)) {
          GameUtility::GetSkinReward(themeId, 1);
        } else {
          GameScreens::Open("TopicLevelPassPanel",
                            TesselFramework::PanelArgs(TopicLevelPassArgs{themeId}));
        }
      },
      kInterScene, kAdSceneNormal);
}

}  // namespace MainGame
