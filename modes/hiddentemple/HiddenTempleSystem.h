#pragma once
// HiddenTempleSystem: the hidden temple's rules over its record (HiddenTempleData). Five levels
// (0-4) of 4 x 4 to 8 x 8 bricks each hide a few gems; the player breaks one brick per pickaxe,
// a gem is found once every cell it covers is broken, and a passed level opens its pillar box.
// Level 5 means every level is passed; it has no row and no gems.
//
//   auto& temple = PlayerArchitecture::Interface().GetSystem<HiddenTempleSystem>();
//   temple.TryGetPassLevelReward();   // the game flow, on a cleared main level
//   temple.IsRedPoint();              // the home icon's dot
//
// A system of the game's architecture object: made on the first request, whose init hook takes
// the two tables and the record and makes level 0 when the record has none.
//
// Pickaxes for a cleared main level, by the first A/B group (GameData.ou_hiddentempleTestGroup):
// 3 the band's grant, 2 one, 1 the band-A draw whatever the count; any other value grants by band
// only when the second group is 3. The band comes from the main levels passed on the seven days
// before today (TESTLevel, when 0 or more, stands in): A up to 84, B up to 175, C above. Band
// grants per clear: A 1 (r <= 0.3), 2 (r <= 0.7) or 3; B 1 (r <= 0.5) or 2; C 1; per ad claim A 6,
// B 4, C 3, by the first group only (1: 6, 2: 3, 3: the band's). r is one draw of the global
// generator's Value() in [0, 1]. `rewardCount` keeps the last clear's grant for the home screen.
//
// Analytics (analytics service): "knockblock_reward_unlock" (a level passed),
// "knockblock_collect_pickaxes" (a clear of an active, unfinished temple, also when it grants
// nothing), "knockblock_reward_collect" (a box opened), "knockblock_block_theme_claim" (the skin
// of the last box).
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/HiddenTempleTables.h"
#include "engine/MathTypes.h"
#include "framework/architecture/Architecture.h"
#include "modes/hiddentemple/MatrixPlacer.h"
#include "playerdata/PropItem.h"
#include "playerdata/records/HiddenTempleData.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace MainGame {

class HiddenTempleSystem : public TesselFramework::AbstractSystem {
 public:
  using MatrixInfo = MainGame::MatrixInfo;
  using MatrixPlacer = MainGame::MatrixPlacer;

  // Activity bands of the seven-day count.
  enum class Band : int32_t { A = 0, B = 1, C = 2 };

  // Gem art is drawn at this many units a cell.
  static constexpr float kGemArtCell = 146.0f;

  HiddenTempleSystem() = default;

  std::shared_ptr<const HiddenGemDataConfig> _hiddenGemDataConfig;
  std::shared_ptr<const HiddenTempleLevelDataConfig> _hiddenTempleLevelDataConfig;
  HiddenTempleData* hiddenTempleData = nullptr;
  int32_t rewardCount = 0;  // pickaxes of the last main-level clear, not yet shown at home
  int32_t TESTLevel = -1;   // stands in for the seven-day count when 0 or more

  void TryStart();
  void InitLevel(int32_t levelId);
  void NextLevel();
  // level -1: the saved level.
  bool IsAllPass(int32_t level) const;
  const HiddenTempleLevelDataConfigClass* GetLevelData(int32_t levelId) const;
  const HiddenGemDataConfigClass* GetGemData(int32_t gemId) const;
  std::shared_ptr<engine::Sprite> GetGemSprite(int32_t gemId) const;
  // Dresses an image as a gem lying in the grid: its natural size scaled to the cell size,
  // turned +90 degrees about its top-right corner when rotated, else anchored at its top-left;
  // localPos is the top-left corner of the gem's top-left cell.
  void InitGemImage(engine::Image* image, int32_t gemId, bool isRotation, engine::Vector2 localPos,
                    float size) const;
  // Grants the level's box and returns its items.
  std::vector<PropItem> ClaimReward(int32_t level);
  bool IsRedPoint() const;
  void TryGetPassLevelReward();
  int32_t GetAdRewardCount() const;
  int32_t GetAdReward();
  int32_t GetRewardA(bool isAd) const;
  int32_t GetRewardB(bool isAd) const;
  int32_t GetRewardC(bool isAd) const;

  // The level in play (none only before the first level is made).
  const HiddenTempleData::LevelInfo* levelInfo() const;
  int32_t curLevel() const;

  // --- The rules as values
  static Band BandOf(int32_t sevenDayLevels);
  // A cleared main level's grant in a band for a draw r.
  static int32_t ClearGrant(Band band, float r);
  static int32_t AdGrant(Band band);
  static int32_t AdRewardCount(int32_t group, Band band);

 protected:
  void OnInit() override;

 private:
  Band CurrentBand() const;
  int32_t SevenDayLevels() const;
  // A band's grant for a clear, drawing r only where the band needs it.
  static int32_t DrawClearGrant(Band band);
};

}  // namespace MainGame
