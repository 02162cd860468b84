// Sections: start-up and the list download; loading a list; topics; the fixed-board package.
#include "flow/levels/LevelConfigMgr.h"

#include <system_error>

#include "flow/backend/BackendSettings.h"
#include "flow/backend/ThreadDownLoader.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelResources.h"
#include "flow/levels/SingleLevelDownLoader.h"
#include "flow/levels/ZipHelper.h"
#include "flow/shared/FlowHost.h"
#include "framework/app/TimeDebugger.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {

namespace Logging = TesselFramework;
using TesselFramework::ThreadMgr;

namespace {

constexpr int32_t kFixBoardDeleted = 3001;

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

AllLanguage CurrentLanguage() {
  return FlowHost::Current().CurrentLanguage();
}

// The name can be null, which a std::string must not be built from, so the language's number
// stands in for it.
std::string Name(AllLanguage lan) {
  const char* name = EnumMemberName(lan);
  return name ? name : std::to_string(static_cast<int32_t>(lan));
}

// What a worker made of a reply of the version check or the list download.
struct ListReply {
  // While this is false the other fields hold only their defaults and say nothing about the reply.
  bool parsed = false;
  int32_t code = 0;
  std::string message;
  std::optional<NetLevelInfoResult> results;
  std::string text;      // the results written back to JSON (list download)
  bool decodes = false;  // the list's words decipher (list download)
};

// Runs on the download's thread and works only on its arguments and the returned value, leaving
// the player record and the manager to the main thread. The version check passes wholeList =
// false, so text and decodes keep their defaults there.
ListReply ParseListReply(const std::vector<uint8_t>& bytes, bool wholeList) {
  ListReply reply;
  std::optional<Respond<NetLevelInfoResult>> respond = ParseRespond<NetLevelInfoResult>(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
      wholeList ? WordNetHelper::levelInfoApi : WordNetHelper::versionApi);
  if (!respond) return reply;
  reply.parsed = true;
  reply.code = respond->code;
  reply.message = respond->message;
  reply.results = std::move(respond->results);
  if (wholeList && reply.code == 0 && reply.results) {
    // The trial decode reads the same text that ApplyListReply writes to the cache, so decodes
    // tells whether InitLevelInfo will be able to use that file.
    reply.text = base::ToJson(*reply.results);
    const std::optional<std::vector<Model::LevelInfo>> levels =
        WordNetHelper::DecodeLevelInfo(reply.text);
    reply.decodes = levels && !levels->empty();
  }
  return reply;
}

// Runs on the main thread. Each early return leaves both the cached file and the recorded version
// as they were; the caller signals the end of the download either way.
void ApplyListReply(const ListReply& reply, const std::filesystem::path& path) {
  if (!reply.parsed) {
    Logging::Log::e("down level config failed");
    return;
  }
  if (reply.code != 0 || !reply.results) {
    Logging::Log::e("get level info error: " + reply.message);
    return;
  }
  // A list that does not decode would be dropped at every load; keeping the previous cache and
  // version makes the next start ask again instead.
  if (!reply.decodes) {
    Logging::Log::e("get level info error: the list does not decode");
    return;
  }
  LevelConfigMgr::Log("load level finish:" + reply.text);
  GameData& data = Data();
  // Taken before SetWordVersion below overwrites the old version: a player's first download is not
  // reported as an update.
  const bool update = data.wordVersion && !data.wordVersion->empty();
  if (update) {
    FlowHost::Current().ReportEvent("test_wordlist_update", {{"version", reply.results->data_ver}});
  }
  // The file goes first and the version second. If the write fails, the old version stays
  // recorded, so the next check still sees a difference and downloads again; the other order would
  // record a list that is not on disk.
  if (!LevelResources::WriteFile(path, reply.text)) return;
  data.SetWordVersion(reply.results->data_ver);
  LevelConfigMgr::Log("cache persist word:" + path.string());
}

}  // namespace

void LevelConfigMgr::Log(const std::string& msg) {
  Logging::Log::Log_Game("[word_config]:" + msg);
}

// --- Start-up and the list download ---

