#pragma once
// The collections behind the flow's and the stamp record's slots: the profile manager and the
// stamp manager answer the start-up, the word game's start, a cleared main level, the level
// set-up's tickets and the record's rules. Wired in the composition root (app/services).
#include "flow/shared/SideModeHosts.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/records/StampRecordHost.h"

namespace MainGame {

class GameCollections final : public CollectionsHost, public StampRecordHost {
 public:
  // CollectionsHost
  void InitAccount() override;
  void InitStamps() override;
  void TryActiveStamp() override;
  bool IsActiveStamp() const override;
  void OnMainLevelCleaned(int32_t tickets, int32_t level) override;
  void OnActivityNextLevel(int32_t level) override;

  // StampRecordHost
  std::vector<std::pair<int32_t, int32_t>> ThemeUnlockLevels() const override;
  std::optional<std::string> GetStampHeadImg(int32_t stampId) const override;
  void CheckShowGotTicketGuide() override;
  void SetStampAddTickets(int32_t count) override;
  bool IsTestElderlyAnimation() const override;

  // SeasonalEventsHost's stamp half (StampActivityMgr.CreateTicketCount, GMOPENACTIVTY).
  static int32_t CreateStampTicketCount();
  static bool IsStampActivityGmOpen();
};

// A stamp reward's picture (the stamp's sprite, cache first).
class GameStampAlbum final : public StampAlbum {
 public:
  std::shared_ptr<engine::Sprite> GetThemeStampSprite(int32_t stampId) const override;
};

}  // namespace MainGame
