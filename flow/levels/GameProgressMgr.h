#pragma once
// The player's place in the main levels and the in-level state of whatever level is played: the
// current main level, a special-topic level, or a past level being replayed. It chooses a level's
// words (the level choice), its board (the board sources), builds, restores and advances the
// level, and routes every change of the in-level state to the save record that owns it.
//
//   GameProgressMgr::S().InitGameLevel();            // the words, then the saved or new progress
//   GameProgressMgr::S().RefreshProgressFindWords("CAT");
//   GameProgressMgr::S().NextLevelData();            // after a win
//
// The position lives in the current language's SaveProgressData: `unlockLevel` the newest level
// reached, `levelNum` the level the player is on, `realLevelNum` the position the words are taken
// from. m_CurrentLevelNum mirrors levelNum except while a past level is replayed. Each language
// keeps its own record, so a language switch (InitController again) returns to that language's
// level.
//
// The level choice (InitLevelInfo), in order: a single-level download; packaged lists for some
// languages and groups; the language's list (LevelConfigMgr); the plus files of Spanish,
// Indonesian and Portuguese; the downloaded fixed-board package. Past the last level the list is
// replayed from level 50. An empty or missing list gives no level ("level info is null") and no
// progress is made.
//
// The board of a new main level (CreateNormalBoardData), in order: the single level's board; the
// starter board for level 1 as the newest level; the packaged boards of levels 1 .. 15 with the
// language overrides; the fixed-board package (never for level 1); else a generated one. Boards
// taken from a cache are copied into the progress, so play never changes the cached one.
//
// The game flow's mode flags (daily challenge, topic, past level, feature level) are asked of
// FlowHost. Main thread only; the manager lives for the whole run.
//
// Sections and their source files:
//   read side, main levels, in-level changes, saving, topics       GameProgressMgr.cpp
//   stamp tickets                                                  GameProgressMgr_Stamp.cpp
//   boards                                                         GameProgressMgr_Boards.cpp
//   level choice and the level-file readers                        GameProgressMgr_Choice.cpp
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "flow/levels/FixBoardNetData.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/app/TSingleton.h"
#include "framework/app/TimeDebugger.h"
#include "presentation/localisation/AllLanguage.h"
#include "puzzle/model/BoardData.h"
#include "puzzle/model/LevelInfo.h"
#include "puzzle/model/LevelProgress.h"
#include "puzzle/model/WordLineObjData.h"

namespace MainGame {

class SaveProgressData;
class WordLineObjCtrl;

class GameProgressMgr : public TesselFramework::TSingleton<GameProgressMgr> {
 public:
  using LevelList = std::vector<Model::LevelInfo>;
  using ProgressPtr = std::shared_ptr<Model::LevelProgress>;

  // Connects the starter-board choice to the location manager's language flags.
  void OnSingletonInit() override;

  // --- Read side ---
  // The progress in play by the game flow's mode: daily challenge, topic level, past level,
  // else the current main level.
  ProgressPtr LevelProgress() const;
  // The player is on the newest level reached.
  bool IsUnLockLevel() const;
  // The selectable words of the progress in play (its own cache: use at once); empty without one.
  const std::vector<Model::Board::SelectableWord>& SelectableWords();
  const std::optional<Model::LevelInfo>& CurrentLevelInfo() const { return m_CurrentLevelInfo; }
  int32_t CurrentLevelNum() const { return m_CurrentLevelNum; }
  int32_t CurrentLevelThemeId() const { return m_LevelThemeId; }
  const std::optional<LevelList>& CurrentThemeInfos() const { return m_TempThemeLevelInfos; }
  ProgressPtr CurrentThemeProgress() const { return m_CurrentThemeProgress; }
  // The main levels the past-level browser lists, element i being level i + 1. It starts empty
  // and nothing in the game fills it, so the browser shows one empty chapter.
  LevelList realLevelInfoList;
  ProgressPtr DcLevelProgress() const { return m_CurrentDCLevelProgress; }
  void SetCurrentLevelNum(int32_t level) { m_CurrentLevelNum = level; }
  void SetCurrentLevelInfo(std::optional<Model::LevelInfo> info) {
    m_CurrentLevelInfo = std::move(info);
  }
  void SetCurrentLevelProgress(ProgressPtr progress) {
    m_CurrentLevelProgress = std::move(progress);
  }
  void SetDcLevelProgress(ProgressPtr progress) { m_CurrentDCLevelProgress = std::move(progress); }

