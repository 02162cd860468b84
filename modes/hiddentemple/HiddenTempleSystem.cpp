/*
 * Keeps the temple's rules: it builds levels from the tables into the saved record, hands out box
 * rewards and works out pickaxe grants. OnInit has to run first, since the other methods read the
 * tables and the record it fetches. TryStart and NextLevel both go through InitLevel, which
 * replaces the record's level as a whole. Grants depend on the player's test group and, for some
 * groups, on a band taken from the levels passed in seven days.
 */
#include "modes/hiddentemple/HiddenTempleSystem.h"

#include <algorithm>
#include <map>
#include <string>

#include "config/TableMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "flow/features/FunctionMgr.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/ForAnalyseData.h"
#include "presentation/resources/SpriteLoader.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

// Both limits are inclusive: 84 levels are still band A, 85 to 175 are band B and 176 starts band
// C.
constexpr int32_t kLastBandA = 84;
constexpr int32_t kLastBandB = 175;

void Report(const char* name) {
  EventReportMgr::S().ReportEvent(name);
}

bool TempleActive() {
  return FunctionMgr::S().IsFunctionActive(FunctionMgr::FunctionEnum::HiddenTemple);
}

}  // namespace

void HiddenTempleSystem::OnInit() {
  _hiddenGemDataConfig = TableMgr::GetDataConfig<HiddenGemDataConfig>(true);
  _hiddenTempleLevelDataConfig = TableMgr::GetDataConfig<HiddenTempleLevelDataConfig>(true);
  hiddenTempleData = SaveDataMgr::Data<HiddenTempleData>();
  // Comes last because building the first level needs both the level table and the record.
  TryStart();
}

// Only a record without a level gets level 0; one already under way is left as it is.
void HiddenTempleSystem::TryStart() {
  if (hiddenTempleData && !hiddenTempleData->levelInfo) InitLevel(0);
}

// Stores a fresh level in the record. An id past the last row is stored too, with no gems, and
// that is the state IsAllPass recognises.
void HiddenTempleSystem::InitLevel(int32_t levelId) {
  if (!hiddenTempleData || !_hiddenTempleLevelDataConfig) return;
  const auto& levels = _hiddenTempleLevelDataConfig->data();
  // The last row is taken to have the highest id. An empty table gives -1, so no level from 0 up
  // is looked up.
  const int32_t last = levels.size() == 0 ? -1 : levels.at(levels.size() - 1).first;
  auto info = std::make_shared<HiddenTempleData::LevelInfo>();
  info->curLevel = levelId;
  if (levelId <= last) {
    if (const HiddenTempleLevelDataConfigClass* row = GetLevelData(levelId)) {
      std::map<int32_t, MatrixInfo> gems;
      for (size_t k = 0; k < row->gemIds.size(); ++k) {
        const HiddenGemDataConfigClass* gem = GetGemData(row->gemIds[k]);
        if (!gem || gem->size.size() < 2) continue;
        // The key is the place in gemIds and not the gem's id, so the same gem can appear twice in
        // a level. The table gives width first: a size of 2, 3 becomes 2 columns and 3 rows.
        gems[static_cast<int32_t>(k)] = MatrixInfo{.rows = gem->size[1], .cols = gem->size[0]};
      }
      if (auto placed = MatrixPlacer::InitLevel(row->MatrixLength, gems))
        info->gemPos = std::move(*placed);
    }
  }
  hiddenTempleData->SetLevelInfo(std::move(info));
}

void HiddenTempleSystem::NextLevel() {
  Report("knockblock_reward_unlock");
  InitLevel(curLevel() + 1);
}

// The value -1 stands for the record's current level. With a last row of 4, level 4 is still to be
// played and level 5 means all passed. A missing table answers false, an empty one true.
bool HiddenTempleSystem::IsAllPass(int32_t level) const {
  if (level == -1) level = curLevel();
  if (!_hiddenTempleLevelDataConfig) return false;
  const auto& levels = _hiddenTempleLevelDataConfig->data();
  if (levels.size() == 0) return true;
  return levels.at(levels.size() - 1).first < level;
}

