/*
 * Fetches, caches and serves the daily challenge months. Init starts a chain that takes one
 * language at a time from a stack; for each, a DcConfigDownloader checks the version, fetches the
 * configuration if needed and then its picture. Workers handle replies and files, and post to the
 * main thread whatever touches the manager or the preferences. The look-ups read only the loaded
 * months, which come from the cache through LoadDcConfig or from a fresh download through
 * TryAddDcNetConfig. Both paths decipher the day data, while the cache file keeps it as received.
 */
#include "modes/dailychallenge/DCConfigMgr.h"

#include <atomic>
#include <charconv>
#include <exception>
#include <filesystem>
#include <utility>

#include "base/DateTime.h"
#include "flow/backend/ThreadDownLoader.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/backend/WordNetRecords.h"
#include "framework/logging/Log.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/PathHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Preferences.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {
namespace {

using TesselFramework::IOHelper;
using TesselFramework::Log;
using TesselFramework::ThreadMgr;

constexpr const char* kThemeFolder = "Theme/";

// Requests of the chains under way; tests wait for it to reach 0.
std::atomic<int> g_PendingRequests{0};

// A language without an enum name is logged as its number.
std::string LanguageName(AllLanguage lan) {
  const char* name = EnumMemberName(lan);
  return name != nullptr ? name : std::to_string(static_cast<int32_t>(lan));
}

// The view does not own its text, so it may be used only while the bytes live, as in the reply
// callbacks that parse it at once.
std::string_view BytesText(const std::vector<uint8_t>& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A GET on a worker thread; `done` runs on the worker after `success` or `failed`.
void Get(const std::string& url, ThreadDownLoader::SuccessAction success,
         ThreadDownLoader::Action failed, ThreadDownLoader::Action done = {}) {
  // Counted before the thread starts; otherwise a quick request could finish first and take the
  // count below zero.
  ++g_PendingRequests;
  ThreadDownLoader::StartGet(url, std::move(success), std::move(failed))
      ->SetTimeOut(DCConfigMgr::kTimeOut)
      ->SetFinishCallBack([done = std::move(done)] {
        // The follow-up runs before the count drops, so whatever it posts is already queued when
        // this request stops counting.
        if (done) done();
        --g_PendingRequests;
      })
      ->StartThread();
}

// Step 4 (any thread): the month picture, written unchanged, unless it is there already.
void DownLoadBgInThread(const std::string& imgUrl, const std::string& imgName) {
  // A month without a usable picture name arrives here with an empty one and is left without a
  // picture.
  if (imgUrl.empty() || imgName.empty()) return;
  const std::string folder = TesselFramework::PathHelper::persistentDataPath() + kThemeFolder;
  try {
    IOHelper::CheckDir(folder, true);
  } catch (const std::exception& e) {
    Log::ErrorLog_Net(std::string("dc bg download failed ") + e.what());
    return;
  }
  const std::string path = DCConfigMgr::ThemePicturePath(imgName);
  // An existing file is kept whatever its content, so a new picture under the same name is not
  // fetched.
  if (IOHelper::IsFileExist(path)) return;
  // The callbacks hold copies of the path and name because the request outlives this call.
  Get(
      imgUrl,
      [path, imgName](const std::vector<uint8_t>& bytes) {
        if (IOHelper::WriteFile(path, std::span<const uint8_t>(bytes))) {
          Log::Log_Net("dc bg cached in thread : " + imgName);
        }
      },
      [] { Log::ErrorLog_Net("dc bg download failed"); });
}

// The picture name of a month, or empty when `themeName` names no plain file.
std::string PictureName(const DCNetInfoResult& month) {
  // ThemePicturePath puts the name into a file path without checking it, so the check has to
  // happen before that.
  return month.HasPlainThemeName() ? month.themeName : std::string();
}

}  // namespace

// One language's chain: version check, configuration, picture. Held by its requests' callbacks.
class DCConfigMgr::DcConfigDownloader : public std::enable_shared_from_this<DcConfigDownloader> {
 public:
  // Create it through std::make_shared: the steps call shared_from_this, which throws when no
  // shared_ptr owns the object.
  DcConfigDownloader(std::string yearMonth, AllLanguage lan, std::function<void()> finishAction)
      : m_YearMonth(std::move(yearMonth)), m_Lan(lan), m_FinishAction(std::move(finishAction)) {}

