#pragma once
// The pets: the pets owned and their copies, the current pet and its feeding, the guide flags,
// and the counters of the Christmas pet and its gingerbread. Stays on the device ("pet_data",
// no cloud key).
//
// The feeding state is not saved: it is worked out from the start stamp and the current pet's
// eating time (the pet table, PetRules) at every load, at every server-time update
// (OnGetServerTime, 50) and after every setter that touches the feeding, and sent as
// OnPetStateChange (82) only when it changes. While a pet eats, a one-second countdown on scaled
// game time lowers the seconds left (log "pet tick:<n>"); when it reaches 0 the state is worked
// out again, so FeedEnd follows without a new load. Every evaluation that lands on FeedEnd
// reports "complete_eating". The seconds left are at most the eating time, also when the clock
// was set back before the start.
//
//   pets.SetStartEatTime(platform::Clock::NowUnixMs());   // Feeding, 82
//   pets.GetState(); pets.GetLeftTime();
//
// Main thread only: the timer and the event bus call back there.
#include <cstdint>
#include <map>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "config/PetTables.h"
#include "framework/eventing/OnEvent.h"
#include "framework/storage/IDataClass.h"
#include "playerdata/records/PetRules.h"

namespace MainGame {

class PetData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.PetData";

  PetTypeEnum currentPetId = PetTypeEnum::None;  // None: no current pet
  int64_t startEatTime = 0;  // start of the feeding, Unix ms; 0 or less: not feeding
  bool startEatGuided = false;
  bool eatingGuided = false;
  bool freeComplete = true;                 // the one free instant completion is still unused
  std::map<PetTypeEnum, int32_t> petCount;  // copies per pet; owned when it has an entry
  bool isGuideDup = false;
  bool isGuideDifferent = false;
  base::DateTime unlockTime;         // local time the feature unlocked; the minimum date until then
  int32_t configGroup = 0;           // the Christmas pet's activity group
  int32_t guideStep = 0;             // last finished step of the Christmas pet guide
  bool firstUnlockReindeer = false;  // the reindeer came and has not been presented yet
  int32_t allGingerBreads = 0;       // gingerbread ever received
  int32_t freeCount = 3;             // gingerbread claims left today
  std::vector<int32_t> claimRewards;  // reindeer levels whose reward was claimed, each once

  // Stops the countdown and the server-time listening bound to this record.
  ~PetData() override;

  // Today's gingerbread claims come back.
  void RefreshDataByDay() override {
    freeCount = 3;
    SetDataDirty();
  }
  // Works the state out with the server's clock and listens for its updates.
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // --- The feeding ---
  PetState GetState() const { return m_State; }
  int32_t GetLeftTime() const { return m_LeftSecs; }
  // The feeding's start (local), the minimum date when not feeding.
  base::DateTime GetStartTime() const;
  void SetCurrentPetId(PetTypeEnum petId);
  void SetStartEatTime(int64_t time);
  // Finished early: the start becomes an instant long past, so the rewards are ready at once.
  void CompleteFeed();
  // Back to waiting (the rewards were collected, or the pet was swapped).
  void ResetPetState();
  void SetNoFree();
  void SetStartEatGuided(bool guided);
  void SetEatingGuided(bool guided);
  void SetGuideDiff(bool isShow);
  void SetGuideDup(bool isShow);
  // The seconds left at `time` (local), from the current pet's eating time.
  void CalcLeftSec(const base::DateTime& time);
  // With serverTime false the seconds are first worked out on the local clock.
  void CheckState(bool serverTime);

  // --- Copies and the Christmas pet ---
  // More copies of a pet (nothing for a count of 0 or less); one hatch for the daily tasks.
  void AddPet(PetTypeEnum pet, int32_t count);
  // Debug: no pet, no copies, the guides again; the Christmas counters stay. Sends nothing.
  void Reset();
  void SetFinishGuideStep(int32_t step);
  void SetUnlockReindeerFalse();
  // A reindeer level's reward was claimed; a level already listed changes nothing.
  void AddClaimReward(int32_t id);
  void UseFreeCount();
  // The copies owned of a pet (0 when none).
  int32_t CopiesOf(PetTypeEnum pet) const;

  // The pet feature unlocks now (local time).
  void SetUnlockTime() {
    unlockTime = base::DateTime::Now();
    SetDataDirty();
  }
  // The Christmas pet's activity group, chosen at its first unlock.
  void SetConfigGroup(int32_t group) {
    configGroup = group;
    SetDataDirty();
  }
  // Gingerbread received: the lifetime total grows.
  void AddGingerBread(int32_t delta) {
    allGingerBreads += delta;
    SetDataDirty();
  }

  PetState m_State = PetState::None;  // run time only
  int32_t m_TimerId = -1;             // the countdown's timer; -1 when none
  int32_t m_LeftSecs = -1;            // seconds of eating left; -1 when not feeding

  static void DescribeJson(base::JsonFields<PetData>& f) {
    f.Field("currentPetId", &PetData::currentPetId);
    f.Field("startEatTime", &PetData::startEatTime);
    f.Field("startEatGuided", &PetData::startEatGuided);
    f.Field("eatingGuided", &PetData::eatingGuided);
    f.Field("freeComplete", &PetData::freeComplete);
    f.Field("petCount", &PetData::petCount);
    f.Field("isGuideDup", &PetData::isGuideDup);
    f.Field("isGuideDifferent", &PetData::isGuideDifferent);
    f.Field("unlockTime", &PetData::unlockTime);
    f.Field("configGroup", &PetData::configGroup);
    f.Field("guideStep", &PetData::guideStep);
    f.Field("firstUnlockReindeer", &PetData::firstUnlockReindeer);
    f.Field("allGingerBreads", &PetData::allGingerBreads);
    f.Field("freeCount", &PetData::freeCount);
    f.Field("claimRewards", &PetData::claimRewards);
  }

 private:
  void TryStartCountDown();
  void OnTimerTick(int tick);
  void CancelCountDown();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  bool m_Listening = false;
};

}  // namespace MainGame

// The JSON conversions are compiled once, in PetData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::PetData);