engine::Routine LevelConfigMgr::CheckConfigVersion() {
  // Read once, so the version check and the list loaded after the wait are for the same language,
  // however many frames pass between them.
  const AllLanguage lan = CurrentLanguage();
  // Must come before CheckVersionInThread: word group 0 sets the flag inside that very call, and
  // clearing it afterwards would leave the loop below waiting forever.
  m_DownloadFinish.store(false, std::memory_order_release);
  Log("loading lan=" + Name(lan));
  TesselFramework::TimeDebugger watch;
  watch.StartRecord();
  const int32_t levelNum = SaveDataMgr::S().GetLevelData().levelNum;
  std::make_shared<SingleLevelDownLoader>()->FetchSingleLevels(
      levelNum, levelNum + SingleLevelDownLoader::LevelCount, lan);
  CheckVersionInThread(lan);
  // Gives up one frame at a time, so the main thread can go on to run the queued reply handlers
  // that set the flag. If the flag is already set, no frame is spent.
  while (!downloadFinish())
    co_await engine::WaitFrame();
  Log("finish time:" + std::to_string(watch.ElapsedSeconds()));
  // Has to follow the wait: a newly downloaded list reaches the game only by being read back from
  // the cache file here.
  InitLevelInfo(lan);
  InitFixBoardData();
  co_await engine::WaitFrame();
}

// Ends in SetDownloadFinish on each of its paths: at once for word group 0, after the version
// reply when nothing is to be fetched, or through OnDownInThreadFinish when a list download
// follows. A new path must do the same or the start-up keeps polling.
void LevelConfigMgr::CheckVersionInThread(AllLanguage lan) {
  if (Data().wordTestGroup == 0) {
    SetDownloadFinish();
    return;
  }
  Log("down level in thread:" + Name(lan));
  m_LoadingLan = lan;
  RequestParams params;
  params.Add("language", TesselFramework::I18NMgr::GetLanCode(lan))
      .Add("tag", GetTag())
      .Add("deviceType", WordNetHelper::GetSystemCode());
  const std::string versionUrl =
      WordNetHelper::GetRequestUrl(WordNetHelper::versionApi, &params, WordNetHelper::urlKey());
  const std::string listUrl =
      WordNetHelper::GetRequestUrl(WordNetHelper::levelInfoApi, &params, WordNetHelper::urlKey());
  // Both URLs and the target path are fixed before the request starts, so a later language change
  // cannot send this list into another language's file.
  const std::filesystem::path path =
      LevelResources::LocalizationPersistFilePath(lan, kLevelInfoFile);
  ThreadDownLoader::StartGet(
      versionUrl,
      [this, listUrl, path](const std::vector<uint8_t>& bytes) {
        // Parsed here on the request's thread, then shared with the main-thread closure, which can
        // be copied without copying the reply.
        auto reply = std::make_shared<ListReply>(ParseListReply(bytes, false));
        ThreadMgr::RunOnHalvarThread([this, reply, listUrl, path] {
          // Success without results counts as a failure too, because the last branch reads
          // data_ver from them.
          if (!reply->parsed || (reply->code == 0 && !reply->results)) {
            Logging::Log::e("level version down failed");
            SetDownloadFinish();
          } else if (reply->code != 0) {
            Logging::Log::e("get version error: " + reply->message);
            SetDownloadFinish();
          } else {
            const std::string old = Data().wordVersion.value_or("");
            Log("word version:" + reply->results->data_ver + ", old:" + old);
            // Tests for a difference, not for a higher version: with "12" recorded, both "13" and
            // "11" start a download. A player with no recorded version compares as an empty
            // string.
            if (reply->results->data_ver != old) {
              // The flag stays unset on this branch; the list download takes over the duty to set
              // it.
              DownLoadLevelConfigInThread(listUrl, path);
            } else {
              SetDownloadFinish();
            }
          }
        });
      },
      [this] {
        ThreadMgr::RunOnHalvarThread([this] {
          Logging::Log::e("level version down failed");
          SetDownloadFinish();
        });
      })
      ->SetTimeOut(kVersionTimeOut)
      ->StartThread();
}

void LevelConfigMgr::DownLoadLevelConfigInThread(const std::string& url,
                                                 const std::filesystem::path& path) {
  ThreadDownLoader::StartGet(
      url,
      [this, path](const std::vector<uint8_t>& bytes) {
        auto reply = std::make_shared<ListReply>(ParseListReply(bytes, true));
        ThreadMgr::RunOnHalvarThread([this, reply, path] {
          // Applied before the finish is signalled, so the file and version are settled when the
          // start-up moves on to load the list.
          ApplyListReply(*reply, path);
          OnDownInThreadFinish();
        });
      },
      [this] {
        ThreadMgr::RunOnHalvarThread([this] {
          Logging::Log::e("down level config failed");
          OnDownInThreadFinish();
        });
      })
      ->SetTimeOut(kListTimeOut)
      ->StartThread();
}

