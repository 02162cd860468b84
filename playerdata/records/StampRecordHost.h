#pragma once
// What the stamp record's rules (StampSaveData) need of the stamp manager above the player data:
// the catalogue's themes and avatar names, the activity decision, the got-ticket guide and the
// home screen's "+N" of new tickets, and the user groups. The stamp manager wires it
// (collections/stamps); a record whose host is not wired is a fault of the set-up
// (base::ServiceNotWired).
//
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Service.h"

namespace MainGame {

class StampRecordHost {
 public:
  virtual ~StampRecordHost() = default;
  static StampRecordHost& Current() { return base::Service<StampRecordHost>::Get(); }

  // Every theme of the catalogue in order, as {id, unlockLevel}.
  virtual std::vector<std::pair<int32_t, int32_t>> ThemeUnlockLevels() const = 0;
  // StampActivityMgr.GetStampHeadImg: none for a stamp the catalogue does not know.
  virtual std::optional<std::string> GetStampHeadImg(int32_t stampId) const = 0;
  // StampActivityMgr.TryActiveStamp, once the activity unlocked.
  virtual void TryActiveStamp() = 0;
  // StampActivityMgr.CheckShowGotTicketGuide, right after the first unlock.
  virtual void CheckShowGotTicketGuide() = 0;
  // StampActivityMgr.stampAddTickets := count (tickets just added to an unlocked player).
  virtual void SetStampAddTickets(int32_t count) = 0;
  // GameUtility.IsTestElderlyAnimation: that group lights no red dot for new tickets.
  virtual bool IsTestElderlyAnimation() const = 0;
};

}  // namespace MainGame
