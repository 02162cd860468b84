// The level position, main levels, past levels, topic levels, in-level changes and saving.
#include "flow/levels/GameProgressMgr.h"

#include <algorithm>
#include <optional>

#include "base/Text.h"
#include "flow/levels/LevelFeatureHost.h"
#include "flow/levels/LevelResources.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/logging/Log.h"
#include "playerdata/SaveDataMgr.h"
#include "puzzle/model/GameBoardUtility.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

// The values are matched by position, so their order must follow the fields of LanguageFlags.
Utility::GameBoardUtility::LanguageFlags LocationFlags() {
  const FlowHost& host = FlowHost::Current();
  return {host.IsEs(), host.IsPt(), host.IsEn(), host.IsIn(), host.IsFr(), host.IsMs()};
}

}  // namespace

void GameProgressMgr::OnSingletonInit() {
  // Hands over the function rather than its values, so each call reads the flags from the host
  // current at that time.
  Utility::GameBoardUtility::SetLanguageFlagsSource(&LocationFlags);
}

SaveProgressData& GameProgressMgr::Record() {
  return SaveDataMgr::S().GetLevelData();
}

AllLanguage GameProgressMgr::Language() {
  return FlowHost::Current().CurrentLanguage();
}

// --- Read side ---

GameProgressMgr::ProgressPtr GameProgressMgr::LevelProgress() const {
  // Selects the record of the mode being played, and the first matching mode wins. A function
  // level has no branch here and gets the main level's record. The result is null when that mode
  // has no level loaded, so callers must check it.
  const FlowHost& host = FlowHost::Current();
  if (host.IsInChallenge()) return m_CurrentDCLevelProgress;
  if (host.IsInThemeLevel()) return m_CurrentThemeProgress;
  if (host.IsOldLevelMode()) return m_OldLevelProgress;
  return m_CurrentLevelProgress;
}

// True when the level in play is the furthest one opened, which decides in InitNextLevelData
// whether finishing it opens another.
bool GameProgressMgr::IsUnLockLevel() const {
  return m_CurrentLevelNum == Record().unlockLevel;
}

const std::vector<Model::Board::SelectableWord>& GameProgressMgr::SelectableWords() {
  // The function returns a reference, so the empty answer has to be an object that outlives the
  // call.
  static const std::vector<Model::Board::SelectableWord> kNone;
  const ProgressPtr progress = LevelProgress();
  return progress ? progress->GetSelectableWords() : kNone;
}

// --- Main levels ---

engine::Routine GameProgressMgr::InitController() {
  m_CurrentLevelProgress.reset();
  m_CurrentLevelInfo.reset();
  m_CurrentDCLevelProgress.reset();
  SetLevelNum();
  InitGameLevel();
  // The level is ready before this wait; only the save is put off to the next frame. A caller that
  // needs the save done must let the routine finish.
  co_await engine::WaitFrame();
  SaveLevelProgress();
}

void GameProgressMgr::SetLevelNum() {
  m_CurrentLevelNum = Record().levelNum;
}

void GameProgressMgr::InitGameLevel() {
  InitLevelInfo();
  LoadLevelProgress();
}

// Reloads the main level from the saved position, without the frame wait and save of
// InitController, and leaves a loaded daily challenge alone.
void GameProgressMgr::RestoreGameLevel() {
  SetLevelNum();
  InitLevelInfo();
  LoadLevelProgress();
}

