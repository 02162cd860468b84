// The pet manager. Sections: tables, lookups, levels and copies, hatching, feeding, rewards
// outside the pet screens.
#include "collections/pets/PetMgr.h"

#include <algorithm>
#include <climits>

#include "base/Random.h"
#include "base/TimeSpan.h"
#include "config/TableMgr.h"
#include "flow/features/FunctionMgr.h"
#include "flow/shared/GameUtility.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "services/NotificationMgr.h"

namespace MainGame {

using Feature = FunctionMgr::FunctionEnum;

// --- Tables --------------------------------------------------------------------------------------

const std::vector<std::vector<int32_t>> PetMgr::layerConfig0 = {
    {84, 15, 8, 25}, {175, 8, 4, 12}, {INT_MAX, 6, 3, 9}};

// Each row is an inclusive upper bound on the level count, followed by one value per type;
// ConfigValueFor reads both tables this way. The first matching row wins, so bounds must stay in
// ascending order, and the INT_MAX row catches any larger count. A count of 75 uses the {75, 16,
// 8, 24} row and 76 moves on to the one starting with 85.
const std::vector<std::vector<int32_t>> PetMgr::layerConfig1 = {
    {64, 20, 10, 30}, {75, 16, 8, 24}, {85, 14, 7, 20}, {100, 12, 6, 18},  {120, 10, 5, 15},
    {140, 8, 4, 12},  {170, 7, 4, 10}, {200, 6, 3, 9},  {INT_MAX, 5, 3, 8}};

const std::vector<std::vector<PropItem>> PetMgr::xmasPetRewards = {
    {{PropEnum::Head, 47}, {PropEnum::Coin, 50}},
    {{PropEnum::Head, 48}, {PropEnum::Search, 1}},
    {{PropEnum::Head, 49}, {PropEnum::Tip, 1}},
    {{PropEnum::Head, 50}, {PropEnum::Head, 51}},
    {{PropEnum::BlockSkin, 35}, {PropEnum::Head, 52}}};

// --- Lookups -------------------------------------------------------------------------------------

std::shared_ptr<const PetDataConfig> PetMgr::config() const {
  // Callers test this for null and fall back to defaults, so lookups still answer when there is no
  // table.
  return TableMgr::GetDataConfig<PetDataConfig>();
}

PetData& PetMgr::petData() const {
  return SaveDataMgr::S().GetPetData();
}

// The shared_ptr taken here is released on return, so the row pointer relies on another owner
// keeping the table alive. Use it at once and don't store it. Null means no table or no such pet,
// and the getters below turn that into their own default.
const PetDataConfigClass* PetMgr::Row(PetTypeEnum pet) const {
  auto table = config();
  return table ? table->Get(pet) : nullptr;
}

// A pet without a row reads as Common, so the result alone can't tell a common pet from an unknown
// one.
PetGradeEnum PetMgr::GetGrade(PetTypeEnum pet) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? row->grade : PetGradeEnum::Common;
}

// The name column holds a localisation key, so the result follows the current language.
std::string PetMgr::GetName(PetTypeEnum pet) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? TesselFramework::I18NMgr::S().GetCurrentLanguageStr(row->name) : std::string();
}

namespace {

// One text column of the pet's row; empty for a pet missing from the table.
std::string TextOf(const PetDataConfigClass* row, std::string PetDataConfigClass::*field) {
  // The pointer to member lets the text getters below share one null check. The column is returned
  // by value, so the string outlives the row.
  return row ? row->*field : std::string();
}

}  // namespace

std::string PetMgr::GetFeatureIcon(PetTypeEnum pet) const {
  return TextOf(Row(pet), &PetDataConfigClass::featureIcon);
}
std::string PetMgr::GetPetImg(PetTypeEnum pet) const {
  return TextOf(Row(pet), &PetDataConfigClass::img);
}
std::string PetMgr::GetPetIcon(PetTypeEnum pet) const {
  return TextOf(Row(pet), &PetDataConfigClass::icon);
}
std::string PetMgr::GetSinew(PetTypeEnum pet) const {
  return TextOf(Row(pet), &PetDataConfigClass::sinewData);
}
std::string PetMgr::GetEatName(PetTypeEnum pet) const {
  return TextOf(Row(pet), &PetDataConfigClass::eatName);
}
std::string PetMgr::GetIdleName(PetTypeEnum pet) const {
  return TextOf(Row(pet), &PetDataConfigClass::idleName);
}

namespace {

// Fewer than two numbers give (0, 0), and anything past the second is ignored.
std::pair<float, float> PairOf(const std::vector<float>& v) {
  if (v.size() < 2) return {0.f, 0.f};
  return {v[0], v[1]};
}

}  // namespace