  // --- Main levels ---
  // Start-up and language change: the current language's level, restored or new; saved one
  // frame later.
  engine::Routine InitController();
  // m_CurrentLevelNum := the record's levelNum.
  void SetLevelNum();
  void InitGameLevel();
  // After the saved data was replaced (cloud restore, reset).
  void RestoreGameLevel();
  void LoadLevelProgress();
  void InitLevelProgress();
  void InitNextLevelData();
  void NextLevelData();
  // A tester's level jump.
  void SetLevel(int32_t lv);
  void ForceLevelResetData();
  // Past levels: never saved; the board is always generated.
  void SetOldLevel(int32_t lv);
  void InitOldLevelProgress();

  // --- Special-topic levels ---
  void InitThemeLevelInfo(int32_t themeId, int32_t level);
  void LoadThemeLevelProgress(int32_t themeId, int32_t level);
  // --- The daily challenge ---
  // The day's level as the player left it, or a new one from the month's day level; a saved
  // board that fails the check is made again from the words not found. False (and no level)
  // when the day has neither.
  bool LoadDcLevelProgress(const std::string& yearMonth, int32_t day);
  // A fresh level of the day: the topic word, the hint words, then the other words; the hint
  // words found; kept in the challenge record at once.
  void InitDcLevelProgress(const DcDayLevel& level);
  void InitThemeLevelProgress();
  void SetThemeLevel(int32_t themeId, int32_t level);
  // The topic folder of the player's group: "ThemeLevel2", "ThemeLevel1" or "ThemeLevel".
  static std::string ThemeLevelFolder();

  // --- In-level changes of the progress in play (each saves, unless noted) ---
  void RefreshProgressFindWords(const std::string& word);
  void RefreshProgressExtraWord(const std::string& word);
  void SetBoardCellValue(int32_t row, int32_t col, char16_t letter);
  void RefreshProgressTipWords(const std::string& word);
  void RemoveProgressTipWords(const std::string& word);
  void RefreshProgressHintTiles(const std::string& word);
  // Marks the record dirty only (no save); nothing for a past level.
  void SetSearchShowed();
  // Routes the progress in play to its owner: nothing for a past level; the daily challenge's,
  // the topic's or the feature's record; else the main level record.
  void SaveLevelProgress();

  // --- Stamp tickets on a new main level ---
  void CreateStampTicket();
  void CreateTicket();
  // A ticket on a candidate word (removed from the candidates); none when no candidate is left.
  std::optional<WordLineObjData> GetStampTicketData(std::vector<std::string>& candidates);
  std::optional<WordLineObjData> GetStampTicketDataOld();
  // A negative index draws one of the word's letters.
  std::optional<WordLineObjData> CreateStampTicketData(const std::string& word, int32_t index);

  // --- Boards ---
  Model::Board::BoardData CreateNormalBoardData();
  std::optional<Model::Board::BoardData> CreateFixedBoard(AllLanguage language,
                                                          const std::string& fileName,
                                                          int32_t index);
  // cols = the longest word, rows = max(cols + 2, word count); the generator's board (an empty
  // board when it finds none).
  static Model::Board::BoardData CreateBoardData(const std::vector<std::string>& words);
  // The size CreateBoardData asks the generator for (which may enlarge it).
  static void PreferredBoardSize(const std::vector<std::string>& words, int32_t& rows,
                                 int32_t& cols);
  // The classification test's board: at most 3 selectable words, at most 12 tries.
  static Model::Board::BoardData CreateFewWordsBoardData(const std::vector<std::string>& words);
  static Model::Board::BoardData CreateBoardDataDirectionTest(
      const std::vector<std::string>& words);
  static Model::Board::BoardData DoCreateBoardDataDirectionTest(
      const std::vector<std::string>& words, int32_t& horizon, int32_t& vertical,
      int32_t& selectCount);
  // Has rows and the stated size; trims the board in place and wants a row left.
  static bool CheckBoardDataValid(Model::Board::BoardData& data);
  void ShuffleBoardData(int32_t gridRow, int32_t gridCol);
  std::optional<Model::Board::BoardData> GetFixBoardNetBoard(AllLanguage lan, int32_t level);
  void ResetFixBoardData() { m_FixBoardNetInfoDic.clear(); }

