// The level choice: which list and entry give the current main level's words, and the readers
// of built-in level files.
#include "flow/backend/BackendSettings.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/levels/LevelResources.h"
#include "flow/levels/SingleLevelDownLoader.h"
#include "flow/levels/ZipHelper.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "framework/logging/Log.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

// Turns the player's position into one word list and one entry of it, and reads built-in level
// files. InitLevelInfo drives the choice: ChoosePackagedList and then InitPlusLevelInfo may
// replace the main list, CheckLevelInfo falls back to it, and WrapPastEnd handles an index past
// the end. They pass the result along in m_TempLevelInfos, m_BySeg and m_SegIndex, which
// InitLevelInfo resets first, so the helpers depend on that order. A fixed-board package entry,
// looked up last, takes the place of the list's entry.
constexpr int32_t kPlusFileLevels = 200;
constexpr int32_t kReplayFrom = 50;  // past the last level the list is replayed from here

// The truncated remainder of a signed 32-bit division; a divisor of 0 leaves the dividend.
int32_t Remainder(int32_t dividend, int32_t divisor) {
  return divisor == 0 ? dividend : dividend % divisor;
}

bool InRange(int32_t value, int32_t first, int32_t last) {
  return value >= first && value <= last;
}

// The decompressed text of a built-in file; none (with a line naming why) when it is missing
// (`missingLog`, when given) or does not decompress.
std::optional<std::string> UnzipBuiltIn(const std::string& path, const char* missingLog) {
  std::optional<std::string> text = LevelResources::LoadBuiltInText(path);
  if (!text) {
    if (missingLog) Log::e(missingLog + path);
    return std::nullopt;
  }
  try {
    // Only FormatError is turned into "none"; any other exception goes on to the caller.
    return ZipHelper::DeZipStr(*text);
  } catch (const ZipHelper::FormatError& e) {
    Log::e(path + ": " + e.what());
  }
  return std::nullopt;
}

}  // namespace

std::optional<GameProgressMgr::LevelList> GameProgressMgr::LoadTestLocalNetLevelInfo(
    const std::string& path) {
  // No missing-file message is passed, so an absent file is skipped silently here, while
  // LoadTestLocalLevelInfo logs it.
  std::optional<std::string> json = UnzipBuiltIn(path, nullptr);
  if (!json) return std::nullopt;
  const ContentKey& key = BackendSettings::Content();
  return WordNetHelper::DecodeLevelInfo(*json, key.key, key.iv);
}

std::optional<GameProgressMgr::LevelList> GameProgressMgr::LoadTestLocalLevelInfo(
    const std::string& path) {
  std::optional<std::string> json = UnzipBuiltIn(path, "load local level info error:");
  if (!json) return std::nullopt;
  std::string error;
  // Read in two steps: the JSON gives the NetLevelInfo form, which WordNetHelper then turns into
  // the game's LevelInfo.
  std::optional<std::vector<NetLevelInfo>> list =
      base::FromJson<std::vector<NetLevelInfo>>(*json, &error);
  if (!list) {
    Log::e("decode level info error:" + path + ": " + error);
    return std::nullopt;
  }
  return WordNetHelper::DecodeFromNetLevelInfo(*list);
}

const GameProgressMgr::LevelList* GameProgressMgr::InitLocalLevelInfo(AllLanguage language,
                                                                      const std::string& fileName,
                                                                      bool netLevelJson) {
  const std::string key = LevelResources::FolderName(language) + fileName;
  if (auto cached = m_LocalLevelInfo.find(key); cached != m_LocalLevelInfo.end()) {
    return &cached->second;
  }
  const std::string path = LevelResources::LocalizationResourcePath(language, fileName);
  std::optional<LevelList> list =
      netLevelJson ? LoadTestLocalNetLevelInfo(path) : LoadTestLocalLevelInfo(path);
  // A failed load is not cached, so the next choice tries the file again.
  if (!list) return nullptr;
  // The address stays good while other lists are added, because std::map does not move its
  // elements. Only erasing this entry ends it, as ResetPtFixLevel does.
  return &m_LocalLevelInfo.emplace(key, std::move(*list)).first->second;
}

void GameProgressMgr::ResetPtFixLevel() {
  // Makes the next choice read the file again. If m_TempLevelInfos points at this list, it must
  // not be used until InitLevelInfo sets it anew.
  m_LocalLevelInfo.erase(LevelResources::FolderName(AllLanguage::Portuguese) +
                         "local_info_1_15.json");
}