void GameProgressMgr::LoadLevelProgress() {
  // The pointer is shared with the saved record, so later changes to the progress act on the very
  // object the record holds.
  m_CurrentLevelProgress = Record().saveLevelProgress;
  if (!m_CurrentLevelProgress) {
    InitLevelProgress();
    // InitLevelProgress creates nothing when the level's info is missing, so the pointer can still
    // be null here.
    if (!m_CurrentLevelProgress) return;
  }
  Model::LevelProgress& progress = *m_CurrentLevelProgress;
  const std::vector<std::string> left = progress.GetNotFindWords();
  // Every word found but the finish never ran (the game closed while it waited): the level is
  // kept as it is, and the level screen finishes and counts it when it opens. Moving on here
  // would skip a won level uncounted.
  if (!progress.words.empty() && left.empty()) return;
  if (progress.board) {
    if (CheckBoardDataValid(*progress.board)) return;
    Log::e("error board data");
    FlowHost::Current().ReportEvent("board_data_error", {});
    // A won level has already returned above, so nothing left here means the record has no words
    // at all. No board can be built from that, and the position moves on to the next level.
    if (left.empty()) {
      InitNextLevelData();
      return;
    }
    // Only the words still to be found go into the new board; those already found stay recorded in
    // the progress.
    progress.board = CreateBoardData(left);
    return;
  }
  progress.board = CreateBoardData(left);
}

void GameProgressMgr::InitLevelProgress() {
  // Without level info the previous progress stays in place untouched.
  if (!m_CurrentLevelInfo) return;
  if (m_CurrentLevelProgress) {
    // The object is reused, so everyone sharing the pointer sees the new level. The words are
    // appended below, so the reset has to come first or the old level's words would remain in
    // front.
    m_CurrentLevelProgress->ResetData();
  } else {
    m_CurrentLevelProgress = std::make_shared<Model::LevelProgress>();
  }
  Model::LevelProgress& progress = *m_CurrentLevelProgress;
  progress.words.insert(progress.words.end(), m_CurrentLevelInfo->words.begin(),
                        m_CurrentLevelInfo->words.end());
  progress.level = m_CurrentLevelNum;
  progress.board = CreateNormalBoardData();
  progress.topic = m_CurrentLevelInfo->title;
  progress.CalcStartDegree();
  LevelFeatureHost& features = LevelFeatureHost::Current();
  // The controller is built from the filled progress and must be assigned before
  // CreateWordLineObjects dereferences it.
  wordLineObjCtrl = features.NewWordLineObjCtrl(m_CurrentLevelProgress);
  features.CheckLevelUnlocks();
  CreateStampTicket();
  features.CreateWordLineObjects(*wordLineObjCtrl);
  // Stored last, so the record receives a progress whose words, board and topic are already set.
  Record().SetSaveLevelProgress(m_CurrentLevelProgress);
}

void GameProgressMgr::InitNextLevelData() {
  SaveProgressData& record = Record();
  // Playing level 12 with 12 unlocked moves both numbers to 13. Replaying level 5 with 12 unlocked
  // moves only the current number, to 6.
  if (IsUnLockLevel()) {
    record.SetUnlockLevel(record.unlockLevel + 1);
    m_CurrentLevelNum = record.unlockLevel;
  } else {
    ++m_CurrentLevelNum;
  }
  record.SetLevelNum(m_CurrentLevelNum);
  // Counts up on each advance, replayed levels included, so it can differ from the level number.
  record.SetRealInfoLevel(record.realLevelNum + 1);
  m_TimeDebugger.StartRecord();
  InitLevelInfo();
  m_TimeDebugger.ShowCostTime("handle init level info");
  m_TimeDebugger.StartRecord();
  InitLevelProgress();
  m_TimeDebugger.ShowCostTime("handle init level progress");
}

void GameProgressMgr::NextLevelData() {
  // The finished level's words must be cleaned up first, because InitNextLevelData resets and
  // refills the same progress object.
  if (const ProgressPtr progress = LevelProgress()) {
    LevelFeatureHost::Current().CleanLevelWordInfo(progress->words);
  }
  InitNextLevelData();
  const ProgressPtr next = LevelProgress();
  Log::Log_Game("next level:" + std::to_string(next ? next->level : m_CurrentLevelNum));
}

void GameProgressMgr::SetLevel(int32_t lv) {
  SaveProgressData& record = Record();
  // Must run before m_CurrentLevelNum is overwritten, as it needs the distance jumped. From level
  // 10 with a real number of 30, a jump to 15 gives 35, while a jump back to 4 sets it to 4. The
  // unlocked level is not changed here.
  record.SetRealInfoLevel(lv > m_CurrentLevelNum ? record.realLevelNum + (lv - m_CurrentLevelNum)
                                                 : lv);
  m_CurrentLevelNum = lv;
  record.SetLevelNum(lv);
  InitLevelInfo();
  InitLevelProgress();
  ForceLevelResetData();
}

