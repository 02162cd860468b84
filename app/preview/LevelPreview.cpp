/*
 * Implements the longer answers of the two level preview hosts and wires them as services. The
 * level's progress sits in the board host; the screen host fetches it through Progress() and edits
 * it in place, so both see the same words and board. Calls that need a screen, a running
 * level-play preview, or the effect, audio or panel manager look up the current one each time and
 * do nothing, or give a neutral value, when there is none. CheckLevelFinish only raises a flag,
 * and DoLevelFinish is the separate step that announces the end.
 */
#include "app/preview/LevelPreview.h"
#include "app/preview/Preview.h"

#include <utility>

#include "base/Service.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Sprite.h"
#include "framework/logging/Log.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/EffectMgr.h"
#include "puzzle/board/BoardArt.h"
#include "puzzle/model/BoardCreator.h"
#include "puzzle/screen/LevelPlayPreview.h"
#include "puzzle/screen/MainGamePanel.h"

namespace app::preview {

// --- The board ---

void PreviewBoardHost::SetBoardCellValue(int32_t row, int32_t col, char16_t letter) {
  // Writes outside the board, or before a level is set, are dropped. Negative indexes go first
  // since the casts below are to an unsigned type, and the column is checked against its own row,
  // so rows may differ in length.
  if (!m_Progress || !m_Progress->board || row < 0 || col < 0) return;
  auto& rows = m_Progress->board->board;
  if (static_cast<size_t>(row) >= rows.size()) return;
  auto& line = rows[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) >= line.size()) return;
  line[static_cast<size_t>(col)] = letter;
}

std::shared_ptr<engine::Sprite> PreviewBoardHost::GetThemeSprite(const std::string& name) {
  return UI::Board::LoadThemeSprite(*this, name);
}

std::shared_ptr<engine::Sprite> PreviewBoardHost::GetSprite(const std::string& name) {
  return UI::Board::LoadBoardSprite(name);
}

bool PreviewBoardHost::IsExtraWord(const std::string& word) const {
  const UI::LevelPlayPreview* preview = UI::LevelPlayPreview::Current();
  return preview && preview->IsBonusWord(word);
}

engine::GameObject* PreviewBoardHost::ShowUIEffect(const std::string& name,
                                                   engine::Vector3 worldPos, float lifeTime,
                                                   engine::Transform* root, int sortingOrder) {
  TesselFramework::EffectMgr* effects = TesselFramework::EffectMgr::S();
  return effects ? effects->ShowUIEffectInPanel(name, worldPos, lifeTime, root, sortingOrder)
                 : nullptr;
}

// --- The controller ---

void PreviewLevelScreenHost::CheckLevelFinish() {
  Model::LevelProgress* progress = Progress();
  // The flag is raised when no word is left to find and is not lowered here;
  // set_levelFinish(false) does that.
  if (progress && progress->GetNotFindWords().empty()) m_LevelFinish = true;
}

void PreviewLevelScreenHost::DoLevelFinish() {
  TesselFramework::Log::Log_Game("level finish");
  if (UI::LevelPlayPreview* preview = UI::LevelPlayPreview::Current()) preview->OnLevelFinished();
}

void PreviewLevelScreenHost::UpdateFindExtra() {
  if (MainGame::MainGamePanel* screen = MainGame::MainGamePanel::Current())
    screen->RefreshFindExtra();
}

void PreviewLevelScreenHost::ShowFlySearch() {
  if (MainGame::MainGamePanel* screen = MainGame::MainGamePanel::Current())
    screen->StartSearchFly();
}

int32_t PreviewLevelScreenHost::CurrentLevelNum() {
  const Model::LevelProgress* progress = Progress();
  return progress ? progress->level : 0;
}

void PreviewLevelScreenHost::RefreshProgressFindWords(const std::string& word) {
  if (Model::LevelProgress* progress = Progress()) progress->RecordFoundWord(word);
}
void PreviewLevelScreenHost::RefreshProgressExtraWord(const std::string& word) {
  if (Model::LevelProgress* progress = Progress()) progress->RecordExtraWord(word);
}
void PreviewLevelScreenHost::RefreshProgressTipWords(const std::string& word) {
  if (Model::LevelProgress* progress = Progress()) progress->RecordTipWord(word);
}
void PreviewLevelScreenHost::RemoveProgressTipWords(const std::string& word) {
  if (Model::LevelProgress* progress = Progress()) progress->RemoveTipWord(word);
}
void PreviewLevelScreenHost::RefreshProgressHintTiles(const std::string& word) {
  if (Model::LevelProgress* progress = Progress()) progress->RecordHintTile(word);
}

bool PreviewLevelScreenHost::ShuffleBoardData(int32_t rows, int32_t cols) {
  Model::LevelProgress* progress = Progress();
  if (!progress) return false;
  // The new board is built from the words not yet found, and it replaces the old one only on
  // success: if creation fails, the current board stays and the caller gets false.
  auto board = Utility::BoardCreator::Create(true, progress->GetNotFindWords(), rows, cols, 0);
  if (!board) return false;
  progress->board = std::move(*board);
  return true;
}

std::string PreviewLevelScreenHost::Localise(const std::string& key) const {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

std::string PreviewLevelScreenHost::LanCode() const {
  // The language's own pictures (the combo's) are the English ones in a preview.
  return "en";
}

bool PreviewLevelScreenHost::IsNoviceLevel() const {
  if (UI::LevelPlayPreview::Current()) return false;
  // A new host has play count 0 and no guide shown, so this is true; after FinishNoviceLevel the
  // count is 1 and the answer stays false.
  return !m_NoviceShown && m_PlayCount == 0;
}

void PreviewLevelScreenHost::PlaySound(const std::string& name, float volume) {
  auto* audio = TesselFramework::AudioMgr::S();
  if (!audio) return;
  const int32_t id = audio->PlaySound(name);
  // A negative id is taken as no sound to adjust, and a volume of 1 needs no call.
  if (id >= 0 && volume != 1.0f) audio->SetVolume(id, volume);
}

// --- The level screen ---

void PreviewLevelScreenHost::SetGuideShown(BoosterType type) {
  if (type == BoosterType::Search) m_Guides.search = true;
  if (type == BoosterType::Shuffle) m_Guides.shuffle = true;
  if (type == BoosterType::Tips) m_Guides.tips = true;
}

engine::Routine PreviewLevelScreenHost::SendWordReport(std::string /*word*/,
                                                       std::function<void(bool)> done) {
  // Nothing is sent from a preview.
  if (done) done(false);
  // This makes the function a coroutine; its by-value parameters live in the coroutine frame, so
  // done stays valid even if the body runs after the call returns.
  co_return;
}

void PreviewLevelScreenHost::OpenDialog(int32_t uiid, TesselFramework::PanelArgs args) {
  if (auto* mgr = TesselFramework::UIMgr::S())
    mgr->OpenDialogPanelById(uiid, TesselFramework::UIMgr::DialogShowType::Normal, true, {},
                             std::move(args));
}

}  // namespace app::preview

namespace app {

void WireLevelPreview() {
  // Each call makes fresh hosts, so the level, coins and guide flags of an earlier wiring are not
  // carried over.
  base::Service<UI::Board::BoardHost>::Wire(std::make_shared<preview::PreviewBoardHost>());
  MainGame::WireLevelScreenHost(std::make_shared<preview::PreviewLevelScreenHost>());
}

void UnwireLevelPreview() {
  base::Service<UI::Board::BoardHost>::Wire(nullptr);
  MainGame::WireLevelScreenHost(nullptr);
}

}  // namespace app