bool GameProgressMgr::IsPlus() const {
  const FlowHost& host = FlowHost::Current();
  return host.IsEsAl() || host.IsIn() || host.IsPt();
}

int32_t GameProgressMgr::GetPlusStartLevel() const {
  const FlowHost& host = FlowHost::Current();
  // The limits go by IsEs() while IsPlus() goes by IsEsAl(), so a limit other than -1 does not yet
  // mean that plus levels apply; ask IsPlus() as well.
  if (host.IsEs()) return 1003;
  if (host.IsIn()) return 1001;
  if (host.IsPt()) return 998;
  return -1;
}

int32_t GameProgressMgr::GetPlusEndLevel() const {
  const FlowHost& host = FlowHost::Current();
  if (host.IsEs()) return 3349;
  if (host.IsIn()) return 1479;
  if (host.IsPt()) return 1992;
  return -1;
}

void GameProgressMgr::InitPlusLevelInfo(int32_t levelNum) {
  const int32_t start = GetPlusStartLevel();
  const int32_t end = GetPlusEndLevel();
  // Outside the plus range the choice made by ChoosePackagedList stays untouched.
  if (!IsPlus() || start < 0 || end < 0 || !InRange(levelNum, start, end)) return;
  // Spanish level 1250 is 247 past 1003: file 1, entry 47. The last one, 3349, is file 11, entry
  // 146.
  const int32_t file = (levelNum - start) / kPlusFileLevels;
  m_SegIndex = (levelNum - start) % kPlusFileLevels;
  m_BySeg = true;
  const AllLanguage lan = Language();
  const std::string name = "plus_level_info_" + std::to_string(file);
  const std::string key = LevelResources::FolderName(lan) + "_" + name;
  auto cached = m_PlusLevelDic.find(key);
  if (cached == m_PlusLevelDic.end()) {
    if (std::optional<LevelList> list = LoadTestLocalLevelInfo(
            LevelResources::LocalizationResourcePath(lan, "PlusLevel/" + name + ".json"))) {
      cached = m_PlusLevelDic.emplace(key, std::move(*list)).first;
    }
  }
  // A list that did not load leaves null here although m_BySeg is set; CheckLevelInfo must follow,
  // as it clears the flag and takes the main list.
  m_TempLevelInfos = cached != m_PlusLevelDic.end() ? &cached->second : nullptr;
  Log::Log_Game("plus level:" + std::to_string(levelNum));
}

void GameProgressMgr::CheckLevelInfo(int32_t& levelIndex) {
  if (!m_TempLevelInfos || m_TempLevelInfos->empty()) {
    // The segment index belongs to the list that failed. Clearing the flag keeps the caller's
    // levelIndex, which counts through the whole main list.
    m_BySeg = false;
    // An empty list counts as a missing one: there is no entry to read.
    const std::optional<LevelList>& levels = LevelConfigMgr::S().levelInfos();
    m_TempLevelInfos = levels && !levels->empty() ? &*levels : nullptr;
    if (!m_TempLevelInfos) Log::e("level info is null");
  }
  if (m_BySeg) levelIndex = m_SegIndex;
}

