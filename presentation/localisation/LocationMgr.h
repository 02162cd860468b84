#pragma once
// LocationMgr: the player's country and the language variants that depend on it, and the
// language packs that override built-in texts.
//
// Country (GetCountryCode, recomputed on every call): the geolocation answer in use (memory,
// else the one saved under "save_location"), else the mobile network's country, else the
// locale's country, else the system region; each source logged on the Game channel. The checks
// compare the upper-cased code; Brazil, Mexico, Indonesia and the United States also answer yes
// for the testers' override UniversalTest::country (1 .. 4).
//
// Geolocation (GetLocation): a GET of "<base>/json/?key=<key>" with a time-out in seconds, on the
// main thread. Base address and key are settings (LocationSettings); without them no request is
// made and the country comes from the device. A reply with "status" "success" is kept and saved
// as received under "save_location"; anything else is a failure. After a failure, when nothing
// is kept or saved, the query runs again with a 20-second time-out, at most three more times, on
// a routine of its own (independent of whoever awaited the first). The line "net location info:"
// names the answer's status and country only: the answer also holds the address and the city,
// which stay out of logs.
//
// Init (the start-up runs it first and waits for it): a language that is not one of the fourteen
// kept languages becomes English (saved, no event); one frame; the cached packs and the pack
// update (LocationMgr_Packs.cpp); then the geolocation query with 3 seconds.
//
// Language packs, kept in "<data folder>/NetLan/": "net_lan_configs.json" (the cached list) and
// one "<title>.json" per pack (its content as received). At start every pack file is read, in
// name order, into a table per language (the code before the first "_" of the file name; the
// last file of a language wins; a repeated key keeps its first text). The update asks the
// back-end (LanguagePackBackend, signed) for the list, then fetches, one at a time and in list
// order, every pack whose title is not cached, whose file is gone or whose uuid changed. Titles
// come from the back-end and name files: only ^[a-z]{2}_[A-Za-z0-9_.-]{1,64}$ is accepted (others
// are skipped with a log line) and the file is joined through the safe join. Replies are parsed
// and files written on the worker thread; the tables and lists change on the main thread
// (ThreadMgr hand-off). Log lines begin with "[netlan]:".
//
// Main thread only, except where said.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "presentation/localisation/AllLanguage.h"
#include "presentation/localisation/LocalizationString.h"
#include "presentation/localisation/NetLanInfo.h"

namespace TesselFramework {

using MainGame::AllLanguage;
using MainGame::NetLanInfo;

class LocationMgr : public TSingleton<LocationMgr> {
 public:
  // The geolocation answer, and the value saved under "save_location".
  struct IpInfo {
    std::string city;
    std::string country;
    std::string countryCode;  // ISO 3166 two letters
    std::string query;        // the queried address
    std::string region;
    std::string status;  // "success" on a good answer
    std::string timezone;

    static void DescribeJson(base::JsonFields<IpInfo>& f) {
      f.Field("city", &IpInfo::city);
      f.Field("country", &IpInfo::country);
      f.Field("countryCode", &IpInfo::countryCode);
      f.Field("query", &IpInfo::query);
      f.Field("region", &IpInfo::region);
      f.Field("status", &IpInfo::status);
      f.Field("timezone", &IpInfo::timezone);
    }
  };
  using PackTables = std::map<AllLanguage, LocalizationTable>;

  static constexpr const char* m_IpInfoKey = "save_location";
  static constexpr const char* m_NetLanFolder = "NetLan/";
  static constexpr const char* m_NetLanFile = "net_lan_configs.json";
  static constexpr const char* m_Tag = "[netlan]:";
  static constexpr int kFirstQueryTimeOut = 3;   // seconds
  static constexpr int kRetryQueryTimeOut = 20;  // seconds
  static constexpr int kMaxRetries = 3;

  // --- Country ---
  std::string GetCountryCode();
  // The answer in use: memory, else parsed from "save_location"; none when nothing is saved.
  const std::optional<IpInfo>& ipInfo();
  bool CheckIsBrazil();
  bool CheckIsMexico();
  bool CheckIsIndonesia();
  bool CheckIsAmerica();
  bool CheckIsSpainAndChile();
  bool CheckIsSpainAndAmericaAndFrench();
  // True for an empty list, else whether it holds the upper-cased country code.
  bool IsContain(const std::vector<std::string>& countries);
  // True for an empty list, else whether it holds the current language's upper-cased code.
  bool IsLan(const std::vector<std::string>& lans);
  bool CheckNeedLoadLocal() { return !ipInfo().has_value(); }
  IpInfo InitDefaultIpInfo();
  // One of the fourteen languages the game runs in (not Unknown, Vietnamese or Thai).
  static bool CheckHasLanguage(AllLanguage lan);

  // --- Language variants, on the current language ---
  bool IsPt();
  bool IsPtBr() { return IsPt() && CheckIsBrazil(); }
  bool IsEs();
  bool IsEsEs() { return IsEs() && CheckIsSpainAndChile(); }
  bool IsEsUs() { return IsEs() && CheckIsAmerica(); }
  bool IsEsAl() { return IsEs() && !CheckIsSpainAndChile() && !CheckIsAmerica(); }
  bool IsIn();
  bool IsFr();
  bool IsMs();
  bool IsTr();
  bool IsRu();
  bool IsPl();
  bool IsUk();
  bool IsDe();
  bool IsRo();
  bool IsBg();
  bool IsIt();
  bool IsEn();

  // --- Start-up and geolocation ---
  engine::Routine Init();
  engine::Routine GetLocation(int timeOut);
  // The geolocation address (empty when not configured or refused).
  static std::string QueryUrl();

  // --- Language packs (LocationMgr_Packs.cpp) ---
  const PackTables& cacheAllLanguageDic() const { return m_AllLanguageDic; }
  void InitNetLanInfos();
  void LoadCachedNetLanInfos();
  void LoadCachedLanConfigFile();
  void AddNetLanStrings(const std::string& lanCode,
                        const std::optional<std::vector<LocalizationString>>& strings);
  void GetFileListByThread();
  void TryCacheNetLanFile() { GetFileListByThread(); }
  void TryCachedListConfig();
  void DownLanConfigByThread();
  // A title the back-end may give a pack (it becomes a file name).
  static bool IsSafePackTitle(std::string_view title);
  // "<data folder>/NetLan/" (made when missing).
  static std::string NetLanFolder();

  const std::optional<std::vector<NetLanInfo>>& cachedNetLanInfos() const {
    return m_CachedNetLanInfos;
  }
  bool isUpdatingPacks() const { return m_Updating; }

 private:
  void OnLocationText(const std::string& text);
  void OnLocationFailed();
  void OnListDownFinish();
  void OnPackDownFinish(const NetLanInfo& info,
                        const std::optional<std::vector<LocalizationString>>& strings);
  void SaveCachedList();

  int32_t m_ReLoadTimes = kMaxRetries;
  std::optional<IpInfo> m_IpInfo;
  bool m_IpInfoRead = false;
  std::optional<std::vector<NetLanInfo>> m_CachedNetLanInfos;
  std::optional<std::vector<NetLanInfo>> m_DownLoadLanInfos;
  std::vector<NetLanInfo> m_NeedDownLanInfos;
  PackTables m_AllLanguageDic;
  std::optional<NetLanInfo> m_DowningLanInfo;
  bool m_Updating = false;  // a pack request is in flight or queued
};

}  // namespace TesselFramework
