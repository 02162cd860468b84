#pragma once
// StampActivityMgr: the stamp catalogue and the rules of stamp collecting.
//
//   StampActivityMgr::S().Init();                          // once, in the start-up sequence
//   const StampConfig* s = StampActivityMgr::S().GetStampConfigById(1004);
//   int tickets = StampActivityMgr::S().CreateTicketCount();   // weekly variant, a new level
//
// Catalogue (StampActivityMgr.cpp, _Download.cpp). `configs` is the built-in themes of
// "GameConfig/stamp_config" first, then the published themes of the last accepted list, so a
// lookup by id finds a built-in theme before a published one of the same id. Init reads the
// built-in themes, the cached list "Stamp/stamp_config.json" (the last accepted reply, the
// envelope exactly as received) and the picture list "Stamp/stamp_img_config.json", merges, asks
// the back-end for the list (signed GET "/stamp/list/", "language" = "en", 3000 ms) and ends with
// the period check. A reply is accepted with code 0 and a list; with the cached list's md5 it
// writes nothing, else it is stored verbatim and merged. Either way its pictures are checked:
// every cover, stamp and avatar picture that is not on disk with the listed md5 is queued and
// fetched one at a time (unsigned GET, 3000 ms) into "Stamp/<name>.png". A picture is kept only
// when it decodes and is under 2 MiB; it is written through a temporary file, then its entry
// replaces the first of its name in the picture list (or is appended) and the list is written.
// A failed picture is skipped ("[Stamp]:img down failed") and queued again at the next start.
// Published themes are kept only when sound (StampCatalogueRules: names that are plain file
// names, nine stamps with their ids, every rarity); a refused theme is logged and left out of
// the catalogue and the pictures, the rest of the list stays.
// Threads: the workers fetch and parse; the merge, the cache writes and the picture queue run on
// the main thread (ThreadMgr::RunOnHalvarThread), and a reply that arrives after the manager was
// replaced is dropped.
//
// Rules (StampActivityMgr_Rules.cpp). Two variants by the user group: the album (themes open by
// level, draws of one stamp for tickets or rubies) and the weekly activity (Monday 00:00 to Friday
// 00:00 local time, one theme a week in catalogue order counted from 2023-08-06, boxes of three
// pieces). Tickets and rubies are props; the state is StampSaveData.
//
// Log lines: "[Stamp]:" + "load cached file" (Net), "thread down success:" + text (Net),
// "thread down failed!" (Error), "cached!", "start cache res", "res cache finish" (Game),
// "down img:" + path, "img down failed" (Error), "refused theme " + why (Error); "no stamp config",
// "no cached file" (Net error), "stamp邮票活动开启时间晚于当前时间!", "随机邮票出错" (Error).
// Main thread only, except where said.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "collections/stamps/StampConfig.h"
#include "framework/app/TSingleton.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace MainGame {

class StampActivityMgr : public TesselFramework::TSingleton<StampActivityMgr> {
 public:
  static constexpr int32_t duplicatesNumForCoins = 30;
  static constexpr int32_t duplicatesReward = 25;
  static constexpr int32_t stampCountForTickets = 3;
  static constexpr int32_t stampNeedTicket = 10;
  static constexpr int32_t stampClaimNum = 3;
  static constexpr int32_t themeTotalCount = 9;
  static constexpr int kDownTimeOutMs = 3000;
  static constexpr size_t kMaxPictureBytes = size_t{2} * 1024 * 1024;
  static constexpr const char* m_LogTag = "[Stamp]:";
  static constexpr const char* m_CacheFileName = "stamp_config.json";
  static constexpr const char* m_CacheImgConfigName = "stamp_img_config.json";
  static constexpr const char* kBuiltInConfig = "GameConfig/stamp_config";

  StampActivityMgr();
  ~StampActivityMgr() override;

  // ----- catalogue ------------------------------------------------------------------------------
  void Init();
  // Init's first steps: the built-in themes, the cached list, the merge, the picture list.
  void LoadCatalogue();
  const StampThemeConfig* GetStampThemeConfigById(int32_t id) const;
  const StampThemeConfig* GetStampThemeConfigByStampId(int32_t stampId) const {
    return GetStampThemeConfigById(stampId / 1000);
  }
  const StampConfig* GetStampConfigById(int32_t id) const;
  const std::vector<StampThemeConfig>& getAllStampThemeConfigs() const { return configs; }
  int32_t GetRandomStampId() const;
  std::optional<std::string> GetStampHeadImg(int32_t id) const;
  std::shared_ptr<engine::Sprite> GetThemeStampSprite(int32_t stampId) const;
  std::shared_ptr<engine::Sprite> GetThemeCoverSprite(const StampThemeConfig& theme) const;
  bool CheckThemeResOk(int32_t themeId) const;
  void CheckDownConfig() { DownLoadConfigByThread(); }
  static std::string cacheImgFolderPath();
  static std::string cacheFilePath();
  static std::string imgConfigFilePath();

