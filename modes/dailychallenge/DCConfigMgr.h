#pragma once
// The daily challenge's month configurations: their download from the back-end, their cache
// files, and the look-ups by month and day that the game flow, the level screen and the
// calendar make.
//
// Start-up (Init, awaited by the game's pre-load): one frame, then the downloads of six languages
// begin in the background, English, Spanish, Portuguese, Indonesian, French, Malay, and the
// cached current month of the game language is loaded. Each language in turn:
//   1. GET "/dc/thesaurus/version/" {"yearMonth", "language"} (20000 ms); the next language
//      starts when this request is over, whatever its outcome.
//   2. The month is fetched again unless a version is stored and the reply's `dataEdition`
//      equals it while the cache file exists (a stored version with a reply without results
//      fetches nothing either).
//   3. GET "/dc/thesaurus/" (20000 ms): a reply with code 0 and results is written to the cache
//      file "Localization/<language>/dc_config_<yyyyMM>.json" (through a temporary file and a
//      rename) and its edition to the preference "dc_config_version_<yyyyMM>_<code>"; a month of
//      the current game language is registered at once (without its background theme, which
//      the next load builds).
//   4. The month picture, once: "Theme/<themeName>.jpg" in the data folder, from `imgUrl`.
// There is no retry: a failed request keeps the previous cache and version and only logs.
//
// A `themeName` that is not a plain file name (empty, "/", "\", "..", NUL) gives the month no
// picture and no background theme.
//
// Threads: the requests, the parsing of their replies, the cache file and the picture are
// worker-thread work; the loaded months, the theme map, the language stack and the preferences
// are touched only on the main thread (ThreadMgr::RunOnHalvarThread).
//
// Log lines: "cache dc in thread: lan={0} ym={1}", "dc version download failed", "down load dc
// yearmonth empty", "dc download failed:code<code>", "dc config cached in thread", "dc config
// download failed", "dc bg cached in thread : <name>", "dc bg download failed",
// "dc config finish!".
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "modes/dailychallenge/DCNetRecords.h"
#include "playerdata/records/ThemeConfig.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

class DCConfigMgr : public TesselFramework::TSingleton<DCConfigMgr> {
 public:
  static constexpr const char* m_DcDataFile = "dc_config_";
  static constexpr const char* m_VersionKey = "dc_config_version_";
  static constexpr int kTimeOut = 20000;  // ms, each request

  // --- Start-up and downloads ---
  engine::Routine Init();
  void CacheOtherDcInThread();
  void TryCacheDcInThread();
  // Replaces the loaded months with the cached current month of the language (and its
  // background theme); fetches its picture when it is missing.
  void LoadDcConfig(AllLanguage language);
  // The cached month with its words deciphered; none when the file is missing, empty or does
  // not parse.
  std::optional<DCNetInfoResult> LoadCachedNetInfoResult(const std::string& yearMonth,
                                                         AllLanguage lan) const;
  // Registers a month unless one of the same `yearMonth` is loaded.
  void TryAddDcNetConfig(DCNetInfoResult month);

  // --- Look-ups (pointers stay valid until the next LoadDcConfig or TryAddDcNetConfig) ---
  const DCNetInfoResult* GetDcNetInfo(const std::string& yearMonth) const;
  const DCNetLevelConfig* GetDcLevelInfoByDay(const std::string& yearMonth, int day) const;
  const std::vector<DcReward>* GetDcRewards(const std::string& yearMonth) const;
  const Model::ThemeConfig* GetDcRewardThemeConfig(const std::string& yearMonth) const;
  const std::vector<DCNetInfoResult>& dcNetInfoResults() const { return m_DcNetInfoResults; }

  // "yyyyMM" of the local clock.
  static std::string nowYearMonth();
  static bool IsToday(const std::string& yearMonth, int day);

  // --- Files and keys ---
  static std::string CacheFilePath(const std::string& yearMonth, AllLanguage lan, bool create);
  static std::string VersionPrefKey(const std::string& yearMonth, AllLanguage lan);
  static std::string ThemePicturePath(const std::string& themeName);

  // Requests under way (version, configuration, picture); for tests that wait for the chain.
  int pendingRequests() const;

 private:
  class DcConfigDownloader;

  std::vector<DCNetInfoResult> m_DcNetInfoResults;
  std::map<std::string, Model::ThemeConfig> m_DcThemeRewardConfigs;
  std::stack<AllLanguage> m_AllLanguages;
};

}  // namespace MainGame