  // Step 1 (main thread).
  void CheckDcConfigVersionInThread() {
    Log::Log_Net("cache dc in thread: lan=" + LanguageName(m_Lan) + " ym=" + m_YearMonth);
    RequestParams params;
    params.Add("yearMonth", m_YearMonth)
        .Add("language", TesselFramework::I18NMgr::GetLanCode(m_Lan));
    const std::string versionUrl =
        WordNetHelper::GetRequestUrl(WordNetHelper::dcVersionApi, &params, WordNetHelper::urlKey());
    // Both requests take the same parameters, so the second address is prepared now, although it
    // may turn out not to be needed.
    m_ConfigUrl =
        WordNetHelper::GetRequestUrl(WordNetHelper::dcConfigApi, &params, WordNetHelper::urlKey());
    m_StoredVersion = platform::Preferences::S().GetString(VersionPrefKey(m_YearMonth, m_Lan));
    m_CachePath = CacheFilePath(m_YearMonth, m_Lan, false);
    // Read once here so that the worker does not have to ask the localisation manager.
    m_IsGameLanguage = TesselFramework::I18NMgr::S().language() == m_Lan;
    auto self = shared_from_this();
    // Each callback that needs the object captures self, which keeps it alive after the caller's
    // pointer is gone. The finish action is posted to the main thread because it pops the language
    // stack.
    Get(
        versionUrl, [self](const std::vector<uint8_t>& bytes) { self->OnVersionReply(bytes); },
        [] { Log::ErrorLog_Net("dc version download failed"); },
        [self] { ThreadMgr::RunOnHalvarThread(self->m_FinishAction); });
  }

 private:
  // Step 2 (worker thread).
  void OnVersionReply(const std::vector<uint8_t>& bytes) {
    std::optional<Respond<DCNetInfoResult>> reply =
        ParseRespond<DCNetInfoResult>(BytesText(bytes), WordNetHelper::dcVersionApi);
    // A reply that cannot be parsed ends this language's chain; the next language still starts,
    // since the finish callback does not depend on the reply.
    if (!reply) return;
    const bool cached = IOHelper::IsFileExist(m_CachePath);
    // With "3" stored, a reply of "3" and the file present, the chain stops. A reply of "4", or a
    // missing file, leads to a download. With nothing stored the edition is not looked at, and
    // even a reply without results goes on.
    if (!m_StoredVersion.empty()) {
      if (!reply->results) return;
      if (reply->results->dataEdition == m_StoredVersion && cached) return;
    }
    if (m_YearMonth.empty()) {
      Log::ErrorLog_Net("down load dc yearmonth empty");
      return;
    }
    auto self = shared_from_this();
    // Counted as under way until the download has started, so the chain never looks over.
    ++g_PendingRequests;
    // The next step makes the cache folder and so has to leave the worker.
    ThreadMgr::RunOnHalvarThread([self] {
      self->DownLoadConfigInThread();
      --g_PendingRequests;
    });
  }

  // Step 3 (main thread, then the worker).
  void DownLoadConfigInThread() {
    // The folder is made here, on the main thread, so the worker only writes the file.
    m_CachePath = CacheFilePath(m_YearMonth, m_Lan, true);
    auto self = shared_from_this();
    Get(
        m_ConfigUrl, [self](const std::vector<uint8_t>& bytes) { self->OnConfigReply(bytes); },
        [] { Log::Log_Net("dc config download failed"); });
  }

