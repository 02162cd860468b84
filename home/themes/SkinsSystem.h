#pragma once
// SkinsSystem: the letter-tile skins' table (SkinsDataConfig) answered by id, a system of the
// game's architecture object. The game flow asks it through the skins slot (flow/shared/
// SkinsHost.h), which the program wires to ArchitectureSkins below, so the board, the reward
// dialog and the theme page all read the one table.
//
//   auto& skins = PlayerArchitecture::Interface().GetSystem<SkinsSystem>();
//   skins.GetSkinsName(3);          // the row's localised name, first letter upper case
//
// A skin without a row answers "no_<id>", "" for its icon, white, (0, 0) for both offsets,
// the centre pivot (0.5, 0.5) and the price 0. A colour that does not read as "#RRGGBB" counts
// as white; an offset or pivot list shorter than two values counts as missing.
// The table is taken from the table cache in OnInit and held for the run. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "config/SkinAndAvatarTables.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "flow/shared/SkinsHost.h"
#include "framework/architecture/Architecture.h"

namespace MainGame {

class SkinsSystem : public TesselFramework::AbstractSystem {
 public:
  const SkinsDataConfigClass* GetSkinsData(int32_t id) const;
  std::string GetSkinsName(int32_t id) const;
  std::string GetSkinsIcon(int32_t id) const;
  engine::Color GetSkinsTextColor(int32_t id) const;
  engine::Vector2 GetSkinsWordOffset(int32_t id) const;
  engine::Vector2 GetSkinsOffset(int32_t id) const;
  engine::Vector2 GetSkinsPivot(int32_t id) const;
  int32_t GetStickerPrice(int32_t id) const;

 protected:
  void OnInit() override;

 private:
  std::shared_ptr<const SkinsDataConfig> m_Config;
};

// The skins slot of the game flow, answered by the architecture's SkinsSystem at each call (the
// architecture object may be made anew between runs of the tests).
class ArchitectureSkins final : public SkinsHost {
 public:
  std::string GetSkinsName(int32_t id) const override;
  engine::Color GetSkinsTextColor(int32_t id) const override;
  engine::Vector2 GetSkinsWordOffset(int32_t id) const override;
  engine::Vector2 GetSkinsOffset(int32_t id) const override;
  engine::Vector2 GetSkinsPivot(int32_t id) const override;
  int32_t GetStickerPrice(int32_t id) const override;

 private:
  static SkinsSystem& System();
};

}  // namespace MainGame
