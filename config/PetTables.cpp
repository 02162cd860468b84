#include "config/PetTables.h"

#include <array>
#include <stdexcept>

#include "config/PropEnum.h"

namespace MainGame {
namespace {

// A pet's steps as the row file gives them: what changes by level is only the reward.
struct PetLevelSteps {
  PetTypeEnum pet = PetTypeEnum::None;
  float time = 0;
  std::vector<std::vector<int32_t>> coast;
  std::vector<std::vector<std::vector<int32_t>>> rewards;  // by level, level 1 first
};

// Pieces needed to reach levels 1 to 5, the same for every pet.
constexpr std::array<int32_t, 5> kLevelCounts{1, 3, 6, 11, 21};

}  // namespace

PetDataConfig::Dictionary PetDataConfig::GetData() {
  std::vector<PetDataConfigClass> pets{
#include "config/generated/PetDataConfig.inc"
  };
  const std::vector<PetLevelSteps> steps{
#include "config/generated/PetLevelSteps.inc"
  };
  for (PetDataConfigClass& pet : pets) {
    const PetLevelSteps* own = nullptr;
    for (const PetLevelSteps& candidate : steps) {
      if (candidate.pet == pet.petId) own = &candidate;
    }
    if (own == nullptr || own->rewards.size() != kLevelCounts.size()) {
      throw std::logic_error(std::string(kName) + ": pet " +
                             std::to_string(static_cast<int32_t>(pet.petId)) +
                             " lacks its five level steps");
    }
    for (size_t level = 0; level < kLevelCounts.size(); ++level) {
      pet.levelConfig.push_back({own->rewards[level], own->coast, own->time, kLevelCounts[level]});
    }
  }
  return MakeDictionary(std::move(pets), &PetDataConfigClass::petId);
}

PetLevelDataConfig::Dictionary PetLevelDataConfig::GetData() {
  std::vector<PetLevelDataConfigClass> rows;
  for (int32_t id = 1; id <= 11; ++id)
    rows.push_back({id});
  return MakeDictionary(std::move(rows), &PetLevelDataConfigClass::id);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::PetLevelStruct);
BASE_JSON_INSTANTIATE(MainGame::PetDataConfigClass);
BASE_JSON_INSTANTIATE(MainGame::PetLevelDataConfigClass);
