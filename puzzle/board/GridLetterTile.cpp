// Sections: set-up and looks; colours, skins and the skeleton; moves, removal and reset; entry
// motions.
#include "puzzle/board/GridLetterTile.h"

#include <exception>

#include "base/DebugLog.h"
#include "engine/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/SinewMgr.h"
#include "puzzle/board/BlockSkin.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/UIAnimation.h"

namespace UI::Board {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

void SetActiveIf(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

}  // namespace

// --- set-up and looks -------------------------------------------------------------------------

void GridLetterTile::Setup(char16_t letterValue, Vector2 scale) {
  // Colours and skin are fetched on first use only. Reset clears the flag, so a tile from the pool
  // picks up the current theme and skin again.
  if (!m_Initialized) {
    m_Initialized = true;
    SetColors();
    if (IsShowSkin()) SetBlockSkin(LetterString(letterValue));
  }
  LetterTile::Setup(letterValue, scale);
  if (skeletonWord) skeletonWord->set_text(LetterString(letterValue));
  m_Scale = scale;
  // The tile must stand at its place before Setup is called, since Shake later swings around this
  // position.
  if (engine::RectTransform* rect = RectT()) m_AnchoredPos = rect->anchoredPosition();
  m_StartPos = transform()->position();
  CG()->set_alpha(1);
  // Remove hid the letter, so a reused tile needs it shown again.
  SetActiveIf(letterText.get(), true);
  // Cleared before SetSelected, which would otherwise keep the selected look for a hinted tile.
  m_IsHintDisplayed = false;
  if (hintOutline) hintOutline->SetActive(false);
  SetSelected(false, false);
}

// Marks the tile as initialised after fetching the colours, so a later Setup skips its first-use
// step, block skin included.
void GridLetterTile::Initialize() {
  m_Initialized = true;
  SetColors();
}

void GridLetterTile::ApplyLook(bool on) {
  if (bkgImage) bkgImage->set_sprite(on ? selectBgSprite : normalBgSprite);
  if (letterText) letterText->set_color(on ? selectedLetterColor : normalLetterColor);
}

void GridLetterTile::DoPulse() {
  UIStagehand::Pulse(m_Scale, pulseAmount, pulseForce, pulseAnimDuration);
}

void GridLetterTile::SetSelected(bool isSelected, bool justSelected) {
  // A hint outlasts deselection: a hinted tile keeps the selected look until HideHint or Setup
  // clears the flag. The tip star goes in either case.
  bool on = isSelected || m_IsHintDisplayed;
  ApplyLook(on);
  if (justSelected) DoPulse();
  if (!isSelected) HideTipEffect();
  if (IsShowSkin() && blockSkin) {
    // ApplyLook has just coloured the letter, so the skin takes over the colour that matches the
    // new state.
    blockSkin->SetSelect(on, letterText ? letterText->color() : normalLetterColor);
  }
}

void GridLetterTile::ShowHint(bool animate) {
  // The flag makes later SetSelected and SetColors calls respect the hint.
  m_IsHintDisplayed = true;
  ApplyLook(true);
  if (IsShowSkin() && blockSkin) blockSkin->SetSelect(true, selectedLetterColor);
  if (hintOutline) hintOutline->SetActive(true);
  if (animate) DoPulse();
}

// Returns to the normal look directly, without asking whether the tile is selected.
void GridLetterTile::HideHint(bool animate) {
  m_IsHintDisplayed = false;
  if (bkgImage) bkgImage->set_sprite(normalBgSprite);
  if (IsShowSkin() && blockSkin) blockSkin->SetSelect(false, normalLetterColor);
  if (letterText) letterText->set_color(normalLetterColor);
  HideTipEffect();
  if (hintOutline) hintOutline->SetActive(false);
  if (animate) DoPulse();
}

// --- colours, skins and the skeleton ----------------------------------------------------------

void GridLetterTile::SetColors() {
  UpdateScale();
  ChangeBg();
  // The current sprite stays in use when the theme offers none.
  if (auto sprite = BoardHost::Current().GetThemeSprite("_block_")) normalBgSprite = sprite;
  // A hinted tile keeps its selected picture; the new normal one appears when the hint is hidden.
  if (!m_IsHintDisplayed && bkgImage) bkgImage->set_sprite(normalBgSprite);
}

bool GridLetterTile::IsShowSkin() const {
  return BoardHost::Current().IsShowSkin();
}

// Swaps the plain group for the block skin; Reset swaps them back before the tile goes to the
// pool.
void GridLetterTile::SetBlockSkin(const std::string& text) {
  if (oldGroup) oldGroup->SetActive(false);
  if (!blockSkin) return;
  blockSkin->gameObject()->SetActive(true);
  blockSkin->Refresh(BoardHost::Current().CurBlockSkinId());
  blockSkin->SetText(text);
}

engine::Rect GridLetterTile::GetRect() const {
  engine::Rect r = RectT() ? RectT()->rect() : engine::Rect{};
  BoardHost& host = BoardHost::Current();
  int32_t id = host.CurBlockSkinId();
  // The skin's offset changes the size and leaves the corner alone. A 100 by 100 tile with an
  // offset of 8 and 12 reports 108 by 112.
  if (IsShowSkin() && id > 0) {
    Vector2 offset = host.BlockSkinRectOffset(id);
    r.width += offset.x;
    r.height += offset.y;
  }
  return r;
}

void GridLetterTile::UpdateScale() {
  // A default width of 0 would divide by zero below, so the scale is then left as it is.
  if (!skeletonRect || !baseRect || defaultWidth == 0) return;
  // Scales the skeleton with the tile. With a default width of 100, a default scale of 0.5 and a
  // base 150 wide, the result is 0.75.
  float s = baseRect->rect().width / defaultWidth * defaultScale;
  skeletonRect->set_localScale({s, s, 1});
}

void GridLetterTile::ChangeBg() {
  engine::SkeletonGraphic* graphic = skeletonGraphic.get();
  if (!graphic || !graphic->valid()) return;
  BoardHost& host = BoardHost::Current();
  // Slots "<k>" show the theme's fragment pictures "block_<k>_<colour>" as their attachments
  // "1/block1_<k>" (SinewMgr.ChangeSlots, with the sprites the host finds by theme).
  auto custom = std::make_shared<engine::Skin>("custom skin");
  for (int k = 1; k <= 6; ++k) {
    std::string slot = std::to_string(k);
    auto sprite = host.GetThemeSprite("block_" + slot + "_");
    // A piece without a theme picture is left out, and the others are still changed.
    if (!sprite) continue;
    TesselFramework::SinewMgr::ChangeSlot(custom, graphic, sprite, slot, "1/block1_" + slot, false);
  }
  // The skin is applied once, after all six slots have been gathered in it.
  TesselFramework::SinewMgr::SetSkin(graphic, graphic->skeleton(), custom);
}

// --- moves, removal and reset -----------------------------------------------------------------

void GridLetterTile::Move(Vector2 toPos, FinishAction animFinished) {
  if (auto* x = UIAnimation::PositionX(gameObject(), toPos.x, moveAnimDuration)) x->Play();
  if (auto* y = UIAnimation::PositionY(gameObject(), toPos.y, moveAnimDuration)) {
    // The callback hangs on the y motion alone, although x and y run equally long. One move must
    // lower GridHandler's counter by one, not two.
    y->AddFinished(std::move(animFinished));
    y->Play();
  }
  // Set to the target while the tile is still on its way, so a shake started during the move
  // centres on the destination.
  m_AnchoredPos = toPos;
}

// Shrinks the tile to nothing in 0.2 s and then runs the callback. The tile is not returned to the
// pool here; GridHandler's callback does that through Reset.
void GridLetterTile::Remove(FinishAction animFinished) {
  HideTipEffect();
  SetActiveIf(letterText.get(), false);
  m_AnimFinishAction = std::move(animFinished);
  Ref<GridLetterTile> self(this);
  TesselFramework::GlideHelper::DoScale(transform(), 0, 0.2f).OnComplete([self] {
    if (!self) return;
    // Moved to a local and cleared before the call, because the callback may reset the tile and
    // make it free for reuse. The local keeps the function alive while it runs.
    FinishAction action = std::move(self->m_AnimFinishAction);
    self->m_AnimFinishAction = nullptr;
    if (action) action(self->gameObject());
  });
}

// Motions come from three sources: tweens on the transform, coroutines, and the animations that
// Move starts. Each has to be stopped in its own way.
void GridLetterTile::StopAllAnim() {
  try {
    engine::Tweens::Kill(transform());
    StopAllCoroutines();
    UIAnimation::DestroyAllAnimations(gameObject());
  } catch (const std::exception& e) {
    base::DebugLogError(e.what());
  }
}

void GridLetterTile::Reset() {
  try {
    // Comes first, so that no running motion can overwrite the scale set below.
    StopAllAnim();
    m_Initialized = false;
    transform()->set_localScale({1, 1, 1});
    if (engine::RectTransform* rect = RectT()) rect->set_pivot({0.5f, 0.5f});
    if (oldGroup) oldGroup->SetActive(true);
    SetActiveIf(blockSkin.get(), false);
    // Recycling is the last step, since the pool may give the tile to a new user from then on.
    // Without a pool manager the tile is reset but not returned.
    if (auto* pools = TesselFramework::ScenetPoolMgr::S()) pools->Recycle(kPoolName, gameObject());
  } catch (const std::exception& e) {
    base::DebugLogError(e.what());
  }
}

void GridLetterTile::Shake(int axis) {
  UIStagehand::Shake(axis, m_AnchoredPos, shakeAmount, shakeForce, shakeAnimDuration);
}

void GridLetterTile::Twist() {
  UIStagehand::Twist(twistAmount, twistForce, twistAnimDuration);
}

void GridLetterTile::HideTipEffect() {
  // The tile owns its star effect and destroys it here. With no star set, the call does nothing.
  if (m_TipStarEffect) engine::Destroy(m_TipStarEffect.get());
  m_TipStarEffect.reset();
}

void GridLetterTile::SetTipStarEffect(GameObject* effect) {
  // Replaces the reference without destroying an earlier star; HideTipEffect does the destroying.
  m_TipStarEffect = effect;
}

// --- entry motions ----------------------------------------------------------------------------

void GridLetterTile::EnterScaleAnim(float delay) {
  engine::Transform* t = transform();
  t->set_localScale({0, 0, 1});
  gameObject()->SetActive(true);
  // Ends earlier tweens on this transform, which would compete with the new ones for the scale.
  engine::Tweens::Kill(t);
  // The z scale stays 1: a flat UI object needs none, and 0 would make its matrix singular.
  Vector3 rest{m_Scale.x, m_Scale.y, 1};
  // Grows to 1.1 times the resting size, then settles. With a delay of 0.5 s the peak comes at
  // 0.56 s and rest at 0.58 s.
  engine::TweenScale(t, Vector3{rest.x * 1.1f, rest.y * 1.1f, 1}, 0.06f).SetDelay(delay);
  engine::TweenScale(t, rest, 0.02f).SetDelay(delay + 0.06f).OnComplete([t, rest] {
    t->set_localScale(rest);
  });
}

void GridLetterTile::DropAnim(Vector3 /*targetPos*/, float yOffset, float time) {
  engine::Transform* t = transform();
  Vector3 p = t->localPosition();
  // The tile is moved away by the offset and then travels back to where it stood; the target
  // argument is not used. At y 100 with an offset of -300 it starts at 400 and falls to 100.
  p.y -= yOffset;
  t->set_localPosition(p);
  gameObject()->SetActive(true);
  engine::Tweens::Kill(t);
  engine::TweenLocalMoveY(t, p.y + yOffset, time);
}

void GridLetterTile::RotationAnim() {
  gameObject()->SetActive(true);
  if (skeletonWord) {
    skeletonWord->gameObject()->SetActive(false);
    engine::Color c = skeletonWord->color();
    // The fade at the end of an earlier run leaves the word transparent, so it is made opaque
    // before it is shown again.
    c.a = 1;
    skeletonWord->set_color(c);
  }
  // The normal tile is hidden while the skeleton plays. Every way out has to bring it back: the
  // early return below or the completion handler.
  if (LetterTileGroup) LetterTileGroup->set_alpha(0);
  engine::AnimationState* state =
      skeletonGraphic && skeletonGraphic->valid() ? skeletonGraphic->animationState() : nullptr;
  auto entry = state ? state->SetAnimation(0, "Red", false) : nullptr;
  if (!entry) {
    // Without its skeleton the tile simply shows.
    if (LetterTileGroup) LetterTileGroup->set_alpha(1);
    return;
  }
  Ref<GridLetterTile> self(this);
  entry->onEvent = [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    // The animation itself decides when the word appears, by sending an event named "alpha".
    if (self && self->skeletonWord && e.name() == "alpha") {
      self->skeletonWord->gameObject()->SetActive(true);
    }
  };
  entry->onComplete = [self, state](engine::TrackEntry&) {
    if (!self) return;
    if (self->LetterTileGroup) self->LetterTileGroup->set_alpha(1);
    if (engine::Text* word = self->skeletonWord.get()) {
      // The word fades out over the tile shown again beneath, and is switched off after the fade.
      engine::TweenFade(word, 0, 0.2f).OnComplete([self] {
        if (self && self->skeletonWord) self->skeletonWord->gameObject()->SetActive(false);
      });
    }
    // Queues an empty animation on track 0, the track "Red" was played on.
    state->AddEmptyAnimation(0, 0, 0);
  };
}

// --- copies -----------------------------------------------------------------------------------

void GridLetterTile::OnCloned(const engine::CloneMap& map) {
  // The references are pointed at the copy's own parts; otherwise a cloned tile would change the
  // original's. A new field that refers to a child part needs a line here too.
  LetterTile::OnCloned(map);
  skeletonGraphic = map.Remap(skeletonGraphic);
  skeletonWord = map.Remap(skeletonWord);
  skeletonRect = map.Remap(skeletonRect);
  baseRect = map.Remap(baseRect);
  blockSkin = map.Remap(blockSkin);
  oldGroup = map.Remap(oldGroup);
  hintOutline = map.Remap(hintOutline);
  m_TipStarEffect.reset();  // the original's star stays the original's
}

}  // namespace UI::Board
