/*
 * Stores feature unlocks and their side lists, and leaves the judging of expiry to its callers. An
 * unlock writes the active entry and the lasting history together; removing or clearing entries
 * leaves the history, so IsFunctionJoined stays true afterwards.
 */
#include "playerdata/records/FunctionData.h"

#include <algorithm>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"

namespace MainGame {

void FunctionData::OnDataLoadFinish() {
  for (auto& [feature, progress] : functionLevelProgress) {
    // A feature may be stored with a null level record, which is skipped.
    if (progress) progress->OnDataLoadFinish();
  }
}

}  // namespace MainGame

namespace MainGame {
namespace {

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void FunctionData::UnlockFunction(int32_t id, int64_t effectiveDate, int32_t keepTime) {
  // A repeated unlock must not restart the keep window, so an existing entry keeps its date and
  // hours.
  if (!unLockDic.contains(id)) {
    unLockDic[id] = FunctionActiveInfo{effectiveDate, keepTime};
    if (!Contains(unlockHistory, id)) unlockHistory.push_back(id);
    specialUnlock.erase(id);
  }
  SetDataDirty();
}

void FunctionData::RemoveFunctionNewState(int32_t id) {
  // Despite the name, this adds to a list: a feature counts as new until its id is in
  // unLockRecord.
  if (Contains(unLockRecord, id)) return;
  unLockRecord.push_back(id);
  SetDataDirty();
}

void FunctionData::AddSpecialUnlock(int32_t id, std::vector<std::vector<int32_t>> conditions) {
  specialUnlock[id] = std::move(conditions);
  SetDataDirty();
}

void FunctionData::RemoveSpecialUnlock(int32_t id) {
  specialUnlock.erase(id);
  SetDataDirty();
}

void FunctionData::RemoveExpireFunction(int32_t id) {
  unLockDic.erase(id);
  // Sent after the erase, so listeners that look the feature up find it locked. It is sent even if
  // there was no entry.
  TesselFramework::EnumEventSystem::S().Send(EventID::FunctionChange);
  SetDataDirty();
}

void FunctionData::ClearFunction() {
  unLockRecord.clear();
  unLockDic.clear();
  specialUnlock.clear();
  SetDataDirty();
}

void FunctionData::TEST_setFunctionEndTime(int32_t id, int64_t endUtcMs) {
  auto entry = unLockDic.find(id);
  if (entry != unLockDic.end()) {
    // A keep time of 24 hours puts the start 86,400,000 ms before the end. The cast to 64 bits
    // comes before the multiplication, which would overflow 32 bits from 597 hours on.
    entry->second.EffectiveDate =
        endUtcMs - static_cast<int64_t>(entry->second.KeepTime) * 3'600'000;
  }
  SetDataDirty();
}

std::shared_ptr<SaveProgressData> FunctionData::GetFunctionLevelProgress(int32_t id) const {
  auto found = functionLevelProgress.find(id);
  // Null means either no entry or an entry stored as null.
  return found == functionLevelProgress.end() ? nullptr : found->second;
}

void FunctionData::SetFunctionLevelProgress(int32_t id,
                                            std::shared_ptr<SaveProgressData> progress) {
  functionLevelProgress[id] = std::move(progress);
  SetDataDirty();
}

bool FunctionData::IsFunctionJoined(int32_t id) const {
  return Contains(unlockHistory, id);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::FunctionData);