std::pair<float, float> PetMgr::GetPetPos(PetTypeEnum pet) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PairOf(row->petPos) : std::pair<float, float>{0.f, 0.f};
}

std::pair<float, float> PetMgr::GetEatPos(PetTypeEnum pet) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PairOf(row->eatPos) : std::pair<float, float>{0.f, 0.f};
}

std::vector<PetTypeEnum> PetMgr::GetShowPet() const {
  std::vector<PetTypeEnum> pets;
  if (auto table = config())
    for (const auto& [pet, row] : table->data())
      pets.push_back(pet);
  return pets;
}

// Levels count from 1 while the vector counts from 0: with five steps, level 1 reads index 0,
// level 5 reads index 4, and levels 0 and 6 give nullopt.
std::optional<PetLevelStruct> PetMgr::GetPetLevelConfig(PetTypeEnum pet, int32_t level) const {
  const PetDataConfigClass* row = Row(pet);
  if (!row || level < 1 || level > static_cast<int32_t>(row->levelConfig.size()))
    return std::nullopt;
  return row->levelConfig[level - 1];
}

int32_t PetMgr::GetMaxLevel(PetTypeEnum pet) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? static_cast<int32_t>(row->levelConfig.size()) : 0;
}

int32_t PetMgr::GetLevelChipCount(PetTypeEnum pet, int32_t level) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PetRules::LevelChipCount(level, *row) : 0;
}

// Any grade other than Epic or Rare, including the Common that GetGrade reports for an unknown
// pet, uses the "common" text.
std::string PetMgr::GetGradeDesc(PetTypeEnum pet) const {
  const char* key = "common";
  if (GetGrade(pet) == PetGradeEnum::Epic) key = "ChristmasPet_pet_type";
  if (GetGrade(pet) == PetGradeEnum::Rare) key = "rare";
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

std::string PetMgr::GetPetLevelBg(PetGradeEnum grade) {
  if (grade == PetGradeEnum::Epic) return "pet_bg_epic";
  if (grade == PetGradeEnum::Rare) return "pet_bg_rare";
  return "pet_ic_common";
}

// --- Levels and copies ---------------------------------------------------------------------------

int32_t PetMgr::GetPetCount(PetTypeEnum pet) const {
  return petData().CopiesOf(pet);
}

// The level is worked out from the number of copies rather than read from the save, so adding
// copies is what raises it. An unknown pet has level 0.
int32_t PetMgr::GetLevelByChip(PetTypeEnum pet, int32_t chipCount) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PetRules::Level(chipCount, *row) : 0;
}

int32_t PetMgr::GetPetLevel(PetTypeEnum pet) const {
  return GetLevelByChip(pet, GetPetCount(pet));
}

// The null check must come first, as the comparison reads the row. An unknown pet is never at its
// maximum.
bool PetMgr::IsMaxLevel(PetTypeEnum pet, int32_t chipCount) const {
  const PetDataConfigClass* row = Row(pet);
  return row && GetLevelByChip(pet, chipCount) >= static_cast<int32_t>(row->levelConfig.size());
}

// The top level is its own next level: with five levels, a pet at 3 gives 4 and a pet at 5 still
// gives 5.
int32_t PetMgr::GetNextLevel(PetTypeEnum pet, int32_t count) const {
  const int32_t level = GetLevelByChip(pet, count);
  return IsMaxLevel(pet, count) ? level : level + 1;
}

int32_t PetMgr::GetNextLevel(PetTypeEnum pet) const {
  return GetNextLevel(pet, GetPetCount(pet));
}

// -1 marks an unknown pet and stays distinct from 0, which GetPetInfo treats as nothing left to
// collect.
int32_t PetMgr::GetNeedNum(PetTypeEnum pet, int32_t level) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PetRules::NeedNum(level, *row) : -1;
}

int32_t PetMgr::GetLevelMinCount(PetTypeEnum pet, int32_t chipCount) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PetRules::LevelMinCount(chipCount, *row) : 0;
}

std::vector<PropItem> PetMgr::GetReward(PetTypeEnum pet, int32_t chipCount) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PetRules::Rewards(GetLevelByChip(pet, chipCount), *row) : std::vector<PropItem>{};
}

// The count comes from the caller, so this can describe a pet at a number of copies other than the
// saved one; the overload below passes the saved count.
PetInfoStruct PetMgr::GetPetInfo(PetTypeEnum pet, int32_t count) const {
  PetInfoStruct info;
  info.pet = pet;
  info.reward = GetReward(pet, count);
  info.curLevel = GetLevelByChip(pet, count);
  info.grade = GetGrade(pet);
  info.featureIcon = GetFeatureIcon(pet);
  info.name = GetName(pet);
  info.curPetCount = count;
  info.needNum = GetNeedNum(pet, info.curLevel);
  // Progress is measured within the current level, not from the first copy. With 7 copies, a level
  // minimum of 4 and 6 needed, haveNum is 3 and the progress 0.5. A need of 0 shows a full bar and
  // avoids dividing by zero.
  info.haveNum = count - GetLevelMinCount(pet, count);
  info.curProgress =
      info.needNum == 0 ? 1.f : static_cast<float>(info.haveNum) / static_cast<float>(info.needNum);
  return info;
}