// Reached after success and failure alike: the flag means that waiting is over, not that a new
// list arrived.
void LevelConfigMgr::OnDownInThreadFinish() {
  SetDownloadFinish();
}

// --- Loading a list ---

bool LevelConfigMgr::CheckCached(AllLanguage lan, const std::string& file) const {
  // With the error_code overload, a path that cannot be examined counts as not cached instead of
  // throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(LevelResources::LocalizationPersistFilePath(lan, file),
                                          error);
}

std::string LevelConfigMgr::LoadPersistLeveInfoFile(const std::filesystem::path& path) {
  std::string text = LevelResources::ReadFile(path).value_or("");
  if (text.empty()) Logging::Log::e("load cached word failed");
  return text;
}

// Tests the content language rather than lan itself. A Spanish player outside both checked regions
// gets the "al" list.
std::string LevelConfigMgr::BuiltInListFile(AllLanguage lan) {
  if (LevelResources::ContentLanguage(lan) != AllLanguage::Spanish) return kLevelInfoFile;
  const FlowHost& host = FlowHost::Current();
  if (host.CheckIsSpainAndChile()) return "level_info_es.json";
  if (host.CheckIsAmerica()) return "level_info_us.json";
  return "level_info_al.json";
}

void LevelConfigMgr::InitLevelInfo(AllLanguage lan) {
  // Cleared first, so when both sources fail there is no list at all rather than one left from an
  // earlier language.
  m_LevelInfos.reset();
  GameProgressMgr& progress = GameProgressMgr::S();
  if (CheckCached(lan, kLevelInfoFile)) {
    const std::string text =
        LoadPersistLeveInfoFile(LevelResources::LocalizationPersistFilePath(lan, kLevelInfoFile));
    std::optional<LevelList> list = WordNetHelper::DecodeLevelInfo(text);
    Log("load cache words:" + text);
    progress.wordListTag = 1;
    // An empty list is treated like one that failed to decode, which lets the built-in list step
    // in below.
    if (list && !list->empty()) m_LevelInfos = std::move(list);
  }
  if (!m_LevelInfos) {
    const std::string file = BuiltInListFile(lan);
    if (LevelResources::ContentLanguage(lan) == AllLanguage::Spanish) progress.wordListTag = 0;
    const std::string path = LevelResources::LocalizationResourcePath(lan, file);
    if (std::optional<std::string> packed = LevelResources::LoadBuiltInText(path)) {
      try {
        // Built-in lists are packed as well as enciphered, so they are unzipped before decoding. A
        // damaged archive throws FormatError, which is logged below and leaves the game without a
        // list instead of stopping the start-up.
        const std::string text = ZipHelper::DeZipStr(*packed);
        const ContentKey& key = BackendSettings::Content();
        std::optional<LevelList> list = WordNetHelper::DecodeLevelInfo(text, key.key, key.iv);
        Log("load local words:" + text);
        if (list && !list->empty()) m_LevelInfos = std::move(list);
      } catch (const ZipHelper::FormatError& e) {
        Logging::Log::e(path + ": " + e.what());
      }
    } else {
      Logging::Log::e("level list missing: " + path);
    }
  }
  LoadThemeLevelConfig();
}

std::string LevelConfigMgr::GetTag() {
  const FlowHost& host = FlowHost::Current();
  int32_t n = Data().wordTestGroup;
  // Groups 0 and 1 share the number 1.
  if (n < 2) n = 1;
  std::string tag;
  if (host.IsEs()) {
    const char* region = host.CheckIsSpainAndChile() ? "ES" : host.CheckIsAmerica() ? "US" : "AL";
    tag = std::string("TEST_WordList_") + region + std::to_string(n);
  } else if (host.IsRu() || host.IsTr() || host.IsPl() || host.IsUk() || host.IsDe() ||
             host.IsRo() || host.IsBg() || host.IsIt()) {
    std::string code = TesselFramework::I18NMgr::GetLanCode(host.CurrentLanguage());
    // Upper-cases by shifting character codes, which works only for a to z: 'd' is 100, and 100 -
    // 97 + 65 = 68 is 'D'. A code of "de" in group 2 gives "TEST_WordList_NewDE2".
    for (char& c : code)
      c = static_cast<char>(c - 'a' + 'A');
    tag = "TEST_WordList_New" + code + std::to_string(n);
  } else {
    // Each offset moves a language's groups into a block of their own: Portuguese groups 1 to 4
    // become 5 to 8, English ones 9 to 12. The blocks stay apart only up to group 4, since group 5
    // without an offset is also 5.
    if (host.IsPt()) n += 4;
    if (host.IsEn()) n += 8;
    if (host.IsIn()) n += 12;
    if (host.IsFr()) n += 16;
    if (host.IsMs()) n += 24;
    tag = "TEST_WordList_" + std::to_string(n);
  }
  Log("word tag:" + tag);
  return tag;
}