void GameProgressMgr::ForceLevelResetData() {
  const ProgressPtr progress = LevelProgress();
  if (!progress) return;
  // Clears what the player found and was shown, but keeps the words and the board. It acts on the
  // record that LevelProgress selects for the current mode.
  progress->findWords.clear();
  progress->tileHints.clear();
  progress->tipsWords.clear();
}

void GameProgressMgr::SetOldLevel(int32_t lv) {
  // Changes only the number in memory. The saved position is not written, so RestoreGameLevel can
  // return to the main level afterwards.
  m_CurrentLevelNum = lv;
  InitLevelInfo();
  InitOldLevelProgress();
  ForceLevelResetData();
}

void GameProgressMgr::InitOldLevelProgress() {
  if (!m_CurrentLevelInfo) return;
  // Past levels use their own progress object, which is never put into the saved record, so the
  // main level's unfinished state survives a replay.
  if (m_OldLevelProgress) {
    m_OldLevelProgress->ResetData();
  } else {
    m_OldLevelProgress = std::make_shared<Model::LevelProgress>();
  }
  Model::LevelProgress& progress = *m_OldLevelProgress;
  progress.words.insert(progress.words.end(), m_CurrentLevelInfo->words.begin(),
                        m_CurrentLevelInfo->words.end());
  progress.level = m_CurrentLevelNum;
  progress.topic = m_CurrentLevelInfo->title;
  progress.board = CreateBoardData(m_CurrentLevelInfo->words);
}

// --- Special-topic levels ---

std::string GameProgressMgr::ThemeLevelFolder() {
  // The block-skin test is asked first and therefore wins when a player is in both tests.
  if (GameUtility::IsTestTopicBlockSkin()) return "ThemeLevel2";
  if (GameUtility::IsTestNewThemeTopic()) return "ThemeLevel1";
  return "ThemeLevel";
}

void GameProgressMgr::InitThemeLevelInfo(int32_t themeId, int32_t level) {
  m_LevelThemeId = themeId;
  // Cleared before loading, so a failed load cannot leave the previous topic's level behind.
  m_ThemeLevelInfo.reset();
  m_TempThemeLevelInfos.reset();
  const AllLanguage lan = Language();
  const std::string file = "theme_level_" + std::to_string(themeId);
  // The key includes the language folder, so the same topic in two languages gets two cache
  // entries.
  const std::string key = LevelResources::FolderName(lan) + "_" + file;
  auto cached = m_ThemeLevelInfos.find(key);
  if (cached == m_ThemeLevelInfos.end()) {
    std::optional<LevelList> list = LoadTestLocalLevelInfo(
        LevelResources::LocalizationResourcePath(lan, ThemeLevelFolder() + "/" + file + ".json"));
    if (!list) return;
    cached = m_ThemeLevelInfos.emplace(key, std::move(*list)).first;
  }
  m_TempThemeLevelInfos = cached->second;
  // Levels count from 1 and the list from 0, so level 3 reads index 2. A level of 0 or past the
  // end leaves m_ThemeLevelInfo empty, though the topic's list is still set.
  if (level >= 1 && static_cast<size_t>(level) <= cached->second.size()) {
    m_ThemeLevelInfo = cached->second[static_cast<size_t>(level - 1)];
  }
}

void GameProgressMgr::LoadThemeLevelProgress(int32_t themeId, int32_t level) {
  // Has to come first, since a fresh progress is built from the info it loads.
  InitThemeLevelInfo(themeId, level);
  m_CurrentThemeProgress.reset();
  if (ThemeSaveData* data = SaveDataMgr::S().GetThemeLevelData()) {
    // Saved progress is preferred; a new one is made only when the topic has none. It stays null
    // if the level info could not be loaded either.
    m_CurrentThemeProgress = data->GetThemeLevelProgress(themeId);
  }
  if (!m_CurrentThemeProgress) InitThemeLevelProgress();
  if (m_CurrentThemeProgress) CheckSideBoard(*m_CurrentThemeProgress);
}