PetInfoStruct PetMgr::GetPetInfo(PetTypeEnum pet) const {
  return GetPetInfo(pet, GetPetCount(pet));
}

// The count is read from the save at this moment, so whether it includes the new copies depends on
// AddPet having run before. Each guide is requested only while its own flag is unset: one when
// petCount holds exactly two entries, the other when this pet has more than one copy.
std::shared_ptr<PetHatchModel> PetMgr::CreateHatchModel(PetTypeEnum pet, int32_t addNum) const {
  const PetData& data = petData();
  const int32_t count = GetPetCount(pet);
  const bool isDifferent = !data.isGuideDifferent && data.petCount.size() == 2;
  const bool isDup = !data.isGuideDup && count > 1;
  return std::make_shared<PetHatchModel>(pet, addNum, count, isDifferent, isDup);
}

// Builds the model on first use and then keeps returning the same object. Call
// GetLatestAndUpdateModel to pick up later changes to the save.
std::shared_ptr<PetPanelModel> PetMgr::model() {
  if (!_model) return GetLatestAndUpdateModel();
  return _model;
}

// Replaces the cached model with a new object; whoever still holds the earlier shared_ptr keeps
// the earlier model.
std::shared_ptr<PetPanelModel> PetMgr::GetLatestAndUpdateModel() {
  const PetData& data = petData();
  _model = std::make_shared<PetPanelModel>(GetShowPet(), data.currentPetId, data.GetStartTime());
  return _model;
}

// --- Hatching and the current pet ----------------------------------------------------------------

bool PetMgr::IsCanHatch() const {
  // Only checks the balance; no sunlight is spent here.
  return PropMgr::S().IsEnough(PropEnum::SunLight, eggNeedSunLight);
}

// With no pets saved the result is fixed to Hamster and no random number is drawn. After that, a
// draw of 0.9 or more picks from the Rare pets and anything lower from the Common ones, so Epic
// pets never come from here. None means the table has no pet of the drawn grade, and callers must
// be ready for it.
PetTypeEnum PetMgr::RandomPet() const {
  if (petData().petCount.empty()) return PetTypeEnum::Hamster;
  base::Random& random = base::Random::Global();
  const float v = random.Value();
  const PetGradeEnum grade = v >= 0.9f ? PetGradeEnum::Rare : PetGradeEnum::Common;
  const std::vector<PetTypeEnum> candidates = GetPetsByGrade(grade);
  if (candidates.empty()) return PetTypeEnum::None;
  // Indexing relies on Range leaving out its upper bound: three candidates need 0, 1 or 2.
  return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

std::vector<PetTypeEnum> PetMgr::GetPetsByGrade(PetGradeEnum grade) const {
  std::vector<PetTypeEnum> pets;
  if (auto table = config())
    for (const auto& [pet, row] : table->data())
      if (row.grade == grade) pets.push_back(pet);
  return pets;
}

void PetMgr::AddPet(PetTypeEnum pet, int32_t count) {
  petData().AddPet(pet, count);
}

void PetMgr::SetCurPet(PetTypeEnum pet) {
  petData().SetCurrentPetId(pet);
}

// --- Feeding -------------------------------------------------------------------------------------

float PetMgr::GetPetEatTimeHour(PetTypeEnum pet) const {
  std::optional<PetLevelStruct> step = GetPetLevelConfig(pet, GetPetLevel(pet));
  return step ? step->time : static_cast<float>(PetRules::kNoLevelEatSeconds);
}

int32_t PetMgr::GetCurPetEatTimeSec(PetTypeEnum pet) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PetRules::EatSeconds(GetPetLevel(pet), *row) : PetRules::kNoLevelEatSeconds;
}

int32_t PetMgr::GetCurPetCompleteCost(PetTypeEnum pet) const {
  const PetDataConfigClass* row = Row(pet);
  return row ? PetRules::FullCost(GetPetLevel(pet), *row) : 0;
}