  // Reply handling, main thread (public for the tests).
  void HandleNetJson(const std::string& text);
  // The same with the reply parsed already (on the download thread).
  void HandleNetReply(const std::string& text, std::optional<Respond<StampNetConfig>> reply);
  // The picture check of the list accepted in this run, then the queue.
  void TryCacheRes();
  const std::vector<NetImgInfo>& needDownImgInfos() const { return m_NeedDownImgInfos; }
  const std::optional<std::vector<NetImgInfo>>& cachedImgInfos() const { return m_CachedImgInfos; }
  bool downloadingImg() const { return m_DownLoadingImgInfo.has_value(); }
  bool listAccepted() const { return m_DownLoadNetConfig.has_value(); }

  // ----- activity and calendar ------------------------------------------------------------------
  void TryActiveStamp(bool isFirst);
  bool IsActiveStamp() const;
  bool IsActivityUnlocked() const;
  void SetCurActivityThemeId();
  int32_t GetCurThemeId() const;
  void CheckStampPeriodTime();
  base::DateTime GetCurActivityOverTime() const;
  bool CanShowStampPeriodIcon() const;
  // Whether the period start dialog is due now; TryShowStampPeriodTip records the period as
  // announced (clearing the tickets and duplicates left) and says the dialog is to show. The
  // dialog itself comes with the stamp screens, whose host shows it.
  bool IsStampPeriodTipDue() const;
  bool TryShowStampPeriodTip();

  // ----- tickets and boxes ----------------------------------------------------------------------
  int32_t CreateTicketCount();
  int32_t StampNeedTicketCount() const;
  int32_t GetCurCanGetStampCount() const;
  int32_t GetLevelAllTicketCount() const;
  int32_t GetLevelFindTicketCount() const;

  // ----- draws and duplicates -------------------------------------------------------------------
  const StampConfig* UnlockStampByRate(int32_t themeId) const;
  int32_t RandGetStampInTheme(int32_t themeId) const;
  std::vector<int32_t> RandGetStampInTheme(int32_t themeId, int32_t count, bool isSame) const;
  int32_t GetDuplicatesForStamp(int32_t id) const;
  int32_t GetStampForDuplicates(int32_t themeId) const;

  // ----- collection state (weekly) --------------------------------------------------------------
  bool IsCollected(int32_t id) const;
  int32_t ThemeCollectState(int32_t themeId) const;
  bool IsThemeCollected(int32_t themeId) const { return ThemeCollectState(themeId) == 9; }
  std::vector<int32_t> GetThemeUnCollectList(int32_t themeId) const;

  // ----- album ----------------------------------------------------------------------------------
  void CheckThemeUnlock();
  void AddNewStamp(int32_t newStampId);
  bool IsNewStamp(int32_t stampId) const;
  void RemoNewStamps(int32_t stampId);
  void ResetNewStamps() { newStamps.clear(); }

  // ----- display values -------------------------------------------------------------------------
  static float GetStampAlpha(float value);
  static std::string GetStampRewardBorderSpriteName(int32_t level);

  // ----- guides (their panel comes later: each is decided and logged, nothing opens) -----------
  void CheckShowGotTicketGuide();

  // ----- first-week analytics -------------------------------------------------------------------
  void StampFirstLevelHalf();
  void StampFirstTicketLevelClean();
  void StampFirstInActivityPanel();
  void StampFirstFragment();
  void StampFirstPageClickPlay();
  void StampFirstPageExit();

  // Run-time state (not saved).
  std::vector<StampThemeConfig> configs;
  bool isActiveStamp = false;
  bool GMOPENACTIVTY = false;  // testers' override; nothing in the game sets it
  int32_t stampAddTickets = 0;
  int32_t curLevelTicketsCount = 0;
  std::vector<int32_t> newStamps;

 private:
  // The published themes that can be kept; each refused one is logged.
  static std::vector<StampThemeConfig> SoundThemes(const std::vector<StampThemeConfig>& themes);
  void CombineConfig();
  void DownLoadConfigByThread();
  void TryDownThemeImg();
  void OnImgDownloaded(std::optional<std::vector<uint8_t>> bytes);
  void ReportFirstWeekEvent(const char* name, bool onlyBeforeTickets);
  const StampConfig* DrawOfRarity(const StampThemeConfig& theme, int32_t level) const;

  std::vector<StampThemeConfig> m_LocalConfigs;
  std::optional<StampNetConfig> m_CachedNetConfig;
  std::optional<StampNetConfig> m_DownLoadNetConfig;
  std::optional<std::vector<NetImgInfo>> m_CachedImgInfos;
  std::vector<NetImgInfo> m_NeedDownImgInfos;
  std::vector<NetImgInfo> m_TempImgInfos;
  std::optional<NetImgInfo> m_DownLoadingImgInfo;
  // Held by the workers' hand-offs: a reply for a manager that was replaced finds it expired.
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace MainGame
