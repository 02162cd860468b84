#pragma once
// The rules of the pet feature over the pet table (PetDataConfig) and the pet record (PetData):
// table lookups, the level a pet reaches from its copies and the copies to the next level,
// hatching an egg for 300 SunLight (the first egg is always a hamster; then v in [0, 1] picks a
// grade, Rare from 0.9, and a pet of that grade uniformly), the current pet's eating time,
// finish-now price and rewards, the notification at the end of a feeding (5050, "pet_push"),
// the SunLight a cleared level gives (5, and 15 more while the sunlight booster runs) and the
// gingerbread tiers of the Christmas pet.
//
//   PetMgr::S().GetPetLevel(PetTypeEnum::Hamster);
//   const PetTypeEnum pet = PetMgr::S().RandomPet();
//   PetMgr::S().AddPet(pet, 1);
//   auto model = PetMgr::S().CreateHatchModel(pet, 1);   // after the copies were added
//
// A pet missing from the table answers the fallback of each lookup (0, -1, "", (0, 0), none,
// Common, 999999 s). Randomness comes from base::Random::Global(). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "collections/pets/PetModels.h"
#include "config/PetTables.h"
#include "framework/app/TSingleton.h"
#include "playerdata/PropItem.h"
#include "playerdata/records/PetData.h"

namespace MainGame {

class PetMgr : public TesselFramework::TSingleton<PetMgr> {
 public:
  static constexpr int32_t _notiId = 5050;
  static constexpr int32_t eggNeedSunLight = 300;
  static constexpr int32_t lightCount = 5;

  // Rows of {threshold, level reward, free claim, rewarded-ad claim}; the first row whose
  // threshold reaches the levels passed over the last 7 days (today excluded) applies.
  static const std::vector<std::vector<int32_t>> layerConfig0;
  static const std::vector<std::vector<int32_t>> layerConfig1;  // Christmas-pet test group 2
  // The reindeer's upgrade rewards, index = reindeer level - 1.
  static const std::vector<std::vector<PropItem>> xmasPetRewards;

  int32_t addSunLight = 0;             // SunLight of the last cleared level, for the home fly-in
  int32_t levelRewardGingerbread = 0;  // gingerbread of the last cleared level

  // --- Table lookups ---
  std::shared_ptr<const PetDataConfig> config() const;
  PetData& petData() const;
  const PetDataConfigClass* Row(PetTypeEnum pet) const;
  PetGradeEnum GetGrade(PetTypeEnum pet) const;
  std::string GetName(PetTypeEnum pet) const;
  std::string GetFeatureIcon(PetTypeEnum pet) const;
  std::string GetPetImg(PetTypeEnum pet) const;
  std::string GetPetIcon(PetTypeEnum pet) const;
  std::string GetSinew(PetTypeEnum pet) const;
  std::string GetEatName(PetTypeEnum pet) const;
  std::string GetIdleName(PetTypeEnum pet) const;
  std::pair<float, float> GetPetPos(PetTypeEnum pet) const;
  std::pair<float, float> GetEatPos(PetTypeEnum pet) const;
  std::vector<PetTypeEnum> GetShowPet() const;
  std::optional<PetLevelStruct> GetPetLevelConfig(PetTypeEnum pet, int32_t level) const;
  int32_t GetMaxLevel(PetTypeEnum pet) const;
  int32_t GetLevelChipCount(PetTypeEnum pet, int32_t level) const;
  std::string GetGradeDesc(PetTypeEnum pet) const;
  // Sprite names of the grade's level badge and of the level bar's pictures.
  static std::string GetPetLevelBg(PetGradeEnum grade);
  static std::string GetEpicProgressImg() { return "fill_lvl_epic"; }
  static std::string GetNormalProgressImg() { return "pet_fill_lvl"; }
  static std::string GetLvImg(bool isEpic) { return isEpic ? "bg_lvl_epic" : "pet_bg_lvl"; }

  // --- Levels and copies ---
  int32_t GetPetCount(PetTypeEnum pet) const;
  int32_t GetLevelByChip(PetTypeEnum pet, int32_t chipCount) const;
  int32_t GetPetLevel(PetTypeEnum pet) const;
  bool IsMaxLevel(PetTypeEnum pet, int32_t chipCount) const;
  int32_t GetNextLevel(PetTypeEnum pet, int32_t count) const;
  int32_t GetNextLevel(PetTypeEnum pet) const;
  int32_t GetNeedNum(PetTypeEnum pet, int32_t level) const;
  int32_t GetLevelMinCount(PetTypeEnum pet, int32_t chipCount) const;
  std::vector<PropItem> GetReward(PetTypeEnum pet, int32_t chipCount) const;
  PetInfoStruct GetPetInfo(PetTypeEnum pet, int32_t count) const;
  PetInfoStruct GetPetInfo(PetTypeEnum pet) const;
  std::shared_ptr<PetHatchModel> CreateHatchModel(PetTypeEnum pet, int32_t addNum) const;
  std::shared_ptr<PetPanelModel> model();
  std::shared_ptr<PetPanelModel> GetLatestAndUpdateModel();

  // --- Hatching and the current pet ---
  bool IsCanHatch() const;
  PetTypeEnum RandomPet() const;
  std::vector<PetTypeEnum> GetPetsByGrade(PetGradeEnum grade) const;
  void AddPet(PetTypeEnum pet, int32_t count);
  void SetCurPet(PetTypeEnum pet);

  // --- Feeding of the current pet ---
  float GetPetEatTimeHour(PetTypeEnum pet) const;
  int32_t GetCurPetEatTimeSec(PetTypeEnum pet) const;
  int32_t GetCurPetCompleteCost(PetTypeEnum pet) const;
  int32_t GetCompleteCost(PetTypeEnum pet) const;
  base::DateTime GetCompleteTime(const base::DateTime& starTime, PetTypeEnum pet,
                                 int32_t curLevel) const;
  // One list reused by every call: its content holds until the next call.
  const std::vector<PropItem>& GetCurPetRewards(PetTypeEnum pet);
  void SetPush(PetTypeEnum pet) const;
  std::string GetPushTitle(PetTypeEnum pet) const;
  void Cancel() const;

  // --- Rewards outside the pet screens ---
  void TryAddSunLightOfCleanLevel();
  void SpawnLevelRewardGingerBread();
  int32_t GetLevelRewardGingerbread() const { return GetConfigValue(0); }
  int32_t GetFreeGingerbread() const { return GetConfigValue(1); }
  int32_t GetAdRewardGingerbread() const { return GetConfigValue(2); }
  // type 0 level reward, 1 free claim, 2 rewarded-ad claim.
  int32_t GetConfigValue(int32_t type) const;
  // The tier lookup itself, for a count of levels and a table.
  static int32_t ConfigValueFor(int32_t count, const std::vector<std::vector<int32_t>>& table,
                                int32_t type);
  void Reset();

 private:
  std::shared_ptr<PetPanelModel> _model;
  std::vector<PropItem> m_PetRewardList;
};

}  // namespace MainGame