// Scales the full cost by the share of eating time left, drops the fraction and charges at least
// 1. With a full cost of 50 over 3600 seconds, 900 seconds left cost 12 (from 12.5), and 30
// seconds left cost 1 (from about 0.4). The floats keep left / total from truncating to 0.
int32_t PetMgr::GetCompleteCost(PetTypeEnum pet) const {
  const float full = static_cast<float>(GetCurPetCompleteCost(pet));
  const float total = static_cast<float>(GetCurPetEatTimeSec(pet));
  const float left = static_cast<float>(petData().GetLeftTime());
  return std::max(1, static_cast<int32_t>(left / total * full));
}

// MinValue stands for "no time" in both directions: a start that was never set, or a level without
// a step, gives MinValue back. Otherwise a step of 1.5 hours started at 10:00 ends at 11:30.
base::DateTime PetMgr::GetCompleteTime(const base::DateTime& starTime, PetTypeEnum pet,
                                       int32_t curLevel) const {
  std::optional<PetLevelStruct> step = GetPetLevelConfig(pet, curLevel);
  if (starTime == base::DateTime::MinValue() || !step) return base::DateTime::MinValue();
  return starTime + base::TimeSpan::FromHours(step->time);
}

// Returns a reference to a member that the next call clears and refills, for whichever pet; copy
// the list to keep it across calls.
const std::vector<PropItem>& PetMgr::GetCurPetRewards(PetTypeEnum pet) {
  m_PetRewardList.clear();
  // Each entry needs a prop number and a second value. Shorter entries are skipped, and a pet with
  // no current level step leaves the list empty.
  if (std::optional<PetLevelStruct> step = GetPetLevelConfig(pet, GetPetLevel(pet)))
    for (const std::vector<int32_t>& r : step->reward)
      if (r.size() > 1) m_PetRewardList.emplace_back(static_cast<PropEnum>(r[0]), r[1]);
  return m_PetRewardList;
}

void PetMgr::SetPush(PetTypeEnum pet) const {
  const double hours = GetPetEatTimeHour(petData().currentPetId);
  // Counted from the moment of the call, not from the saved start time.
  const base::DateTime due = base::DateTime::Now() + base::TimeSpan::FromHours(hours);
  // The notification takes month, day, hour and minute; the year and seconds are not passed.
  SdkAdapter::NotificationMgr::S().SetNotiAlarm(_notiId, due.Month(), due.Day(), due.Hour(),
                                                due.Minute(), GetPushTitle(pet), "");
}

std::string PetMgr::GetPushTitle(PetTypeEnum pet) const {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr("pet_push", {GetName(pet)});
}

// Uses the same _notiId as SetPush, which is how it finds the alarm set there.
void PetMgr::Cancel() const {
  SdkAdapter::NotificationMgr::S().CancelAlarm(_notiId);
}

// --- Rewards outside the pet screens -------------------------------------------------------------

void PetMgr::TryAddSunLightOfCleanLevel() {
  // While the pet feature is locked nothing is granted and addSunLight keeps its previous value.
  if (!FunctionMgr::S().IsUnlock(Feature::Pet)) return;
  PropMgr::S().AddProp(PropEnum::SunLight, lightCount, false);
  // The booster service may not be wired, so IsWired is tested before Current is used. An acting
  // booster adds 15 on top of lightCount.
  if (base::Service<SunLightBooster>::IsWired() && SunLightBooster::Current().IsSunLightActing())
    PropMgr::S().AddProp(PropEnum::SunLight, 15, false);
  addSunLight = lightCount;
}

void PetMgr::SpawnLevelRewardGingerBread() {
  // The amount is kept in the field and granted from it, so a later reader of the field sees the
  // number that was added.
  levelRewardGingerbread = GetConfigValue(0);
  PropMgr::S().AddProp(PropEnum::GingerBread, levelRewardGingerbread, false);
}

// Picks the first row whose bound is at least count, then skips that bound to reach the value for
// type. In layerConfig0, a count of 100 passes the 84 row and stops at 175, so type 1 gives 4.
// With the tables above type must be 0 to 2, as it isn't checked. If no row matches, the result is
// 0.
int32_t PetMgr::ConfigValueFor(int32_t count, const std::vector<std::vector<int32_t>>& table,
                               int32_t type) {
  for (const std::vector<int32_t>& row : table)
    if (row[0] >= count) return row[static_cast<size_t>(type) + 1];
  return 0;
}

int32_t PetMgr::GetConfigValue(int32_t type) const {
  // Needed only as the call's out argument; its value isn't used.
  int32_t days = 0;
  const int32_t count = SaveDataMgr::S().GetAnalyseData().Get7DaysPassLevelCount(days);
  return ConfigValueFor(count, GameUtility::IsTestXmasConfig2() ? layerConfig1 : layerConfig0,
                        type);
}

// Resets the saved data only. The cached _model stays as it was until GetLatestAndUpdateModel
// builds a new one.
void PetMgr::Reset() {
  petData().Reset();
}

}  // namespace MainGame