const HiddenTempleLevelDataConfigClass* HiddenTempleSystem::GetLevelData(int32_t levelId) const {
  return _hiddenTempleLevelDataConfig ? _hiddenTempleLevelDataConfig->Get(levelId) : nullptr;
}

const HiddenGemDataConfigClass* HiddenTempleSystem::GetGemData(int32_t gemId) const {
  return _hiddenGemDataConfig ? _hiddenGemDataConfig->Get(gemId) : nullptr;
}

std::shared_ptr<engine::Sprite> HiddenTempleSystem::GetGemSprite(int32_t gemId) const {
  const HiddenGemDataConfigClass* gem = GetGemData(gemId);
  if (!gem) return nullptr;
  return TesselFramework::SpriteLoader::S().GetSpriteByName(gem->icon);
}

// Sets up a gem picture so that localPos is its upper left corner, turned or not, with size as the
// side of one grid cell.
void HiddenTempleSystem::InitGemImage(engine::Image* image, int32_t gemId, bool isRotation,
                                      engine::Vector2 localPos, float size) const {
  if (!image) return;
  image->set_sprite(GetGemSprite(gemId));
  engine::GameObject* object = image->gameObject();
  // The reset comes before the turn and position below, which it would otherwise undo.
  TesselFramework::CustomExtensions::ResetTrs(object);
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (!rect) return;
  image->SetNativeSize();
  const engine::Vector2 natural = rect->sizeDelta();
  // The art has kGemArtCell units to a cell, so a picture two cells wide ends up 2 * size wide.
  // The native size has to be set first, as it is the base of this sum.
  rect->set_sizeDelta({natural.x * size / kGemArtCell, natural.y * size / kGemArtCell});
  if (isRotation) {
    rect->set_localEulerAngles({0, 0, 90});
    // After a quarter turn to the left, the art's upper right corner is the picture's upper left
    // one, so this pivot keeps localPos at the same corner.
    rect->set_pivot({1, 1});
  } else {
    rect->set_pivot({0, 1});
  }
  rect->set_anchoredPosition(localPos);
}

// Neither checks nor marks the box as opened, so the caller must do that; each call grants the
// row's rewards again. An unknown level gives an empty list.
std::vector<PropItem> HiddenTempleSystem::ClaimReward(int32_t level) {
  Report("knockblock_reward_collect");
  const HiddenTempleLevelDataConfigClass* row = GetLevelData(level);
  if (!row) return {};
  std::vector<PropItem> items = PropMgr::CreatePropItems(row->rewards);
  PropMgr::S().AddProp(items, false);
  for (const PropItem& item : items) {
    // A skin is also entered in the game data, with the item's count as the argument; for other
    // kinds AddProp is enough.
    if (item.propEnum != PropEnum::BlockSkin) continue;
    SaveDataMgr::S().GetGameData().AddActivityBlockSkin(item.count);
    Report("knockblock_block_theme_claim");
  }
  return items;
}

bool HiddenTempleSystem::IsRedPoint() const {
  if (!hiddenTempleData) return false;
  const int32_t level = curLevel();
  // Level 3 means levels 0 to 2 are passed, so two opened boxes leave one waiting. This comes
  // before the all-passed test because a box can still be unopened after the last level.
  if (static_cast<int32_t>(hiddenTempleData->claimBoxId.size()) < level) return true;
  if (IsAllPass(-1)) return false;
  // Otherwise the dot shows when there is a pickaxe to use or the day's first claim is still open.
  return PropMgr::S().IsEnough(PropEnum::Pickaxes, 1) || hiddenTempleData->adCount == 0;
}

void HiddenTempleSystem::TryGetPassLevelReward() {
  if (!TempleActive() || IsAllPass(-1)) return;
  Report("knockblock_collect_pickaxes");
  const GameData& data = SaveDataMgr::S().GetGameData();
  int32_t count = 0;
  // Group 3 draws by the player's band, group 2 gets a fixed 1 and group 1 draws as band A
  // whatever the player's count. Others get a grant only when the second test group is 3.
  switch (data.ou_hiddentempleTestGroup) {
    case 3:
      count = DrawClearGrant(CurrentBand());
      break;
    case 2:
      count = 1;
      break;
    case 1:
      count = DrawClearGrant(Band::A);
      break;
    default:
      if (data.ou_hiddentempleTestGroup1 != 3) return;
      count = DrawClearGrant(CurrentBand());
      break;
  }
  rewardCount = count;
  PropMgr::S().AddProp(PropEnum::Pickaxes, count, false);
}

