// Boards: the board sources of a new main level, packaged boards, generation, validity, shuffle.
#include <algorithm>

#include "base/Utf16.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/levels/LevelResources.h"
#include "flow/levels/SingleLevelDownLoader.h"
#include "flow/levels/ZipHelper.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "framework/logging/Log.h"
#include "playerdata/SaveDataMgr.h"
#include "puzzle/model/BoardCreator.h"
#include "puzzle/model/GameBoardUtility.h"

namespace MainGame {

using Model::Board::BoardData;
using TesselFramework::Log;

namespace {

// Picks or makes the letter board of a level, and checks and reshuffles boards.
// CreateNormalBoardData walks the sources and ends at the random generator when the chosen source
// has no rows; packaged files come through CreateFixedBoard, which keeps them for the run. The
// words must be chosen first: InitLevelInfo sets m_CurrentLevelInfo and, through
// GetFixBoardNetInfos, the m_HasFixBoardLevelInfo flag, without which GetFixBoardNetBoard gives
// nothing. The static generating functions touch no manager state, while ShuffleBoardData writes
// its result into the progress in play and saves it.
constexpr int32_t kLastEarlyLevel = 15;
constexpr const char* kLocalBoard = "local_board_1_15.json";

bool HasRows(const BoardData& board) {
  return board.rows > 0 && !board.board.empty();
}
bool HasRows(const std::optional<BoardData>& board) {
  return board && HasRows(*board);
}

// The packaged board file of an early level by language and group; none for the others.
std::optional<std::string> PackagedBoardFile(const FlowHost& host, const GameData& data) {
  if (host.IsEsAl()) return "local_board_esal_1_15.json";
  if (host.IsIn() || host.IsPt()) return kLocalBoard;
  // The first match wins, so a player for whom IsTestMsFixBoard() holds gets the common file
  // before the IsEsEs() groups are looked at.
  if (GameUtility::IsTestMsFixBoard() || host.IsEn() ||
      (host.IsFr() && data.frLocalWordTestGroup == 1)) {
    return kLocalBoard;
  }
  if (host.IsEsEs()) {
    if (GameUtility::IsTestBettaES()) return "local_board_eses_1_15.json";
    if (data.esEsLevelTestGroup == 1) return "test_local_board_eses_1_15.json";
    if (data.esEsLevelTest1Group == 1) return "test1_local_board_eses_1_15.json";
  }
  return std::nullopt;
}

// The languages whose packaged early boards replace every other choice, the starter included.
std::optional<std::string> OverrideBoardFile(const FlowHost& host, const GameData& data) {
  if (host.IsRu() || host.IsPl() || host.IsUk() || host.IsDe() || host.IsRo() || host.IsIt()) {
    return kLocalBoard;
  }
  if (host.IsBg()) return data.bgLevelTestGroup == 1 ? "test_local_board_1_15.json" : kLocalBoard;
  if (host.IsTr()) return data.trLevelTestGroup == 1 ? "test_local_board_1_15.json" : kLocalBoard;
  return std::nullopt;
}

}  // namespace

BoardData GameProgressMgr::CreateNormalBoardData() {
  const FlowHost& host = FlowHost::Current();
  const GameData& data = SaveDataMgr::S().GetGameData();
  const AllLanguage lan = Language();
  int32_t level = m_CurrentLevelNum;

  if (isSingleLevel) {
    if (std::optional<BoardData> single = SingleLevelDownLoader::GetSingleLevelBoard(lan, level)) {
      Log::Log_Game("single board");
      return *single;
    }
  }
  const bool classify = GameUtility::IsClassifyPlayerTest();
  // The same shift InitLevelInfo applies to the words: level 1 counts as 25. That is past level
  // 15, so the starter and both packaged lookups are skipped, and the package below is asked for
  // level 25.
  if (classify) level = m_CurrentLevelNum + 24;
  const bool early = level <= kLastEarlyLevel;

  std::optional<BoardData> packaged;
  // A level 1 that is no longer the newest one reached gets entry 0 of the packaged file instead
  // of the starter.
  if (level == 1 && IsUnLockLevel()) {
    packaged = Utility::GameBoardUtility::CreateBoardData();
  } else if (early) {
    if (std::optional<std::string> file = PackagedBoardFile(host, data)) {
      packaged = CreateFixedBoard(lan, *file, level - 1);
    }
  }
  if (early) {
    if (std::optional<std::string> file = OverrideBoardFile(host, data)) {
      // A failed lookup is stored too: if the override file is missing or too short, the board
      // picked above is dropped as well.
      packaged = CreateFixedBoard(lan, *file, level - 1);
    }
  }
  // Needs the new progress to be in place already, because its words not yet found are what the
  // board is built from.
  if (classify && m_CurrentLevelProgress) {
    packaged = CreateFewWordsBoardData(m_CurrentLevelProgress->GetNotFindWords());
    Log::Log_Game("skip board words low 3");
  }

  std::optional<BoardData> package = GetFixBoardNetBoard(lan, level);
  // Once the package has an entry it decides alone: if that entry has no rows, the level goes on
  // to the generator, not back to `packaged`.
  std::optional<BoardData>& chosen = package && level != 1 ? package : packaged;
  if (HasRows(chosen)) return *chosen;

  const std::vector<std::string> words =
      m_CurrentLevelInfo ? m_CurrentLevelInfo->words : std::vector<std::string>();
  BoardData board =
      data.boardCreateTestGroup == 1 ? CreateBoardDataDirectionTest(words) : CreateBoardData(words);
  Log::Log_Game("random board");
  return board;
}

std::optional<BoardData> GameProgressMgr::CreateFixedBoard(AllLanguage language,
                                                           const std::string& fileName,
                                                           int32_t index) {
  const std::string key = LevelResources::FolderName(language) + fileName;
  // A damaged file (or board) is reported once with the file's name; the level then gets a
  // board of its own.
  auto damaged = [&](const std::string& why) {
    // The set holds one key per file, so a file with several bad boards still gives a single log
    // line.
    if (!m_DamagedBoardFiles.insert(key).second) return;
    Log::e("create fix board err:" + LevelResources::LocalizationResourcePath(language, fileName) +
           ": " + why);
  };
  auto cached = m_FixBoardData.find(key);
  if (cached == m_FixBoardData.end()) {
    std::optional<std::string> text = LevelResources::LoadBuiltInText(
        LevelResources::LocalizationResourcePath(language, fileName));
    // A missing file is not remembered and is looked for again on the next call.
    if (!text) return std::nullopt;
    std::vector<BoardData> read;
    try {
      std::string error;
      std::optional<std::vector<BoardData>> boards =
          base::FromJson<std::vector<BoardData>>(ZipHelper::DeZipStr(*text), &error);
      // Thrown so that a decoding failure and an unzip failure end in the same handler.
      if (!boards) throw std::runtime_error(error.empty() ? "no list of boards" : error);
      read = std::move(*boards);
    } catch (const std::exception& e) {
      damaged(e.what());
    }
    // After a failure `read` is still empty. Caching that empty list stops the file from being
    // parsed again, and any index then falls outside it.
    cached = m_FixBoardData.emplace(key, std::move(read)).first;
  }
  const std::vector<BoardData>& boards = cached->second;
  // The index counts from 0: level 15 asks for entry 14.
  if (index < 0 || static_cast<size_t>(index) >= boards.size()) return std::nullopt;
  const BoardData& board = boards[static_cast<size_t>(index)];
  // The board is returned even without rows; CreateNormalBoardData turns it down through HasRows
  // and generates one.
  if (!HasRows(board)) damaged("board " + std::to_string(index + 1) + " has no rows");
  return board;
}

void GameProgressMgr::PreferredBoardSize(const std::vector<std::string>& words, int32_t& rows,
                                         int32_t& cols) {
  cols = 0;
  for (const std::string& word : words) {
    // Length is counted in UTF-16 units, not bytes, so an accented letter that takes two bytes in
    // UTF-8 still needs one cell.
    cols = std::max(cols, static_cast<int32_t>(base::ToUtf16(word).size()));
  }
  // CAT and HORSE give 5 columns and max(7, 2) = 7 rows; nine words of that length give 9 rows. An
  // empty list gives 0 columns and 2 rows.
  rows = std::max(cols + 2, static_cast<int32_t>(words.size()));
}

BoardData GameProgressMgr::CreateBoardData(const std::vector<std::string>& words) {
  int32_t rows = 0;
  int32_t cols = 0;
  PreferredBoardSize(words, rows, cols);
  return Utility::BoardCreator::Create(false, words, rows, cols, 0).value_or(BoardData());
}

BoardData GameProgressMgr::CreateFewWordsBoardData(const std::vector<std::string>& words) {
  constexpr int kMaxBoards = 12;
  constexpr int32_t kMaxSelectable = 3;
  BoardData board;
  for (int attempt = 0; attempt < kMaxBoards; ++attempt) {
    board = CreateBoardData(words);
    // Stops at the first board with few enough selectable words. If none of the 12 tries has 3 or
    // fewer, the last one is used as it is.
    if (GameUtility::GetSelectableWordsNum(words, board) <= kMaxSelectable) break;
  }
  return board;
}

BoardData GameProgressMgr::DoCreateBoardDataDirectionTest(const std::vector<std::string>& words,
                                                          int32_t& horizon, int32_t& vertical,
                                                          int32_t& selectCount) {
  // One try of the direction test: the board comes from the ordinary generator, and the three
  // outputs only measure it. The caller decides whether to keep it.
  BoardData board = CreateBoardData(words);
  const auto& selectable = GameUtility::GetSelectableWords(words, board);
  selectCount = static_cast<int32_t>(selectable.size());
  horizon = 0;
  vertical = 0;
  GameUtility::CalcHorizonVerticalWordCount(selectable, board, horizon, vertical);
  return board;
}

BoardData GameProgressMgr::CreateBoardDataDirectionTest(const std::vector<std::string>& words) {
  constexpr int kAttempts = 10;
  const auto n = static_cast<int32_t>(words.size());
  BoardData board;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    int32_t horizon = 0;
    int32_t vertical = 0;
    int32_t selectable = 0;
    board = DoCreateBoardDataDirectionTest(words, horizon, vertical, selectable);
    Log::Log_Game("create board direction test: count=" + std::to_string(attempt) +
                  ",hor=" + std::to_string(horizon) + ",ver=" + std::to_string(vertical) +
                  ",sel=" + std::to_string(selectable) + ",all=" + std::to_string(n));
    // The board must offer a choice in both directions: at least two selectable words, with one
    // horizontal and one vertical among those counted.
    bool good = selectable >= 2 && horizon >= 1 && vertical >= 1;
    // With four or more selectable words, neither direction may hold nearly all of them. For 6
    // words the limit is 4, so 5 horizontal and 1 vertical is refused. With fewer selectable words
    // the limit is left out: for 2 words it would be 0, which the check above can never meet.
    if (good && selectable >= 4) good = horizon <= n - 2 && vertical <= n - 2;
    if (good) break;
  }
  // After ten refusals this is the last board tried, not the best one.
  return board;
}

