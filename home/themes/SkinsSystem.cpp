/*
 * Answers questions about a skin from one table row and puts a default where the row or a usable
 * value is missing. OnInit has to run first to set m_Config; until then every lookup takes the
 * missing-row path. The getters all go through GetSkinsData, and those for number pairs also
 * through PairOr. ArchitectureSkins keeps no state: its methods fetch the system and forward the
 * call.
 */
#include "home/themes/SkinsSystem.h"

#include <stdexcept>

#include "config/TableMgr.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {

namespace {

// Extra values are ignored: {4, 6, 9} gives (4, 6), while {4} or an empty list gives the fallback.
engine::Vector2 PairOr(const std::vector<float>& values, engine::Vector2 fallback) {
  if (values.size() < 2) return fallback;
  return {values[0], values[1]};
}

}  // namespace

void SkinsSystem::OnInit() {
  m_Config = TableMgr::GetDataConfig<SkinsDataConfig>(true);
}

const SkinsDataConfigClass* SkinsSystem::GetSkinsData(int32_t id) const {
  return m_Config ? m_Config->Get(id) : nullptr;
}

std::string SkinsSystem::GetSkinsName(int32_t id) const {
  const SkinsDataConfigClass* row = GetSkinsData(id);
  if (!row) return "no_" + std::to_string(id);
  // The stored name goes to the translation lookup unchanged; only the translated text gets its
  // capital.
  return TesselFramework::CustomExtensions::FirstToUpper(
      TesselFramework::I18NMgr::S().GetCurrentLanguageStr(row->name));
}

std::string SkinsSystem::GetSkinsIcon(int32_t id) const {
  const SkinsDataConfigClass* row = GetSkinsData(id);
  return row ? row->icon : std::string();
}

engine::Color SkinsSystem::GetSkinsTextColor(int32_t id) const {
  const SkinsDataConfigClass* row = GetSkinsData(id);
  if (!row) return engine::Color::white();
  // Catching here keeps one unreadable colour in the table from stopping the caller that draws the
  // skin.
  try {
    return TesselFramework::CustomExtensions::HexToColor(row->textColor, false);
  } catch (const std::exception&) {
    return engine::Color::white();
  }
}

engine::Vector2 SkinsSystem::GetSkinsWordOffset(int32_t id) const {
  const SkinsDataConfigClass* row = GetSkinsData(id);
  return row ? PairOr(row->wordOffset, {}) : engine::Vector2{};
}

engine::Vector2 SkinsSystem::GetSkinsOffset(int32_t id) const {
  const SkinsDataConfigClass* row = GetSkinsData(id);
  return row ? PairOr(row->offset, {}) : engine::Vector2{};
}

engine::Vector2 SkinsSystem::GetSkinsPivot(int32_t id) const {
  const SkinsDataConfigClass* row = GetSkinsData(id);
  return row ? PairOr(row->pivot, {0.5f, 0.5f}) : engine::Vector2{0.5f, 0.5f};
}

// A missing row and a row priced 0 give the same answer; GetSkinsData tells them apart.
int32_t SkinsSystem::GetStickerPrice(int32_t id) const {
  const SkinsDataConfigClass* row = GetSkinsData(id);
  return row ? row->price : 0;
}

SkinsSystem& ArchitectureSkins::System() {
  return PlayerArchitecture::Interface().GetSystem<SkinsSystem>();
}
std::string ArchitectureSkins::GetSkinsName(int32_t id) const {
  return System().GetSkinsName(id);
}
engine::Color ArchitectureSkins::GetSkinsTextColor(int32_t id) const {
  return System().GetSkinsTextColor(id);
}
engine::Vector2 ArchitectureSkins::GetSkinsWordOffset(int32_t id) const {
  return System().GetSkinsWordOffset(id);
}
engine::Vector2 ArchitectureSkins::GetSkinsOffset(int32_t id) const {
  return System().GetSkinsOffset(id);
}
engine::Vector2 ArchitectureSkins::GetSkinsPivot(int32_t id) const {
  return System().GetSkinsPivot(id);
}
int32_t ArchitectureSkins::GetStickerPrice(int32_t id) const {
  return System().GetStickerPrice(id);
}

}  // namespace MainGame
