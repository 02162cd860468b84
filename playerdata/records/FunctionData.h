#pragma once
// The feature unlocks: which features are unlocked and since when, whose introduction was
// shown, which were ever unlocked, special unlock conditions, and the level records of features
// that run their own levels. Cloud key "m_FunctionData_Handler".
//
// The feature-unlock manager (FunctionMgr) decides; this record only keeps. Features are named
// by their FunctionMgr feature id. A feature is unlocked exactly while it has an unLockDic
// entry; its time running out never removes the entry. Every operation marks the record dirty,
// except where it says otherwise.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"
#include "playerdata/records/SaveProgressData.h"

namespace MainGame {

class FunctionData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.FunctionData";

  struct FunctionActiveInfo {
    int64_t EffectiveDate = 0;  // the unlock, Unix ms
    int32_t KeepTime = 0;       // hours it stays active; -1 no end

    static void DescribeJson(base::JsonFields<FunctionActiveInfo>& f) {
      f.Field("EffectiveDate", &FunctionActiveInfo::EffectiveDate);
      f.Field("KeepTime", &FunctionActiveInfo::KeepTime);
    }
  };

  // Keyed by feature id (FunctionMgr's FunctionEnum); an entry means unlocked.
  std::map<int32_t, FunctionActiveInfo> unLockDic;
  std::vector<int32_t> unLockRecord;   // features whose introduction was shown
  std::vector<int32_t> unlockHistory;  // features ever unlocked; never shrinks
  // Conditions that replace a feature's table row: [kinds, arguments].
  std::map<int32_t, std::vector<std::vector<int32_t>>> specialUnlock;
  // The level record of each feature that runs its own levels.
  std::map<int32_t, std::shared_ptr<SaveProgressData>> functionLevelProgress;

  // Runs the load fix-ups of every feature level record.
  void OnDataLoadFinish() override;

  // A feature without an entry gets {effectiveDate (Unix ms), keepTime (hours)}, joins
  // unlockHistory (once) and loses its special conditions; one with an entry keeps it. Dirty
  // in every case.
  void UnlockFunction(int32_t id, int64_t effectiveDate, int32_t keepTime);
  // Records that the feature's introduction was shown; nothing (and no dirty mark) when it is
  // recorded already.
  void RemoveFunctionNewState(int32_t id);
  // Conditions [kinds, arguments] that replace the feature's table row; added or replaced.
  void AddSpecialUnlock(int32_t id, std::vector<std::vector<int32_t>> conditions);
  void RemoveSpecialUnlock(int32_t id);
  // Removes the entry and sends FunctionChange.
  void RemoveExpireFunction(int32_t id);
  // Every feature locked and new again; unlockHistory and the level records stay.
  void ClearFunction();
  // Empties unLockRecord without a dirty mark.
  void ClearFunctionRecord() { unLockRecord.clear(); }
  // Moves the unlock instant so that the keep window ends at `endUtcMs` (Unix ms); the keep
  // time stays. Nothing for a feature without an entry; dirty in every case. A tester's tool.
  void TEST_setFunctionEndTime(int32_t id, int64_t endUtcMs);
  // The feature's own level record, or null.
  std::shared_ptr<SaveProgressData> GetFunctionLevelProgress(int32_t id) const;
  void SetFunctionLevelProgress(int32_t id, std::shared_ptr<SaveProgressData> progress);
  // Ever unlocked.
  bool IsFunctionJoined(int32_t id) const;
  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<FunctionData>& f) {
    f.Field("unLockDic", &FunctionData::unLockDic);
    f.Field("unLockRecord", &FunctionData::unLockRecord);
    f.Field("unlockHistory", &FunctionData::unlockHistory);
    f.Field("specialUnlock", &FunctionData::specialUnlock);
    f.Field("functionLevelProgress", &FunctionData::functionLevelProgress);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in FunctionData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::FunctionData);
