/*
 * Passes the calls of the flow and of the stamp record on to the account and stamp managers, and
 * keeps no state of its own. The managers and the save record are looked up at each call, so a
 * replaced manager is picked up at once. Only the level events add steps: they combine the
 * manager's rules with writes to the stamp record, in a fixed order. InitStamps has to run before
 * the stamp lookups, which find nothing in an empty catalogue.
 */
#include "collections/stamps/GameCollections.h"

#include "collections/profile/AccountMgr.h"
#include "collections/stamps/StampActivityMgr.h"
#include "flow/shared/GameUtility.h"
#include "playerdata/Define.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/StampSaveData.h"

namespace MainGame {

void GameCollections::InitAccount() {
  AccountMgr::S().Init();
}

void GameCollections::InitStamps() {
  StampActivityMgr::S().Init();
}

// Both slots ask for it: the word game's start and the activity's unlock in the record.
void GameCollections::TryActiveStamp() {
  StampActivityMgr::S().TryActiveStamp(false);
}

// Reads the flag TryActiveStamp last set, not the manager's method of the same name, which looks
// at the clock. The answer does not flip by itself when the weekend begins.
bool GameCollections::IsActiveStamp() const {
  return StampActivityMgr::S().isActiveStamp;
}

void GameCollections::OnMainLevelCleaned(int32_t tickets, int32_t level) {
  StampActivityMgr& stamps = StampActivityMgr::S();
  if (!stamps.isActiveStamp) return;
  // Reported before RefreshTicket is given this level, because the event goes out only while the
  // record's getTicketLevels is empty.
  stamps.StampFirstTicketLevelClean();
  SaveDataMgr::S().GetStampSaveData().RefreshTicket(tickets, level);
  stamps.curLevelTicketsCount = tickets;
}

void GameCollections::OnActivityNextLevel(int32_t level) {
  StampActivityMgr::S().CheckThemeUnlock();
  StampSaveData& record = SaveDataMgr::S().GetStampSaveData();
  if (GameUtility::IsTestStampPeriod() && level >= Define::stampUnlockLevel() &&
      !record.activityUnlock) {
    record.SetActivityUnlock();
  }
}

// Pairs of theme id and unlock level in catalogue order; a repeated id is not merged.
std::vector<std::pair<int32_t, int32_t>> GameCollections::ThemeUnlockLevels() const {
  std::vector<std::pair<int32_t, int32_t>> levels;
  for (const StampThemeConfig& theme : StampActivityMgr::S().configs)
    levels.emplace_back(theme.id, theme.unlockLevel);
  return levels;
}

std::optional<std::string> GameCollections::GetStampHeadImg(int32_t stampId) const {
  return StampActivityMgr::S().GetStampHeadImg(stampId);
}

void GameCollections::CheckShowGotTicketGuide() {
  StampActivityMgr::S().CheckShowGotTicketGuide();
}

void GameCollections::SetStampAddTickets(int32_t count) {
  StampActivityMgr::S().stampAddTickets = count;
}

bool GameCollections::IsTestElderlyAnimation() const {
  return GameUtility::IsTestElderlyAnimation();
}

int32_t GameCollections::CreateStampTicketCount() {
  return StampActivityMgr::S().CreateTicketCount();
}

bool GameCollections::IsStampActivityGmOpen() {
  return StampActivityMgr::S().GMOPENACTIVTY;
}

std::shared_ptr<engine::Sprite> GameStampAlbum::GetThemeStampSprite(int32_t stampId) const {
  return StampActivityMgr::S().GetThemeStampSprite(stampId);
}

}  // namespace MainGame
