#pragma once
// The feature unlocks: which features are unlocked and since when, whose introduction was
// shown, which were ever unlocked, special unlock conditions, and the level records of features
// that run their own levels. Cloud key "m_FunctionData_Handler".
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Json.h"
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