bool GameProgressMgr::LoadDcLevelProgress(const std::string& yearMonth, int32_t day) {
  m_CurrentDCLevelProgress.reset();
  const std::optional<DcDayLevel> level = SideModesHost::Current().GetDcDayLevel(yearMonth, day);
  m_CurrentDCLevelProgress = SaveDataMgr::S().GetDcData().GetDcLevelProgress(day);
  if (!m_CurrentDCLevelProgress) {
    // The day's content is needed only to start afresh. A day with saved progress still opens when
    // its content cannot be fetched.
    if (!level) return false;
    InitDcLevelProgress(*level);
    return m_CurrentDCLevelProgress != nullptr;
  }
  CheckSideBoard(*m_CurrentDCLevelProgress);
  return true;
}

void GameProgressMgr::InitDcLevelProgress(const DcDayLevel& level) {
  auto progress = std::make_shared<Model::LevelProgress>();
  progress->isDc = true;
  // The topic word comes first, then the hint words, then the rest. The hint words also start as
  // found: one topic word, two hints and five others make eight words, two of them already found.
  progress->words.push_back(level.topicWord);
  progress->words.insert(progress->words.end(), level.hintWords.begin(), level.hintWords.end());
  progress->words.insert(progress->words.end(), level.words.begin(), level.words.end());
  progress->findWords = level.hintWords;
  progress->titleWord = level.topicWord;
  progress->topicWords = base::Split(level.dcTopic, ' ');
  progress->topic = level.dcTopic;
  progress->dcDate = level.date;
  // Needs words and findWords filled in beforehand, because the board is made from the words not
  // yet found.
  progress->board = CreateBoardData(progress->GetNotFindWords());
  progress->CalcStartDegree();
  m_CurrentDCLevelProgress = progress;
  SaveDataMgr::S().GetDcData().SetSaveDcProgress(progress);
}

void GameProgressMgr::CheckSideBoard(Model::LevelProgress& progress) {
  if (progress.board) {
    if (CheckBoardDataValid(*progress.board)) return;
    Log::i("error board data");
    const std::vector<std::string> left = progress.GetNotFindWords();
    // With no words left there is nothing to build from, so the existing board is kept.
    if (!left.empty()) progress.board = CreateBoardData(left);
    return;
  }
  // A progress saved without a board gets one made from its remaining words.
  progress.board = CreateBoardData(progress.GetNotFindWords());
}

void GameProgressMgr::InitThemeLevelProgress() {
  if (!m_ThemeLevelInfo) {
    Log::e("theme level info is null");
    return;
  }
  auto progress = std::make_shared<Model::LevelProgress>();
  progress->level = m_ThemeLevelInfo->levelNumber;
  progress->board = CreateBoardData(m_ThemeLevelInfo->words);
  progress->topic = m_ThemeLevelInfo->title;
  progress->words = m_ThemeLevelInfo->words;
  progress->CalcStartDegree();
  m_CurrentThemeProgress = progress;
  ThemeSaveData* data = SaveDataMgr::S().GetThemeLevelData();
  // Without topic save data the level is still playable, but its progress lives only in memory.
  if (!data) return;
  auto fresh = std::make_shared<ThemeLevelData>();
  fresh->themeId = m_LevelThemeId;
  fresh->level = m_ThemeLevelInfo->levelNumber;
  data->AddPlayingLevelData(fresh);
  // The row is read back because the topic may already have one, with an older level number. It is
  // used without a null check, so AddPlayingLevelData must leave a row for this topic.
  std::shared_ptr<ThemeLevelData> row = data->GetThemeLevelData(m_LevelThemeId);
  if (row->level != m_ThemeLevelInfo->levelNumber) {
    row->level = m_ThemeLevelInfo->levelNumber;
    data->SetDataDirty();
  }
  // Comes after the topic's row exists and carries the right level, so progress and row agree.
  data->SetSavePlayingLevelData(m_LevelThemeId, progress);
}