int32_t HiddenTempleSystem::GetAdRewardCount() const {
  return AdRewardCount(SaveDataMgr::S().GetGameData().ou_hiddentempleTestGroup, CurrentBand());
}

// Returns what was added, or 0 for a group without a video grant, in which case nothing is added.
int32_t HiddenTempleSystem::GetAdReward() {
  const int32_t count = GetAdRewardCount();
  if (count != 0) PropMgr::S().AddProp(PropEnum::Pickaxes, count, false);
  return count;
}

// This and the next two only work out a number for a fixed band and add nothing. Without isAd,
// bands A and B draw anew on each call.
int32_t HiddenTempleSystem::GetRewardA(bool isAd) const {
  return isAd ? AdGrant(Band::A) : DrawClearGrant(Band::A);
}
int32_t HiddenTempleSystem::GetRewardB(bool isAd) const {
  return isAd ? AdGrant(Band::B) : DrawClearGrant(Band::B);
}
int32_t HiddenTempleSystem::GetRewardC(bool isAd) const {
  return isAd ? AdGrant(Band::C) : DrawClearGrant(Band::C);
}

const HiddenTempleData::LevelInfo* HiddenTempleSystem::levelInfo() const {
  return hiddenTempleData ? hiddenTempleData->levelInfo.get() : nullptr;
}

int32_t HiddenTempleSystem::curLevel() const {
  const HiddenTempleData::LevelInfo* info = levelInfo();
  // Without a level the answer is 0, the same as for the first level; levelInfo() tells the two
  // apart.
  return info ? info->curLevel : 0;
}

HiddenTempleSystem::Band HiddenTempleSystem::BandOf(int32_t sevenDayLevels) {
  if (sevenDayLevels <= kLastBandA) return Band::A;
  if (sevenDayLevels <= kLastBandB) return Band::B;
  return Band::C;
}

// Turns a draw r from 0 to 1 into a count. In band A, 0.3 gives 1, 0.5 gives 2 and 0.8 gives 3;
// evenly spread draws average 2 there and 1.5 in band B.
int32_t HiddenTempleSystem::ClearGrant(Band band, float r) {
  switch (band) {
    case Band::A:
      return r <= 0.3f ? 1 : (r <= 0.7f ? 2 : 3);
    case Band::B:
      return r <= 0.5f ? 1 : 2;
    case Band::C:
      return 1;
  }
  return 1;
}

int32_t HiddenTempleSystem::AdGrant(Band band) {
  switch (band) {
    case Band::A:
      return 6;
    case Band::B:
      return 4;
    case Band::C:
      return 3;
  }
  return 3;
}

// Only group 3 looks at the band: 100 levels in seven days is band B and gives 4, while groups 1
// and 2 would give 6 and 3.
int32_t HiddenTempleSystem::AdRewardCount(int32_t group, Band band) {
  switch (group) {
    case 1:
      return 6;
    case 2:
      return 3;
    case 3:
      return AdGrant(band);
    default:
      return 0;
  }
}

int32_t HiddenTempleSystem::DrawClearGrant(Band band) {
  // Band C gives 1 whatever the draw, so it takes no number from the shared random source.
  const float r = band == Band::C ? 0.0f : base::Random::Global().Value();
  return ClearGrant(band, r);
}

HiddenTempleSystem::Band HiddenTempleSystem::CurrentBand() const {
  return BandOf(SevenDayLevels());
}

int32_t HiddenTempleSystem::SevenDayLevels() const {
  // A test level of 0 or more replaces the real count, so only a negative value lets the analysis
  // data through.
  if (TESTLevel >= 0) return TESTLevel;
  int32_t days = 0;
  return SaveDataMgr::S().GetAnalyseData().Get7DaysPassLevelCount(days);
}

}  // namespace MainGame
