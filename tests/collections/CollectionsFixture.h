#pragma once
// The flow fixture (manual clock, fresh save registry, analytics collected) with the stamp
// record's host wired to the game's collections, the stamp catalogue loaded from the built-in
// themes and a generator whose draws the test queues.
#include <deque>
#include <memory>

#include "base/Random.h"
#include "base/Service.h"
#include "collections/profile/AccountMgr.h"
#include "collections/stamps/GameCollections.h"
#include "collections/stamps/StampActivityMgr.h"
#include "playerdata/records/StampRecordHost.h"
#include "playerdata/records/StampSaveData.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame::testing {

// Answers the queued unit values (NextDouble) and integer draws (Range) first, then 0s.
class QueuedRandom : public base::Random {
 public:
  std::deque<double> units;
  std::deque<int> ints;
  using base::Random::Range;
  double NextDouble() override { return Pop(units, 0.0); }
  int Range(int minInclusive, int maxExclusive) override {
    const int v = Pop(ints, minInclusive);
    return v >= minInclusive && v < maxExclusive ? v : minInclusive;
  }

 private:
  template <class T>
  static T Pop(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T v = queue.front();
    queue.pop_front();
    return v;
  }
};

class CollectionsFixture : public FlowFixture {
 protected:
  CollectionsFixture() : wiredRecordHost_(std::make_shared<GameCollections>()) {
    stamps_ = &StampActivityMgr::ResetInstance();
    stamps_->LoadCatalogue();
    AccountMgr::ResetInstance();
  }

  StampSaveData& stampRecord() { return registry_->GetStampSaveData(); }
  // The weekly variant (the user group that nothing assigns but stored data).
  void WeeklyVariant() { gameData().stampPeriodTestGroup = 1; }

  std::shared_ptr<QueuedRandom> random_ = std::make_shared<QueuedRandom>();
  base::ScopedGlobalRandom fixedRandom_{random_};
  base::ScopedService<StampRecordHost> wiredRecordHost_;
  StampActivityMgr* stamps_ = nullptr;
};

}  // namespace MainGame::testing
