/*
 * Answers the flow's daily-challenge questions from the month configurations and translates their
 * levels into the flow's own type; whatever is not overridden here falls to the placeholder base.
 */
#include "app/services/GameSideModes.h"

#include "modes/dailychallenge/DCConfigMgr.h"

namespace app {

using MainGame::DCConfigMgr;

engine::Routine GameSideModes::InitDc() {
  // Hands back the manager's routine itself; the caller has to run it.
  return DCConfigMgr::S().Init();
}

void GameSideModes::LoadDcConfig(MainGame::AllLanguage language) {
  DCConfigMgr::S().LoadDcConfig(language);
}

bool GameSideModes::HasDcNetInfo(const std::string& yearMonth) const {
  return DCConfigMgr::S().GetDcNetInfo(yearMonth) != nullptr;
}

std::optional<MainGame::DcDayLevel> GameSideModes::GetDcDayLevel(const std::string& yearMonth,
                                                                 int day) const {
  const MainGame::DCNetLevelConfig* level = DCConfigMgr::S().GetDcLevelInfoByDay(yearMonth, day);
  // No level for that day is a normal answer, returned as an empty optional.
  if (level == nullptr) return std::nullopt;
  // Rebuilt field by field, so the flow need not know the configuration's class.
  return MainGame::DcDayLevel{.topicWord = level->topicWord,
                              .hintWords = level->hintWords,
                              .words = level->GetWords(),
                              .dcTopic = level->dcTopic,
                              .date = level->GetDate()};
}

}  // namespace app
