#pragma once
// What the pet screens show, packaged by the pet manager (PetMgr builds each):
//   PetInfoStruct  one pet at a copy count: its rewards, level, grade, name and the bar toward
//                  the next level (haveNum of needNum; full when needNum is 0);
//   PetHatchModel  a hatch: the pet, the copies added and now, the level and bar before and
//                  after, and which one-time guide is due (built after the copies were added);
//   PetPanelModel  the pet page: the current pet with its level and bar, every pet of the table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "config/PetTables.h"
#include "playerdata/PropItem.h"

namespace engine {
class SpriteAtlas;
}

namespace MainGame {

struct PetInfoStruct {
  PetTypeEnum pet = PetTypeEnum::None;
  std::vector<PropItem> reward;
  int32_t curLevel = 0;
  PetGradeEnum grade = PetGradeEnum::Common;
  std::string featureIcon;
  std::string name;
  int32_t curPetCount = 0;
  int32_t needNum = 0;
  int32_t haveNum = 0;
  float curProgress = 1;
};

class PetHatchModel {
 public:
  PetHatchModel(PetTypeEnum pet, int32_t addNum, int32_t curPetCount, bool isDifferent, bool isDup);
  void UpdateData();
  int32_t BeforeNextLevel() const;

  const PetTypeEnum pet;
  const int32_t addNum;
  const int32_t curPetCount;
  int32_t beforeLevel = 0;
  int32_t curLevel = 0;
  int32_t beforeNeedNum = 0;
  int32_t needNum = 0;
  int32_t beforeHaveNum = 0;
  int32_t haveNum = 0;
  const bool isDifferent;
  const bool isDup;
  bool isNew = false;
};

class PetPanelModel {
 public:
  PetPanelModel(std::vector<PetTypeEnum> pets, PetTypeEnum curPet, base::DateTime startTime);
  void RefreshData();
  std::vector<PropItem> GetReward() const;

  const PetTypeEnum curPet;
  base::DateTime collectStartTime;
  const std::vector<PetTypeEnum> pets;
  int32_t curPetCount = 0;
  int32_t curLevel = 0;
  int32_t needNum = 0;
  int32_t haveNum = 0;
  float curProgress = 1;
};

}  // namespace MainGame
