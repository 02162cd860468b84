/*
 * Runs the three kinds of row in the theme list: locked, unlocked and complete. A locked row takes
 * the price, records the unlock, plays its animation and then has the panel refresh; an unlocked
 * row shows the progress and starts the theme's level. Each Init runs the base Init first, and
 * InitProgress needs the config stored there. GameMgr's playingThemeId and completeThemeId act as
 * one-time signals: the row whose id matches resets the field to -1 and plays its effect.
 */
#include "home/topics/LevelThemeItems.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "home/topics/LevelThemePanel.h"
#include "home/topics/TopicRules.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::GlideHelper;

// --- LevelThemeItem ------------------------------------------------------------------------------

void LevelThemeItem::Init(const LevelThemeConfig& config, LevelThemePanel* panel) {
  _config = config;
  // Kept as a Ref because UnlockRoutine uses the panel only after a wait, when it may be gone.
  _parent = engine::Ref<LevelThemePanel>(panel);
  if (engine::Text* t = title.get()) t->set_text(config.category);
}

// --- LevelThemeItemLocked ------------------------------------------------------------------------

void LevelThemeItemLocked::DescribeView(engine::ViewFields<LevelThemeItemLocked>& v) {
  v.Bind<&LevelThemeItemLocked::title>("+title");
  v.Bind<&LevelThemeItemLocked::Coin>("+Coin");
  v.Bind<&LevelThemeItemLocked::CoinNums>("+Coin/+CoinNums");
  v.Bind<&LevelThemeItemLocked::Free>("+Free");
  v.Bind<&LevelThemeItemLocked::unlockBtn>("+unlockBtn");
  v.Bind<&LevelThemeItemLocked::lockAnimation>("+lock");
}

void LevelThemeItemLocked::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void LevelThemeItemLocked::Init(const LevelThemeConfig& config, LevelThemePanel* panel) {
  LevelThemeItem::Init(config, panel);
  State = kLocked;
  // Nothing else clears this flag, so a row accepts a new unlock only after another Init.
  _inUnlockAnimation = false;
  // A price of zero or less counts as free, matching the test in OnClickUnlock that skips the
  // payment. The number is written in either case, but its text sits under Coin and is hidden with
  // it.
  const bool free = config.needCoin <= 0;
  if (engine::GameObject* f = Free.get()) f->SetActive(free);
  if (engine::GameObject* c = Coin.get()) c->SetActive(!free);
  if (engine::Text* n = CoinNums.get()) n->set_text(std::to_string(config.needCoin));
  if (engine::Button* b = unlockBtn.get()) {
    // Init can run again on the same row; without this, one tap would call the handler once for
    // each Init.
    b->onClick().RemoveAllListeners();
    b->onClick().AddListener({this, &LevelThemeItemLocked::OnClickUnlock});
  }
}

void LevelThemeItemLocked::OnClickUnlock() {
  // Keeps a second tap during the animation from taking the price again.
  if (_inUnlockAnimation) return;
  if (_config.needCoin > 0) {
    PropMgr& props = PropMgr::S();
    // A balance equal to the price is enough: with a price of 100, 100 coins pass and 99 do not.
    // On a shortage nothing is spent and the flag stays false, so the player can tap again later.
    if (props.GetPropCount(PropEnum::Coin) < _config.needCoin) {
      EventReportMgr::S().ReportEventByConfig("insufficient_coin");
      return;
    }
    props.CostProp(PropEnum::Coin, _config.needCoin, true);
  }
  OnUnlock();
}

void LevelThemeItemLocked::OnUnlock() {
  // Set before the coroutine starts, so that taps are ignored from here on. The theme is also
  // recorded ahead of the animation, so the record does not depend on the coroutine reaching its
  // end.
  _inUnlockAnimation = true;
  if (ThemeSaveData* record = SaveDataMgr::S().GetThemeLevelData()) {
    record->AddUnlockedTheme(_config.id);
  }
  StartCoroutine(UnlockRoutine());
}

engine::Routine LevelThemeItemLocked::UnlockRoutine() {
  if (engine::Transform* lock = lockAnimation.get()) {
    GlideHelper::DoScale(lock, 1.4f, kLockAnimSeconds).SetLink(gameObject());
    GlideHelper::DoTransformFade(lock, 1, 0, kLockAnimSeconds).SetLink(gameObject());
  }
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySoundShoot("unlock_topic");
  // Waits as long as the two tweens last, so the refresh does not cut them short.
  co_await engine::WaitForSeconds(kLockAnimSeconds);
  if (LevelThemePanel* list = _parent.get()) list->RefreshPanel();
}