// --- Topics ---

std::optional<std::vector<LevelThemeConfig>> LevelConfigMgr::ReadCatalogue(AllLanguage lan) {
  const std::string path = LevelResources::LocalizationResourcePath(
      lan, GameProgressMgr::ThemeLevelFolder() + "/theme_level_configs.json");
  std::optional<std::string> text = LevelResources::LoadBuiltInText(path);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<std::vector<LevelThemeConfig>> list =
      base::FromJson<std::vector<LevelThemeConfig>>(*text, &error);
  if (!list) {
    Logging::Log::e(path + ": " + error);
    return std::nullopt;
  }
  Log("theme level load:" + path);
  return list;
}

void LevelConfigMgr::LoadThemeLevelConfig() {
  if (auto list = ReadCatalogue(CurrentLanguage())) m_LevelThemeConfigs = std::move(*list);
}

void LevelConfigMgr::LoadTempThemeLevelConfig() {
  if (auto list = ReadCatalogue(AllLanguage::English)) m_TempThemeConfigs = std::move(*list);
}

const std::vector<LevelThemeConfig>& LevelConfigMgr::tempThemeConfigs() {
  if (!m_TempThemeConfigs) {
    LoadTempThemeLevelConfig();
    // Storing an empty catalogue after a failed load makes the dereference below valid and keeps
    // later calls from trying the load again.
    if (!m_TempThemeConfigs) m_TempThemeConfigs.emplace();
  }
  return *m_TempThemeConfigs;
}

// Returns the first row with the id, or null for an unknown one. The pointer leads into
// m_LevelThemeConfigs, so it must not be kept across a reload or SetThemeLevelConfigs.
const LevelThemeConfig* LevelConfigMgr::GetLevelThemeConfig(int32_t themeId) const {
  for (const LevelThemeConfig& config : m_LevelThemeConfigs) {
    if (config.id == themeId) return &config;
  }
  return nullptr;
}

// --- The fixed-board package ---

void LevelConfigMgr::InitFixBoardData() {
  if (Data().fixBoardGroup <= 0) return;
  // The order matters: old packages are dropped, the cached one is loaded, and only then is the
  // download started, because its reply is compared with the loaded version to decide whether to
  // replace it.
  ResetGameData();
  LoadCacheFixBoard();
  DownLoadNetFixBoard();
}

// Clears the packages of all languages, and with them what GameProgressMgr remembers, so that it
// does not go on using a package dropped here.
void LevelConfigMgr::ResetGameData() {
  fixBoardNetDataDic.clear();
  GameProgressMgr::S().ResetFixBoardData();
}

std::filesystem::path LevelConfigMgr::GetFixBoardFilePath(AllLanguage lan) {
  return LevelResources::LocalizationPersistFilePath(lan, kFixBoardFile);
}

void LevelConfigMgr::LoadCacheFixBoard() {
  const AllLanguage lan = CurrentLanguage();
  std::optional<std::string> text = LevelResources::ReadFile(GetFixBoardFilePath(lan));
  if (!text) return;
  std::string error;
  std::optional<FixBoardNetData> package = base::FromJson<FixBoardNetData>(*text, &error);
  // A package is usable only with both its boards and its levels. When the text parsed but one of
  // them is empty, error is empty too, hence the substitute text in the log line.
  if (!package || package->boardJson.empty() || package->levelConfigJson.empty()) {
    Logging::Log::e("fix board " + GetFixBoardFilePath(lan).string() + " not used: " +
                    (error.empty() ? std::string("no boards or no levels") : error));
    return;
  }
  package->ExportLevelInfos();
  package->ExportFixBoard();
  // Stored as const, so the exports above must be done by now. The shared pointer lets a holder
  // keep its package after the map entry is replaced or cleared.
  fixBoardNetDataDic[lan] = std::make_shared<const FixBoardNetData>(std::move(*package));
}

