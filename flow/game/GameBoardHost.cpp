/*
 * Gives the puzzle board its access to the rest of the game by passing calls on to the managers,
 * without keeping state between calls. Level reads and writes go through one progress manager, so
 * a letter written by the board and the level read back share the same record. The audio, panel
 * and effect managers are reached by pointers that may be null; their calls then do nothing, and
 * the board plays on without sound or effects.
 */
#include "flow/game/GameBoardHost.h"

#include <utility>

#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "framework/logging/Log.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/EffectMgr.h"
#include "puzzle/board/BoardArt.h"
#include "puzzle/screen/MainGamePanel.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"

namespace MainGame {
namespace {

GameProgressMgr& Progress() {
  return GameProgressMgr::S();
}

}  // namespace

// A borrowed pointer: ownership stays with the progress manager, and it is null when there is no
// level. Fetch it again after SetLevelProgress, since the old record may be gone by then.
Model::LevelProgress* GameBoardHost::LevelProgress() {
  return Progress().LevelProgress().get();
}
void GameBoardHost::SetLevelProgress(std::shared_ptr<Model::LevelProgress> progress) {
  // Moves the caller's share of the ownership into the manager, so no extra reference is left
  // behind here.
  Progress().SetCurrentLevelProgress(std::move(progress));
}
void GameBoardHost::SetBoardCellValue(int32_t row, int32_t col, char16_t letter) {
  Progress().SetBoardCellValue(row, col, letter);
}
int32_t GameBoardHost::CurrentLevelNum() {
  return Progress().CurrentLevelNum();
}
bool GameBoardHost::ReadyToClick() const {
  return GameMgr::S().readyToClick;
}
// The flag lives in the game manager, so ReadyToClick also sees changes made there by code other
// than the board.
void GameBoardHost::SetReadyToClick(bool value) {
  GameMgr::S().readyToClick = value;
}

int32_t GameBoardHost::CurBlockSkinId() const {
  return GameUtility::GetCurBlockSkinId();
}
// Ids from 1 up are skins; 0 and below mean the plain tile. BlockSkinWordOffset draws the line at
// the same place, and the two must stay in step.
bool GameBoardHost::IsShowSkin() const {
  return CurBlockSkinId() > 0;
}
engine::Vector2 GameBoardHost::BlockSkinPivot(int32_t id) const {
  return GameUtility::GetBlockSkinPivot(id);
}
engine::Vector2 GameBoardHost::BlockSkinRectOffset(int32_t id) const {
  return GameUtility::GetBlockSkinRectOffset(id);
}
engine::Color GameBoardHost::BlockSkinTextColor(int32_t id) const {
  return GameUtility::GetBlockSkinTextColor(id);
}
engine::Vector2 GameBoardHost::BlockSkinWordOffset(int32_t id) const {
  // The plain tile's letter sits where the tile template puts it.
  return id > 0 ? GameUtility::GetBlockWordLocalPos(id) : engine::Vector2{};
}
int32_t GameBoardHost::ThemeColor() const {
  return FlowHost::Current().CurrentThemeColor();
}

// Passes this host along because the theme loader needs it besides the name; the plain board
// sprites below are found by name alone.
std::shared_ptr<engine::Sprite> GameBoardHost::GetThemeSprite(const std::string& name) {
  return UI::Board::LoadThemeSprite(*this, name);
}

std::shared_ptr<engine::Sprite> GameBoardHost::GetSprite(const std::string& name) {
  return UI::Board::LoadBoardSprite(name);
}

bool GameBoardHost::IsTestTopicBlockSkin() const {
  return GameUtility::IsTestTopicBlockSkin();
}
bool GameBoardHost::IsStartPageNewAnim() const {
  return GameUtility::IsStartPageNewAnim();
}
bool GameBoardHost::TestHomeAndGamePanelAnim() const {
  return GameUtility::TestHomeAndGamePanelAnim();
}
bool GameBoardHost::IsExtraWord(const std::string& word) const {
  return ExtraWordMgr::S().IsExtraWord(word);
}

void GameBoardHost::ReportEvent(const std::string& eventName,
                                const std::vector<EventParameter>& parameters) {
  EventReportMgr::S().ReportEvent(eventName, parameters);
}
void GameBoardHost::ReportException(const std::exception& e) {
  FirebaseMgr::S().LogException(e);
}

void GameBoardHost::PlaySound(const std::string& name) {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySoundShoot(name);
}

void GameBoardHost::OpenTopBarPanel() {
  // The currency bar depends on the level screen: it sorts just above it and closes with it.
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  MainGamePanel* level = ui ? ui->FindPanel<MainGamePanel>() : nullptr;
  // Without a level screen there is nothing for the bar to depend on, so it is not opened at all.
  if (!level) return;
  // The callback receives the panel as its base type. The cast gives null for a missing panel or
  // one of another type, and the animation is then skipped.
  level->OpenDependPanel<TopBarPanel>(1, [](TesselFramework::AbstractPanel* panel) {
    if (auto* bar = dynamic_cast<TopBarPanel*>(panel)) bar->DoAnim();
  });
}

engine::GameObject* GameBoardHost::ShowUIEffect(const std::string& name, engine::Vector3 worldPos,
                                                float lifeTime, engine::Transform* root,
                                                int sortingOrder) {
  // The result is null when there is no effect manager, so callers have to test it before using
  // the object.
  TesselFramework::EffectMgr* effects = TesselFramework::EffectMgr::S();
  return effects ? effects->ShowUIEffectInPanel(name, worldPos, lifeTime, root, sortingOrder)
                 : nullptr;
}

}  // namespace MainGame