// --- LevelThemeItemUnlocked ----------------------------------------------------------------------

void LevelThemeItemUnlocked::DescribeView(engine::ViewFields<LevelThemeItemUnlocked>& v) {
  v.Bind<&LevelThemeItemUnlocked::title>("+title");
  v.Bind<&LevelThemeItemUnlocked::Progess>("progressBg/+Progess");
  v.Bind<&LevelThemeItemUnlocked::ProgressText>("+ProgressText");
  v.Bind<&LevelThemeItemUnlocked::ClickBtn>("+ClickBtn");
}

void LevelThemeItemUnlocked::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void LevelThemeItemUnlocked::Init(const LevelThemeConfig& config, LevelThemePanel* panel) {
  LevelThemeItem::Init(config, panel);
  State = kUnlocked;
  if (engine::Button* b = ClickBtn.get()) {
    b->onClick().RemoveAllListeners();
    b->onClick().AddListener({this, &LevelThemeItemUnlocked::OnClickPlay});
  }
}

void LevelThemeItemUnlocked::InitProgress(const std::shared_ptr<ThemeLevelData>& levelData,
                                          engine::GameObject* effectObj) {
  // A theme without saved data starts at level 1, and a saved level beyond the theme's last one is
  // held at levelNums. The level counts as not yet finished, so the bar and the text use _level -
  // 1: level 8 of 10 fills 0.7 and shows "(7/10)". OnClickPlay later starts this same level.
  _level = std::min(levelData ? levelData->level : 1, _config.levelNums);
  const float fill = _config.levelNums > 0
                         ? static_cast<float>(_level - 1) / static_cast<float>(_config.levelNums)
                         : 0.0f;
  if (engine::Image* bar = Progess.get()) bar->set_fillAmount(fill);
  if (engine::Text* t = ProgressText.get()) {
    t->set_text("(" + std::to_string(_level - 1) + "/" + std::to_string(_config.levelNums) + ")");
  }
  GameMgr& game = GameMgr::S();
  if (game.playingThemeId == _config.id) {
    // Reset at once, so that building the list again does not repeat the highlight.
    game.playingThemeId = -1;
    StartCoroutine(Highlight(engine::Ref<engine::GameObject>(effectObj)));
  }
}

// Moves the effect object onto this row's play button. The Ref is passed by value so that the
// coroutine has its own copy across the waits, and the object is looked up again after each one
// because it may have been destroyed meanwhile.
engine::Routine LevelThemeItemUnlocked::Highlight(engine::Ref<engine::GameObject> effect) {
  co_await engine::WaitForSeconds(kHighlightWait);
  // The effect stays off for a frame before it is switched on again under the button.
  if (engine::GameObject* e = effect.get()) e->SetActive(false);
  co_await engine::WaitFrame();
  engine::GameObject* e = effect.get();
  engine::Button* button = ClickBtn.get();
  if (!e || !button) co_return;
  e->SetActive(true);
  e->transform()->SetParent(button->transform(), false);
  // SetParent with false keeps the old local position, so it is zeroed here to put the effect at
  // the button's origin.
  e->transform()->set_localPosition({0, 0, 0});
}

void LevelThemeItemUnlocked::OnClickPlay() {
  GameMgr::S().TryStartThemeLevel(_config.id, _level);
}

// --- LevelThemeItemComplete ----------------------------------------------------------------------

void LevelThemeItemComplete::DescribeView(engine::ViewFields<LevelThemeItemComplete>& v) {
  v.Bind<&LevelThemeItemComplete::title>("+title");
  v.Bind<&LevelThemeItemComplete::checkAnimation>("+check");
}

void LevelThemeItemComplete::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void LevelThemeItemComplete::Init(const LevelThemeConfig& config, LevelThemePanel* panel) {
  LevelThemeItem::Init(config, panel);
  State = kComplete;
  GameMgr& game = GameMgr::S();
  // Rows with another id leave here, so their check mark appears without the animation and the
  // signal stays for the matching row.
  if (game.completeThemeId != config.id) return;
  game.completeThemeId = -1;
  _checkPlayed = true;
  if (engine::Transform* check = checkAnimation.get()) {
    GlideHelper::DoScaleFromTo(check, 0, 1, kCheckSeconds).SetLink(gameObject());
  }
}

}  // namespace MainGame