std::string LevelConfigMgr::GetFixBoardTag() {
  const FlowHost& host = FlowHost::Current();
  std::string region = TesselFramework::I18NMgr::GetLanCode(host.CurrentLanguage());
  // Two Spanish regions replace the plain language code: group 2 with IsEsUs gives
  // "FixedBoard_esus_2".
  if (host.IsEsAl()) region = "esal";
  if (host.IsEsUs()) region = "esus";
  const std::string tag = "FixedBoard_" + region + "_" + std::to_string(Data().fixBoardGroup);
  Log("fix board tag:" + tag);
  return tag;
}

void LevelConfigMgr::DownLoadNetFixBoard() {
  // Remembered for the reply, which arrives later: the package is compared, written and stored
  // under the language it was requested for, not the one current by then.
  m_DownLoadingLan = CurrentLanguage();
  RequestParams params;
  params.Add("tag", GetFixBoardTag()).Add("deviceType", WordNetHelper::GetSystemCode());
  const std::string url =
      WordNetHelper::GetRequestUrl(WordNetHelper::fixBoardApi, &params, WordNetHelper::urlKey());
  ThreadDownLoader::StartGet(
      url,
      [this](const std::vector<uint8_t>& bytes) {
        // The bytes are captured by value because the closure runs later, after this callback may
        // have returned. Parsing is left to OnNetFixBoardDownLoadFinish.
        ThreadMgr::RunOnHalvarThread([this, bytes] { OnNetFixBoardDownLoadFinish(bytes); });
      },
      [this] { ThreadMgr::RunOnHalvarThread([this] { OnNetFixBoardDownLoadFailed(); }); })
      ->SetTimeOut(kFixBoardTimeOut)
      ->StartThread();
}

// An empty, unreadable or result-less reply changes nothing, so a cached package loaded earlier
// stays in use. Otherwise an error code may delete the cache, an equal version is ignored, and a
// different one is written to disk, unpacked and stored in the map.
void LevelConfigMgr::OnNetFixBoardDownLoadFinish(const std::vector<uint8_t>& data) {
  if (data.empty()) return;
  std::optional<Respond<FixBoardNetData>> reply = ParseRespond<FixBoardNetData>(
      std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
      WordNetHelper::fixBoardApi);
  if (!reply) return;
  if (reply->code != 0) {
    Logging::Log::e("fix board respond code:" + std::to_string(reply->code) +
                    ",msg: " + reply->message);
    // Only this code withdraws the package; any other error keeps the cached file and the loaded
    // packages.
    if (reply->code == kFixBoardDeleted) {
      const std::filesystem::path path = GetFixBoardFilePath(m_DownLoadingLan);
      std::error_code error;
      // The error_code overload does not throw, so a file that was never cached or cannot be
      // removed does not stop the reset below.
      std::filesystem::remove(path, error);
      Logging::Log::e("delete fix board " + path.string());
      ResetGameData();
    }
    return;
  }
  if (!reply->results) return;
  FixBoardNetData& package = *reply->results;
  // Any other version replaces the package, a lower one included; with no package loaded for the
  // language, the reply is taken as it is.
  if (auto old = fixBoardNetDataDic.find(m_DownLoadingLan);
      old != fixBoardNetDataDic.end() && old->second && old->second->version == package.version) {
    Log("fix board same version");
    return;
  }
  package.levelInfos.reset();
  package.boardDatas.reset();
  // Written while the two exported fields are empty, so the file holds only the source JSON, and
  // LoadCacheFixBoard exports them again on reading. The write's result is not consulted: the
  // package serves this run either way.
  LevelResources::WriteFile(GetFixBoardFilePath(m_DownLoadingLan), base::ToJson(package));
  package.ExportLevelInfos();
  package.ExportFixBoard();
  // Copied out before the package is moved into the map, since the event below still needs it.
  const int32_t version = package.version;
  fixBoardNetDataDic[m_DownLoadingLan] =
      std::make_shared<const FixBoardNetData>(std::move(package));
  // The level manager remembers the package it last read; it must read the new one.
  GameProgressMgr::S().ResetFixBoardData();
  FlowHost::Current().ReportEvent("test_fixedboard_update", {{"vesion", version}});
  Log("cache fix board data");
}

// Only logs: the start-up does not wait for this request, and a package loaded from the cache
// stays in use.
void LevelConfigMgr::OnNetFixBoardDownLoadFailed() {
  Logging::Log::e("fix board down load failed!");
}

}  // namespace MainGame