void GameProgressMgr::SetThemeLevel(int32_t themeId, int32_t level) {
  InitThemeLevelInfo(themeId, level);
  if (ThemeSaveData* data = SaveDataMgr::S().GetThemeLevelData()) {
    // Only an existing row is updated here; InitThemeLevelProgress adds one when the topic has
    // none.
    if (auto row = data->GetThemeLevelData(themeId)) {
      row->level = level;
      data->SetDataDirty();
    }
  }
  InitThemeLevelProgress();
}

// --- In-level changes ---

void GameProgressMgr::RefreshProgressFindWords(const std::string& word) {
  const ProgressPtr progress = LevelProgress();
  if (!progress) return;
  progress->RecordFoundWord(word);
  SaveLevelProgress();
}

void GameProgressMgr::RefreshProgressExtraWord(const std::string& word) {
  const ProgressPtr progress = LevelProgress();
  // Saves only when RecordExtraWord reports that it took the word; otherwise nothing is written.
  if (progress && progress->RecordExtraWord(word)) SaveLevelProgress();
}

void GameProgressMgr::SetBoardCellValue(int32_t row, int32_t col, char16_t letter) {
  const ProgressPtr progress = LevelProgress();
  // A position outside the board is ignored without a save. Rows are checked one by one, so they
  // may differ in length.
  if (!progress || !progress->board || row < 0 || col < 0) return;
  auto& rows = progress->board->board;
  if (static_cast<size_t>(row) >= rows.size()) return;
  auto& cells = rows[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) >= cells.size()) return;
  cells[static_cast<size_t>(col)] = letter;
  SaveLevelProgress();
}

void GameProgressMgr::RefreshProgressTipWords(const std::string& word) {
  const ProgressPtr progress = LevelProgress();
  if (!progress) return;
  progress->RecordTipWord(word);
  SaveLevelProgress();
}

void GameProgressMgr::RemoveProgressTipWords(const std::string& word) {
  const ProgressPtr progress = LevelProgress();
  if (!progress) return;
  progress->RemoveTipWord(word);
  SaveLevelProgress();
}

void GameProgressMgr::RefreshProgressHintTiles(const std::string& word) {
  const ProgressPtr progress = LevelProgress();
  if (!progress) return;
  progress->RecordHintTile(word);
  SaveLevelProgress();
}

void GameProgressMgr::SetSearchShowed() {
  // Past levels are never saved, so the flag is not set for them.
  if (FlowHost::Current().IsOldLevelMode()) return;
  const ProgressPtr progress = LevelProgress();
  if (!progress) return;
  progress->showedFreeSearch = true;
  // Marking the record is enough for a main level, because the record shares the progress object
  // just changed.
  Record().SetDataDirty();
}

void GameProgressMgr::SaveLevelProgress() {
  const FlowHost& host = FlowHost::Current();
  // Must return before the last line, which would otherwise save the main progress during a replay
  // of a past level.
  if (host.IsOldLevelMode()) return;
  if (host.IsInChallenge()) {
    SaveDataMgr::S().GetDcData().SetSaveDcProgress(m_CurrentDCLevelProgress);
    return;
  }
  if (host.IsInThemeLevel()) {
    if (!m_CurrentThemeProgress) return;
    ThemeSaveData* data = SaveDataMgr::S().GetThemeLevelData();
    if (!data) return;
    data->SetSavePlayingLevelData(m_LevelThemeId, m_CurrentThemeProgress);
    return;
  }
  if (host.IsFunctionLevelMode()) {
    // Function levels keep their progress elsewhere, so the feature host saves it under the mode
    // number.
    LevelFeatureHost::Current().SaveFunctionLevelProgress(host.FunctionLevelMode());
    return;
  }
  // The null check keeps a level that failed to load from replacing the saved progress with
  // nothing.
  if (m_CurrentLevelProgress) Record().SetSaveLevelProgress(m_CurrentLevelProgress);
}

}  // namespace MainGame