  // Runs on the worker. A reply that does not parse, has a non-zero code or has no results returns
  // before anything is written, so the earlier cache file and stored version remain in use.
  void OnConfigReply(const std::vector<uint8_t>& bytes) {
    std::optional<Respond<DCNetInfoResult>> reply =
        ParseRespond<DCNetInfoResult>(BytesText(bytes), WordNetHelper::dcConfigApi);
    if (!reply) return;
    if (reply->code != 0) {
      Log::ErrorLog_Net("dc download failed:code" + std::to_string(reply->code));
      return;
    }
    if (!reply->results) return;
    DCNetInfoResult month = std::move(*reply->results);
    if (m_IsGameLanguage) {
      // The month is captured by copy: the main thread deciphers its own copy while this worker
      // goes on to serialise and use the original.
      ThreadMgr::RunOnHalvarThread([month] { DCConfigMgr::S().TryAddDcNetConfig(month); });
    }
    // Written without deciphering, because LoadCachedNetInfoResult deciphers what it reads.
    const std::string text = base::ToJson(month);
    // The edition is stored only after the file is written. If it were stored after a failed
    // write, the next check could match it against an older file and never fetch the new month.
    if (!text.empty() && IOHelper::WriteFile(m_CachePath, text)) {
      Log::Log_Net("dc config cached in thread");
      ThreadMgr::RunOnHalvarThread(
          [key = VersionPrefKey(m_YearMonth, m_Lan), edition = month.dataEdition] {
            platform::Preferences::S().SetString(key, edition);
          });
    }
    // Reached even when the cache file could not be written, as the picture does not depend on it.
    DownLoadBgInThread(month.imgUrl, PictureName(month));
  }

