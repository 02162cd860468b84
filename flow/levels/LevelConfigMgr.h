#pragma once
// The level content of the current language: its level list (downloaded and cached, else built
// in), the version check against the back-end, the fixed-board package and the special-topic
// catalogue. Which entry becomes the current level is GameProgressMgr's.
//
//   co_await LevelConfigMgr::S().CheckConfigVersion();   // start-up: check, maybe download, load
//   const auto& levels = LevelConfigMgr::S().levelInfos();
//
// Start-up check (CheckConfigVersion, over frames): asks for the single levels ahead, checks the
// list's version ("/stage/preview/", 3000 ms) and downloads a newer list ("/stage/chapters/",
// 3000 ms) into <data>/Localization/<language>/level_info.json, then loads the list and starts the
// fixed-board package. Players in word group 0 never download. Any failure keeps the previous
// cache and version, so the next start asks again.
//
// Lists: a cached (downloaded) list is deciphered with the back-end's payload key; a built-in
// list with the content key, in either app mode. Any failure in a list drops the whole list: a
// cached list that does not decode falls back to the built-in one; a built-in one that does not
// decode leaves no list.
//
// Fixed-board package (players with fixBoardGroup > 0): the cached package of the language, then
// a refresh ("/levelQuestionBank/", 10000 ms) that replaces it when its version differs; code
// 3001 deletes the cached package and forgets every loaded one.
//
// Threads: the requests run on threads of their own and their replies are parsed there; every
// effect (files, the player record, the packages, downloadFinish) happens on the main thread in
// the order the replies are handled. downloadFinish is the hand-over flag the start-up polls.
//
// Log lines go to the game channel with the prefix "[word_config]:"; errors to the error log.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "flow/levels/FixBoardNetData.h"
#include "framework/app/TSingleton.h"
#include "presentation/localisation/AllLanguage.h"
#include "puzzle/model/LevelInfo.h"

namespace MainGame {

class LevelConfigMgr : public TesselFramework::TSingleton<LevelConfigMgr> {
 public:
  using LevelList = std::vector<Model::LevelInfo>;

  static constexpr const char* kLevelInfoFile = "level_info.json";
  static constexpr const char* kFixBoardFile = "fix_board_net_data.json";
  static constexpr int kVersionTimeOut = 3000;    // ms
  static constexpr int kListTimeOut = 3000;       // ms
  static constexpr int kFixBoardTimeOut = 10000;  // ms

  // --- Start-up ---
  engine::Routine CheckConfigVersion();
  // The version check, and the list download when the version changed; sets downloadFinish.
  void CheckVersionInThread(AllLanguage lan);
  void DownLoadLevelConfigInThread(const std::string& url, const std::filesystem::path& path);
  void OnDownInThreadFinish();
  bool downloadFinish() const { return m_DownloadFinish.load(std::memory_order_acquire); }

  // --- The level list ---
  // The cached list of `lan`, else its built-in list; then the topic catalogue.
  void InitLevelInfo(AllLanguage lan);
  bool CheckCached(AllLanguage lan, const std::string& file) const;
  // The file's text; empty (with "load cached word failed") when it is empty or unreadable.
  static std::string LoadPersistLeveInfoFile(const std::filesystem::path& path);
  // The built-in list's file name for the language (Spanish by region).
  static std::string BuiltInListFile(AllLanguage lan);
  const std::optional<LevelList>& levelInfos() const { return m_LevelInfos; }
  // Replaces the list (the game's tests and tools; the start-up loads it with InitLevelInfo).
  void SetLevelInfos(std::optional<LevelList> list) { m_LevelInfos = std::move(list); }
  // The word-list tag sent with the list requests and the level events.
  static std::string GetTag();

  // --- Topics ---
  void LoadThemeLevelConfig();
  void LoadTempThemeLevelConfig();
  const std::vector<LevelThemeConfig>& themeLevelConfigs() const { return m_LevelThemeConfigs; }
  // Replaces the topic rows (the game's tests and tools; InitLevelInfo loads them).
  void SetThemeLevelConfigs(std::vector<LevelThemeConfig> rows) {
    m_LevelThemeConfigs = std::move(rows);
  }
  // The English catalogue, loaded on first access.
  const std::vector<LevelThemeConfig>& tempThemeConfigs();
  const LevelThemeConfig* GetLevelThemeConfig(int32_t themeId) const;

  // --- The fixed-board package ---
  void InitFixBoardData();
  void ResetGameData();
  void LoadCacheFixBoard();
  void DownLoadNetFixBoard();
  static std::filesystem::path GetFixBoardFilePath(AllLanguage lan);
  static std::string GetFixBoardTag();
  // The reply bytes, on the main thread.
  void OnNetFixBoardDownLoadFinish(const std::vector<uint8_t>& data);
  void OnNetFixBoardDownLoadFailed();
  std::map<AllLanguage, std::shared_ptr<const FixBoardNetData>> fixBoardNetDataDic;

  static void Log(const std::string& msg);

 private:
  void SetDownloadFinish() { m_DownloadFinish.store(true, std::memory_order_release); }
  static std::optional<std::vector<LevelThemeConfig>> ReadCatalogue(AllLanguage lan);

  AllLanguage m_LoadingLan = AllLanguage::Unknown;
  AllLanguage m_DownLoadingLan = AllLanguage::Unknown;
  std::optional<LevelList> m_LevelInfos;
  std::vector<LevelThemeConfig> m_LevelThemeConfigs;
  std::optional<std::vector<LevelThemeConfig>> m_TempThemeConfigs;
  std::atomic<bool> m_DownloadFinish{false};
};

}  // namespace MainGame
