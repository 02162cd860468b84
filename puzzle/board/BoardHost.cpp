/*
 * Answers the board's questions about the level in play, its pictures, effects and reports. Level
 * access goes through LevelProgress(), so without a level a cell write does nothing and the level
 * number reads 0. Picture lookups end in the current AssetSource and give null when nothing loads,
 * so callers must test the pointer.
 */
#include "puzzle/board/BoardHost.h"

#include "base/DebugLog.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"
#include "framework/logging/Log.h"
#include "presentation/widgets/EffectMgr.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"

namespace UI::Board {
namespace {

std::shared_ptr<BoardHost>& Installed() {
  static std::shared_ptr<BoardHost> host = std::make_shared<BoardHost>();
  return host;
}

std::shared_ptr<engine::Sprite> LoadArt(const std::string& path) {
  std::string error;
  auto sprite = engine::AssetSource::current().LoadSprite(path, &error);
  if (!sprite) TesselFramework::Log::e("board sprite: " + error);
  return sprite;
}

}  // namespace

BoardHost& BoardHost::Current() {
  return *Installed();
}

void BoardHost::Install(std::shared_ptr<BoardHost> host) {
  Installed() = host ? std::move(host) : std::make_shared<BoardHost>();
}

void BoardHost::SetBoardCellValue(int32_t row, int32_t col, char16_t letter) {
  Model::LevelProgress* progress = LevelProgress();
  if (!progress || !progress->board) return;
  auto& rows = progress->board->board;
  // The sign tests come before the casts: -1 cast to size_t would become a huge index. The column
  // is checked against the length of its own row, so rows of different lengths are fine.
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= rows.size()) return;
  auto& line = rows[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) >= line.size()) return;
  line[static_cast<size_t>(col)] = letter;
}

int32_t BoardHost::CurrentLevelNum() {
  Model::LevelProgress* progress = LevelProgress();
  return progress ? progress->level : 0;
}

std::string BoardHost::GetThemeSpriteName(const std::string& name) const {
  int32_t color = ThemeColor();
  // With the name "tile_", colour 3 gives "tile_3", while 0 or a negative colour gives "tile_1".
  return name + std::to_string(color > 0 ? color : 1);
}

std::shared_ptr<engine::Sprite> BoardHost::GetThemeSprite(const std::string& name) {
  if (name.empty()) {
    TesselFramework::Log::e("theme sprite name is null");
    return nullptr;
  }
  return LoadArt("Art/tinted/" + GetThemeSpriteName(name));
}

std::shared_ptr<engine::Sprite> BoardHost::GetSprite(const std::string& name) {
  // The manifest's groups of the board's own pictures.
  for (const char* folder : {"Art/tinted/", "Art/board/", "Art/tiles/", "Art/skins/"}) {
    // The folders are tried in order and the first hit wins: a name present in both Art/tinted/
    // and Art/tiles/ comes from Art/tinted/.
    std::string path = folder + name;
    // A miss in one folder is normal while others remain, so its error text is dropped; only a
    // miss in all four is logged.
    std::string ignored;
    if (auto sprite = engine::AssetSource::current().LoadSprite(path, &ignored)) return sprite;
  }
  TesselFramework::Log::e("board sprite not found: " + name);
  return nullptr;
}

engine::GameObject* BoardHost::ShowUIEffect(const std::string& name, engine::Vector3 worldPos,
                                            float lifeTime, engine::Transform* root,
                                            int sortingOrder) {
  TesselFramework::EffectMgr* effects = TesselFramework::EffectMgr::S();
  // Without an effect manager the caller gets null, the same answer as for no effect.
  return effects ? effects->ShowUIEffectInPanel(name, worldPos, lifeTime, root, sortingOrder)
                 : nullptr;
}

void BoardHost::ReportEvent(const std::string& eventName,
                            const std::vector<EventParameter>& /*parameters*/) {
  MainGame::EventReportMgr::S().ReportEvent(eventName, MainGame::EventPlatform::Firebase, false);
}

void BoardHost::ReportException(const std::exception& e) {
  MainGame::FirebaseMgr::S().LogException(e);
}

}  // namespace UI::Board
