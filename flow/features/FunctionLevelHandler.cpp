/*
 * Turns a feature's level list and its saved record into a level ready to play. LoadLevelInfo
 * fills the list, InitLevelInfo picks the entry from it and InitLevelProgress builds from that
 * entry, so they must run in this order. A null m_LevelProgress afterwards means that the level
 * cannot be played.
 */
#include "flow/features/FunctionLevelHandler.h"

#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelResources.h"
#include "flow/shared/FlowHost.h"
#include "framework/logging/Log.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {

using TesselFramework::Log;

std::string FunctionLevelHandler::LevelFilePath() const {
  return "FunctionLevels/" + std::string(base::EnumName(functionEnum)) + "/" +
         TesselFramework::I18NMgr::GetLanCode(
             LevelResources::ContentLanguage(FlowHost::Current().CurrentLanguage())) +
         "_level";
}

void FunctionLevelHandler::LoadLevelInfo() {
  m_LevelConfigs = GameProgressMgr::LoadTestLocalLevelInfo(LevelFilePath());
}

void FunctionLevelHandler::InitLevelInfo() {
  // Levels count from 1 and entries from 0: level 1 reads entry 0. With 20 entries, level 21 fails
  // the test and the earlier entry stays.
  if (m_Level > 0 && m_LevelConfigs && static_cast<size_t>(m_Level) <= m_LevelConfigs->size()) {
    m_LevelInfo = (*m_LevelConfigs)[static_cast<size_t>(m_Level - 1)];
  }
}

void FunctionLevelHandler::InitLevelProgress(bool setNew) {
  FunctionData& functions = SaveDataMgr::S().GetFunctionData();
  const auto id = static_cast<int32_t>(functionEnum);
  std::shared_ptr<SaveProgressData> record = functions.GetFunctionLevelProgress(id);
  if (!record) {
    record = std::make_shared<SaveProgressData>();
    record->InitWithDefaultData();
    Model::ThemeConfig theme;
    theme.unlock = 0;
    theme.color = 6;
    theme.background = "Christmas_Adventure";
    record->SetCurrentTheme(theme);
    functions.SetFunctionLevelProgress(id, record);
  }
  saveProgressData = record;
  m_LevelProgress = record->saveLevelProgress;

  // A level number of 0 counts as no saved progress, so it is built anew like a missing one.
  if (!m_LevelProgress || setNew || m_LevelProgress->level == 0) {
    if (!m_LevelInfo) {
      // No entry for the level: nothing playable can be made.
      m_LevelProgress.reset();
      return;
    }
    m_LevelProgress = std::make_shared<Model::LevelProgress>();
    m_LevelProgress->level = m_Level;
    m_LevelProgress->topic = m_LevelInfo->title;
    m_LevelProgress->words = m_LevelInfo->words;
    m_LevelProgress->board = GameProgressMgr::CreateBoardData(m_LevelProgress->words);
    record->SetSaveLevelProgress(m_LevelProgress);
  }

  // New and restored progress both pass this check. A valid board is kept as it is; otherwise a
  // new one is made from the words not yet found, so that found words do not come back.
  std::vector<std::string> words;
  if (m_LevelProgress->board) {
    if (GameProgressMgr::CheckBoardDataValid(*m_LevelProgress->board)) return;
    Log::e("error board data", Log::Error);
    words = m_LevelProgress->GetNotFindWords();
    // Without words there is nothing to build a board from, so the progress is given up and the
    // caller sees null.
    if (words.empty()) {
      Log::e("level data left words 0", Log::Error);
      m_LevelProgress.reset();
      return;
    }
  } else {
    words = m_LevelProgress->GetNotFindWords();
  }
  m_LevelProgress->board = GameProgressMgr::CreateBoardData(words);
}

}  // namespace MainGame