void GameProgressMgr::ChoosePackagedList(int32_t p) {
  const FlowHost& host = FlowHost::Current();
  const GameData& data = SaveDataMgr::S().GetGameData();
  const AllLanguage lan = Language();
  // Marks a list that does not start at level 1, so its entry is given here instead of p - 1. The
  // rows for levels up to 15 need no segment, because there p - 1 is already right.
  auto segment = [this](int32_t index) {
    m_BySeg = true;
    m_SegIndex = index;
  };
  // One branch of this chain runs at most, so the order decides between overlapping rows. A list
  // that fails to load stores null, which sends CheckLevelInfo to the main list.
  if (host.IsPt() && p <= 15) {
    m_TempLevelInfos = InitLocalLevelInfo(lan, "local_info_1_15.json", true);
  } else if (host.IsPt() && InRange(p, 101, 500)) {
    std::string group;
    if (data.ptOldUserLevelTestGroup == 1) group = "test1_";
    if (data.ptOldUserLevelTestGroup == 2) group = "test2_";
    // Position 350 is 249 past 101: file 1, entry 49, which is "local_info_101_500_1.json" without
    // a test group. The 400 levels fill two files.
    const std::string file =
        "local_info_" + group + "101_500_" + std::to_string((p - 101) / 200) + ".json";
    m_TempLevelInfos = InitLocalLevelInfo(lan, file, false);
    segment((p - 101) % 200);
  } else if (p <= 15 && GameUtility::IsTestMsFixBoard()) {
    m_TempLevelInfos = InitLocalLevelInfo(lan, LevelConfigMgr::kLevelInfoFile, true);
  } else if (host.IsEs() && data.testEsOldUserGroup2 == 1 && InRange(p, 100, 500) &&
             GameUtility::IsEsAlNotA_C()) {
    // This range starts at 100 and so has 401 levels: position 299 is entry 199 of file 0, 300 is
    // entry 0 of file 1, and 500 is entry 0 of file 2.
    const std::string file = "local_info_100_500_" + std::to_string((p - 100) / 200) + ".json";
    m_TempLevelInfos = InitLocalLevelInfo(lan, file, false);
    segment((p - 100) % 200);
  } else if (host.IsEn() && p <= 15) {
    m_TempLevelInfos = InitLocalLevelInfo(lan, "local_info_1_15.json", true);
  } else if (host.IsIn() && InRange(p, 201, 500)) {
    m_TempLevelInfos = InitLocalLevelInfo(lan, "local_info_201_500.json", false);
    segment(p - 201);
  } else if (host.IsIn() && data.testInOldLevelGroup == 1 && InRange(p, 501, 800)) {
    m_TempLevelInfos = InitLocalLevelInfo(lan, "local_info_501_800.json", false);
    segment(p - 501);
  } else if (host.IsFr()) {
    // Both French rows are tried; the second replaces the first.
    if (data.frLocalWordTestGroup == 1 && InRange(p, 1, 15)) {
      m_TempLevelInfos = InitLocalLevelInfo(lan, "local_info_1_15", false);
    }
    if (data.testFrOldLevelGroup == 1 && InRange(p, 201, 500)) {
      m_TempLevelInfos = InitLocalLevelInfo(lan, "local_info_201_500.json", false);
      segment(p - 201);
    }
  } else if (host.IsRo() && InRange(p, 1, 15)) {
    m_TempLevelInfos = InitLocalLevelInfo(lan, "local_info_1_15.json", false);
  }

  // The rows below run after the chain and replace whatever it chose for levels 1 to 15.
  if (!InRange(p, 1, 15)) return;
  if ((host.IsTr() && data.trLevelTestGroup == 1) || (host.IsBg() && data.bgLevelTestGroup == 1)) {
    m_TempLevelInfos = InitLocalLevelInfo(lan, "test_local_info_1_15", false);
  } else if (host.IsEsEs()) {
    // These three tests and their file names run parallel to the IsEsEs() rows of
    // PackagedBoardFile; change both together, or words and boards no longer fit.
    if (GameUtility::IsTestBettaES()) {
      m_TempLevelInfos = InitLocalLevelInfo(lan, "local_info_eses_1_15.json", false);
    } else if (data.esEsLevelTestGroup == 1) {
      m_TempLevelInfos = InitLocalLevelInfo(lan, "test_local_info_eses_1_15.json", false);
    } else if (data.esEsLevelTest1Group == 1) {
      m_TempLevelInfos = InitLocalLevelInfo(lan, "test1_local_info_eses_1_15.json", false);
    }
  }
}

void GameProgressMgr::WrapPastEnd(int32_t p, int32_t& index) {
  const std::optional<LevelList>& main = LevelConfigMgr::S().levelInfos();
  const bool hasMain = main && !main->empty();
  if (IsPlus()) {
    const int32_t end = GetPlusEndLevel();
    // Still inside the plus levels: the index stays as it is, and the clamp in InitLevelInfo
    // brings it to the last entry.
    if (p <= end) return;
    Log::Log_Game("plus circle:" + std::to_string(p));
    // Replays levels 50 to end as one circle. For Spanish the circle has 3300 levels: 3350 gives 0
    // and so level 50 of the main list, while 4303 gives 953 and so level 1003, the first plus
    // level.
    const int32_t g = Remainder(p - kReplayFrom, end - (kReplayFrom - 1));
    if (g + kReplayFrom < GetPlusStartLevel()) {
      if (hasMain) m_TempLevelInfos = &*main;
      m_BySeg = false;
      index = g + kReplayFrom - 1;
    } else {
      InitPlusLevelInfo(g + kReplayFrom);
      // Moves the index to the plus file's entry, or falls back to the main list if that file did
      // not load.
      CheckLevelInfo(index);
    }
    return;
  }
  if (!hasMain) return;
  m_TempLevelInfos = &*main;
  const auto count = static_cast<int32_t>(main->size());
  // With 120 levels the circle has 71: position 121 gives index 49, which is level 50, and 122
  // gives index 50. A short packaged list also ends up here with a position inside the main list:
  // for 1000 levels, position 10 gives -40 + 49 = 9, its own entry, because the remainder keeps
  // its sign.
  index = Remainder(p - kReplayFrom, count - (kReplayFrom - 1)) + kReplayFrom - 1;
}

