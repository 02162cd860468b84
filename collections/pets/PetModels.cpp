/*
 * Turns a pet's copy count into the level and bar numbers the pet screens draw, with PetMgr
 * answering the table lookups. Both constructors fill the derived fields at once. A hatch model
 * keeps the counts it was given, while RefreshData reads the pet's count again through PetMgr.
 */
#include "collections/pets/PetModels.h"

#include <algorithm>

#include "collections/pets/PetMgr.h"

namespace MainGame {

PetHatchModel::PetHatchModel(PetTypeEnum pet, int32_t addNum, int32_t curPetCount, bool isDifferent,
                             bool isDup)
    : pet(pet), addNum(addNum), curPetCount(curPetCount), isDifferent(isDifferent), isDup(isDup) {
  UpdateData();
}

void PetHatchModel::UpdateData() {
  const PetMgr& pets = PetMgr::S();
  // curPetCount already holds the added copies: 5 now with 3 added means 2 before, while 3 now
  // with 3 added means 0 before, which marks the pet as new.
  const int32_t before = curPetCount - addNum;
  isNew = before <= 0;
  // A pet without copies still starts its bar at level 1, never below.
  beforeLevel = std::max(1, pets.GetLevelByChip(pet, before));
  beforeHaveNum = std::max(0, before - pets.GetLevelMinCount(pet, before));
  beforeNeedNum = pets.GetNeedNum(pet, beforeLevel);
  curLevel = pets.GetLevelByChip(pet, curPetCount);
  needNum = pets.GetNeedNum(pet, curLevel);
  haveNum = curPetCount - pets.GetLevelMinCount(pet, curPetCount);
}

int32_t PetHatchModel::BeforeNextLevel() const {
  return std::min(beforeLevel + 1, PetMgr::S().GetMaxLevel(pet));
}

PetPanelModel::PetPanelModel(std::vector<PetTypeEnum> pets, PetTypeEnum curPet,
                             base::DateTime startTime)
    : curPet(curPet), collectStartTime(startTime), pets(std::move(pets)) {
  RefreshData();
}

void PetPanelModel::RefreshData() {
  const PetMgr& mgr = PetMgr::S();
  curPetCount = mgr.GetPetCount(curPet);
  curLevel = mgr.GetLevelByChip(curPet, curPetCount);
  needNum = mgr.GetNeedNum(curPet, curLevel);
  haveNum = curPetCount - mgr.GetLevelMinCount(curPet, curPetCount);
  curProgress = needNum == 0 ? 1.f : static_cast<float>(haveNum) / static_cast<float>(needNum);
}

std::vector<PropItem> PetPanelModel::GetReward() const {
  return PetMgr::S().GetReward(curPet, curPetCount);
}

}  // namespace MainGame