  // --- Level choice ---
  void InitLevelInfo();
  void CheckLevelInfo(int32_t& levelIndex);
  bool IsPlus() const;
  int32_t GetPlusStartLevel() const;
  int32_t GetPlusEndLevel() const;
  void InitPlusLevelInfo(int32_t levelNum);
  // A packaged list of the language's folder, cached for the run once it loads; null when it
  // is missing or does not decode.
  const LevelList* InitLocalLevelInfo(AllLanguage language, const std::string& fileName,
                                      bool netLevelJson);
  // A built-in compressed list in the enciphered form (the content key) or the plain form;
  // none when the file is missing or does not decode.
  static std::optional<LevelList> LoadTestLocalNetLevelInfo(const std::string& path);
  static std::optional<LevelList> LoadTestLocalLevelInfo(const std::string& path);
  const Model::LevelInfo* GetFixBoardNetInfos(AllLanguage lan, int32_t level);
  void ResetPtFixLevel();

  // --- Level state read by the game flow and its events ---
  int32_t wordListTag = 0;  // 0 built-in list, 1 downloaded list, 2 fixed-board package
  bool isSingleLevel = false;
  int32_t singleLevelGroup = -1;
  std::optional<std::string> singleLevelKey;
  std::shared_ptr<WordLineObjCtrl> wordLineObjCtrl;

 private:
  static SaveProgressData& Record();
  static AllLanguage Language();
  // The downloaded fixed-board package of the language (remembered from LevelConfigMgr).
  std::shared_ptr<const FixBoardNetData> FixPackage(AllLanguage lan);
  // The packaged-list rows of the level choice; may set m_BySeg and m_SegIndex.
  void ChoosePackagedList(int32_t position);
  // Past the last level: the list and index the wrap gives.
  void WrapPastEnd(int32_t position, int32_t& index);
  // The topic progress's board check: a damaged board is rebuilt unless no word is left.
  static void CheckSideBoard(Model::LevelProgress& progress);

  int32_t m_CurrentLevelNum = -1;
  ProgressPtr m_CurrentLevelProgress;
  std::optional<Model::LevelInfo> m_CurrentLevelInfo;
  ProgressPtr m_CurrentDCLevelProgress;
  int32_t m_LevelThemeId = 0;
  ProgressPtr m_CurrentThemeProgress;
  std::optional<Model::LevelInfo> m_ThemeLevelInfo;
  std::map<std::string, LevelList> m_ThemeLevelInfos;
  std::optional<LevelList> m_TempThemeLevelInfos;
  ProgressPtr m_OldLevelProgress;

  // The level choice.
  const LevelList* m_TempLevelInfos = nullptr;  // in a cache or LevelConfigMgr; one choice long
  bool m_BySeg = false;
  int32_t m_SegIndex = 0;
  // Packaged lists that loaded, by language name + file name; kept for the run.
  std::map<std::string, LevelList> m_LocalLevelInfo;
  std::map<std::string, LevelList> m_PlusLevelDic;  // language + "_" + file
  std::map<AllLanguage, std::shared_ptr<const FixBoardNetData>> m_FixBoardNetInfoDic;
  bool m_HasFixBoardLevelInfo = false;

  // Packaged boards by language + file name.
  std::map<std::string, std::vector<Model::Board::BoardData>> m_FixBoardData;
  std::set<std::string> m_DamagedBoardFiles;  // reported once

  std::vector<std::string> m_TempTicketWords;
  TesselFramework::TimeDebugger m_TimeDebugger;
};

}  // namespace MainGame