void GameProgressMgr::InitLevelInfo() {
  const FlowHost& host = FlowHost::Current();
  const AllLanguage lan = Language();
  isSingleLevel = false;
  singleLevelGroup = -1;
  singleLevelKey.reset();
  m_CurrentLevelInfo.reset();
  const std::optional<LevelList>& main = LevelConfigMgr::S().levelInfos();
  m_TempLevelInfos = main ? &*main : nullptr;
  m_BySeg = false;
  m_SegIndex = 0;

  int32_t group = -1;
  std::optional<std::string> key;
  if (std::optional<Model::LevelInfo> single =
          SingleLevelDownLoader::GetSingleLevelInfo(lan, m_CurrentLevelNum, group, key)) {
    m_CurrentLevelInfo = std::move(single);
    isSingleLevel = true;
    singleLevelGroup = group;
    singleLevelKey = std::move(key);
    // Replaying a past level must leave the saved position alone, hence the mode test here and at
    // the end.
    if (!host.IsOldLevelMode()) Record().SetRealInfoLevel(m_CurrentLevelNum);
    Log::Log_Game("single level info");
    return;
  }

  int32_t p = m_CurrentLevelNum;
  if (GameUtility::IsClassifyPlayerTest()) {
    p = m_CurrentLevelNum + 24;
  } else if (!host.IsOldLevelMode()) {
    // Normal play reads the saved word position, which may differ from the level number shown. A
    // past level uses its own number.
    p = Record().realLevelNum;
  }
  ChoosePackagedList(p);
  // Runs after the packaged lists, so a plus file wins wherever both would apply.
  InitPlusLevelInfo(p);
  if (p < 0) p = 1;
  int32_t index = p - 1;
  CheckLevelInfo(index);
  // There is no main list either, so m_CurrentLevelInfo stays empty as reset above.
  if (!m_TempLevelInfos) return;
  if (index > static_cast<int32_t>(m_TempLevelInfos->size()) - 1) WrapPastEnd(p, index);
  if (!m_TempLevelInfos || m_TempLevelInfos->empty()) return;
  // Catches what the steps above leave out of range: position 0 gives index -1 and becomes 0, and
  // a list of 30 levels at position 60 wraps to 59 and becomes 29. The list must not be empty
  // here, or the upper bound would be below the lower one.
  index = std::clamp(index, 0, static_cast<int32_t>(m_TempLevelInfos->size()) - 1);

  if (const Model::LevelInfo* fixed = GetFixBoardNetInfos(lan, p)) {
    m_CurrentLevelInfo = *fixed;
    wordListTag = 2;
  } else {
    // Copied, so the level keeps its words when the list it came from is dropped or replaced.
    m_CurrentLevelInfo = (*m_TempLevelInfos)[static_cast<size_t>(index)];
  }
  if (!host.IsOldLevelMode()) Record().SetRealInfoLevel(p);
}

const Model::LevelInfo* GameProgressMgr::GetFixBoardNetInfos(AllLanguage lan, int32_t level) {
  // Cleared before any early return, so a flag left by an earlier level cannot let
  // GetFixBoardNetBoard hand out a board for words taken from another list.
  m_HasFixBoardLevelInfo = false;
  const std::shared_ptr<const FixBoardNetData> package = FixPackage(lan);
  if (!package || level < package->startLevel || level > package->endLevel) return nullptr;
  if (!package->levelInfos) return nullptr;
  const auto index = static_cast<size_t>(level - package->startLevel);
  if (index >= package->levelInfos->size()) return nullptr;
  m_HasFixBoardLevelInfo = true;
  // The entry stays alive because FixPackage keeps the package in m_FixBoardNetInfoDic; copy it
  // before ResetFixBoardData is called.
  return &(*package->levelInfos)[index];
}

}  // namespace MainGame