  std::string m_YearMonth;
  AllLanguage m_Lan;
  std::function<void()> m_FinishAction;
  // Taken on the main thread when the chain starts, read on the workers.
  std::string m_ConfigUrl;
  std::string m_StoredVersion;
  std::string m_CachePath;
  bool m_IsGameLanguage = false;
};

// --- Start-up and downloads ---

engine::Routine DCConfigMgr::Init() {
  co_await engine::WaitFrame();
  // There is no wait between this call and the load, so a month posted by a worker is registered
  // only after LoadDcConfig has cleared and refilled the lists.
  CacheOtherDcInThread();
  LoadDcConfig(TesselFramework::I18NMgr::S().language());
  Log::Log_Game("dc config finish!");
}

void DCConfigMgr::CacheOtherDcInThread() {
  // The stack hands out the last entry first, so English, pushed last, is checked first and
  // Malaysia last.
  for (AllLanguage lan : {AllLanguage::Malaysia, AllLanguage::French, AllLanguage::Indonesian,
                          AllLanguage::Portuguese, AllLanguage::Spanish, AllLanguage::English}) {
    m_AllLanguages.push(lan);
  }
  TryCacheDcInThread();
}

// Starts one language and returns. The finish action calls this again on the main thread, so
// version checks run one after another until the stack is empty; a configuration or picture
// download may still overlap the next check.
void DCConfigMgr::TryCacheDcInThread() {
  if (m_AllLanguages.empty()) return;
  const AllLanguage lan = m_AllLanguages.top();
  m_AllLanguages.pop();
  std::make_shared<DcConfigDownloader>(nowYearMonth(), lan, [] {
    DCConfigMgr::S().TryCacheDcInThread();
  })->CheckDcConfigVersionInThread();
}

void DCConfigMgr::LoadDcConfig(AllLanguage language) {
  // Cleared before the cache is read, so without a usable file the manager ends up with no months,
  // not with those of the previous language.
  m_DcNetInfoResults.clear();
  m_DcThemeRewardConfigs.clear();
  std::optional<DCNetInfoResult> month = LoadCachedNetInfoResult(nowYearMonth(), language);
  if (!month || month->yearMonth.empty()) return;
  const std::string picture = PictureName(*month);
  // Also requested on load, so a picture whose earlier download failed gets another try at the
  // next load.
  DownLoadBgInThread(month->imgUrl, picture);
  if (!picture.empty()) {
    Model::ThemeConfig theme;
    int32_t id = -1;
    const std::string& ym = month->yearMonth;
    const auto [end, error] = std::from_chars(ym.data(), ym.data() + ym.size(), id);
    // The whole text must be a number: "202405" gives 202405, while "2024-05" stops at the dash
    // with 2024 already in id and is put back to -1. A value too large for int32_t also ends as
    // -1.
    if (error != std::errc() || end != ym.data() + ym.size()) id = -1;
    theme.id = id;
    theme.unlock = 0;
    theme.name = picture;
    theme.background = picture;
    theme.color = month->themeColor;
    theme.wordListColor = month->wordListColor;
    theme.isVideo = false;
    m_DcThemeRewardConfigs[month->yearMonth] = theme;
  }
  // Moved last, because the theme above is built from the month's fields and ym refers into it.
  m_DcNetInfoResults.push_back(std::move(*month));
}

std::optional<DCNetInfoResult> DCConfigMgr::LoadCachedNetInfoResult(const std::string& yearMonth,
                                                                    AllLanguage lan) const {
  const std::string path = CacheFilePath(yearMonth, lan, false);
  if (!IOHelper::IsFileExist(path)) return std::nullopt;
  std::string text;
  try {
    text = IOHelper::ReadFile(path).value_or("");
  } catch (const std::exception& e) {
    // After a read error the text is still empty, so the check below treats it like an empty file.
    Log::e(std::string("dc config read error:") + e.what());
  }
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<DCNetInfoResult> month = base::FromJson<DCNetInfoResult>(text, &error);
  if (!month) {
    Log::e("json to object error:" + error);
    return std::nullopt;
  }
  month->DecryptDayDatas(WordNetHelper::encryptKey(), WordNetHelper::payloadIv());
  return month;
}

// The month already loaded wins: a newer edition downloaded in the meantime is not swapped in and
// shows only after the next load. The parameter is a copy, so deciphering it leaves the caller's
// month as it was.
void DCConfigMgr::TryAddDcNetConfig(DCNetInfoResult month) {
  if (GetDcNetInfo(month.yearMonth) != nullptr) return;
  month.DecryptDayDatas(WordNetHelper::encryptKey(), WordNetHelper::payloadIv());
  m_DcNetInfoResults.push_back(std::move(month));
}

// --- Look-ups ---

const DCNetInfoResult* DCConfigMgr::GetDcNetInfo(const std::string& yearMonth) const {
  for (const DCNetInfoResult& month : m_DcNetInfoResults) {
    if (month.yearMonth == yearMonth) return &month;
  }
  return nullptr;
}

// Compares only the day of the month within the given month's entries and returns the first match,
// or null when the month is not loaded or has no such day.
const DCNetLevelConfig* DCConfigMgr::GetDcLevelInfoByDay(const std::string& yearMonth,
                                                         int day) const {
  const DCNetInfoResult* month = GetDcNetInfo(yearMonth);
  if (month == nullptr) return nullptr;
  for (const DCNetLevelConfig& level : month->dayData) {
    if (level.GetDate().Day() == day) return &level;
  }
  return nullptr;
}

const std::vector<DcReward>* DCConfigMgr::GetDcRewards(const std::string& yearMonth) const {
  const DCNetInfoResult* month = GetDcNetInfo(yearMonth);
  return month != nullptr ? &month->rewards : nullptr;
}

// Null does not mean the month is unknown: one added by TryAddDcNetConfig, or one without a usable
// picture name, has no entry here.
const Model::ThemeConfig* DCConfigMgr::GetDcRewardThemeConfig(const std::string& yearMonth) const {
  auto found = m_DcThemeRewardConfigs.find(yearMonth);
  return found != m_DcThemeRewardConfigs.end() ? &found->second : nullptr;
}

std::string DCConfigMgr::nowYearMonth() {
  return base::DateTime::Now().ToString("yyyyMM");
}

bool DCConfigMgr::IsToday(const std::string& yearMonth, int day) {
  return yearMonth == nowYearMonth() && day == base::DateTime::Now().Day();
}

// --- Files and keys ---

std::string DCConfigMgr::CacheFilePath(const std::string& yearMonth, AllLanguage lan, bool create) {
  return TesselFramework::I18NMgr::GetLocalizationPersistFilePath(
      lan, std::string(m_DcDataFile) + yearMonth + ".json", create);
}

// Month and language are both in the key, so each cached file has its own stored edition and a new
// month starts with none.
std::string DCConfigMgr::VersionPrefKey(const std::string& yearMonth, AllLanguage lan) {
  return std::string(m_VersionKey) + yearMonth + "_" + TesselFramework::I18NMgr::GetLanCode(lan);
}

std::string DCConfigMgr::ThemePicturePath(const std::string& themeName) {
  return TesselFramework::PathHelper::persistentDataPath() + kThemeFolder + themeName + ".jpg";
}

// The counter is atomic and shared by all requests, so it can be read from any thread.
int DCConfigMgr::pendingRequests() const {
  return g_PendingRequests.load();
}

}  // namespace MainGame