bool GameProgressMgr::CheckBoardDataValid(BoardData& data) {
  // The emptiness test comes first because the next line reads front(). Only the first row's width
  // is compared with cols.
  if (data.board.empty() || static_cast<int32_t>(data.board.size()) < data.rows) return false;
  if (static_cast<int32_t>(data.board.front().size()) < data.cols) return false;
  // Trimming changes the caller's board, and may leave no rows; hence the second emptiness test.
  Utility::BoardCreator::TrimBoardData(data);
  return !data.board.empty();
}

void GameProgressMgr::ShuffleBoardData(int32_t gridRow, int32_t gridCol) {
  Log::Log_Game("shuffle board:row" + std::to_string(gridRow) + ",col" + std::to_string(gridCol));
  // The pointer is shared with the owner of the level, so the new board below is seen there at
  // once. Only words not yet found go into it.
  const ProgressPtr progress = LevelProgress();
  if (!progress) return;
  // A failed generation keeps the board in play rather than leaving the level without one.
  if (std::optional<BoardData> board =
          Utility::BoardCreator::Create(true, progress->GetNotFindWords(), gridRow, gridCol, 0)) {
    progress->board = std::move(*board);
  }
  SaveLevelProgress();
}

std::shared_ptr<const FixBoardNetData> GameProgressMgr::FixPackage(AllLanguage lan) {
  if (auto mine = m_FixBoardNetInfoDic.find(lan); mine != m_FixBoardNetInfoDic.end()) {
    return mine->second;
  }
  const auto& loaded = LevelConfigMgr::S().fixBoardNetDataDic;
  auto found = loaded.find(lan);
  if (found == loaded.end() || !found->second) return nullptr;
  // Remembered so that words and board keep coming from the same package even if LevelConfigMgr
  // loads another, until ResetFixBoardData. A language without a package is not remembered, so one
  // that arrives later is picked up.
  m_FixBoardNetInfoDic[lan] = found->second;
  return found->second;
}

std::optional<BoardData> GameProgressMgr::GetFixBoardNetBoard(AllLanguage lan, int32_t level) {
  // The flag is set when the level choice found its words in the package; without that, a package
  // board would not fit the words.
  if (!m_HasFixBoardLevelInfo) return std::nullopt;
  const std::shared_ptr<const FixBoardNetData> package = FixPackage(lan);
  if (!package || level < package->startLevel || level > package->endLevel) return std::nullopt;
  if (!package->boardDatas) return std::nullopt;
  // A package starting at level 101 keeps level 103 at index 2. The list may be shorter than the
  // stated range, so the size is checked as well.
  const auto index = static_cast<size_t>(level - package->startLevel);
  if (index >= package->boardDatas->size()) return std::nullopt;
  return (*package->boardDatas)[index];
}

}  // namespace MainGame
