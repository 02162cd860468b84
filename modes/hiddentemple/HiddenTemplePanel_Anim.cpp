// HiddenTemplePanel's timed sequences: the flight of a found gem to its pillar slot, the level
// pass (the remaining bricks break, the pillar rises with the passed level's box, the box flies to
// the box row, the pillar display changes to the next level's layer) and the first-visit guide
// (2 pickaxes, two guided taps on the first gem, its flight, the pickaxe cover, the box cover).
// Every tween here targets an object of the panel and every wait is a routine of the panel, so
// closing the page stops them; the record is always ahead of the pictures.
#include <algorithm>
#include <string>

#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "modes/hiddentemple/BrickItem.h"
#include "modes/hiddentemple/HiddenTempleBox.h"
#include "modes/hiddentemple/HiddenTemplePanel.h"
#include "modes/hiddentemple/HiddenTempleSystem.h"
#include "playerdata/PropMgr.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::GlideHelper;
using TesselFramework::Log;

namespace {

// Shader value both halves of the layer change work on: PlayGemAnim sets it, PlayPassAnimation
// runs it down to 0.
constexpr const char* kBlurRadius = "_BlurRadius";
constexpr float kBlurStart = 7.0f;
constexpr float kGuideStartDelay = 0.5f;  // seconds
constexpr float kPickaxeCoverTime = 2.5f;
// The box cover takes no tap for this long, because its listener is only added when the delay
// ends.
constexpr float kContinueDelay = 2.0f;
constexpr int32_t kGuidePickaxes = 2;

void Sound(const char* name) {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySoundShoot(name);
}

// An empty reference is skipped, so the sequences can switch parts of the view without checking
// each one.
template <class T>
void Shown(const engine::Ref<T>& ref, bool shown) {
  if (T* t = ref.get()) t->gameObject()->SetActive(shown);
}

void SetAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->set_color(c);
}

}  // namespace

// --- A found gem ---------------------------------------------------------------------------------

engine::Routine HiddenTemplePanel::PlayGemAnimation(int32_t index) {
  Log::logGreen("找到宝石:" + std::to_string(index));
  co_await PlayFindGem(index);
  // The flag is read after the flight, so the pickaxe cover comes up only once the gem has landed.
  if (_isGuiding) GuidePickaxes();
}

engine::Routine HiddenTemplePanel::PlayFindGem(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_gemImages.size())) co_return;
  engine::Image* image = _gemImages[static_cast<size_t>(index)].get();
  if (!image) co_return;
  // A tween still running on the image would fight the ones below over scale and position.
  engine::Tweens::Kill(image->transform());
  const float s = GetGemScale(index);
  engine::RectTransform* rect = image->rectTransform();
  // InitGemImage gives gems a corner pivot. With the pivot in the middle the pulses grow evenly to
  // all sides and the slot position stands for the gem's centre.
  TesselFramework::CustomExtensions::SetPivotOnly(rect, {0.5f, 0.5f});
  engine::Image* slots = CurrentSlotPicture();
  const engine::Vector2 slot = GetGemSlot(index);
  // The flight ends at the same local slot position under either parent, so guideGemContent has to
  // share the slot picture's frame.
  if (_isGuiding && guideGemContent.get()) {
    image->transform()->SetParent(guideGemContent->transform(), true);
    if (slots) {
      // A still copy in the slot under the guide's cover, taken away with the passed layer.
      engine::GameObject* copy = engine::Instantiate(image->gameObject(), slots->transform());
      if (copy) {
        TesselFramework::CustomExtensions::ResetTrs(copy);
        auto* copyImage = copy->GetComponent<engine::Image>();
        // The copy shows the default material at once, while the flying gem keeps its own until it
        // lands.
        if (copyImage) copyImage->set_material(nullptr);
        copy->transform()->set_localScale({s, s, s});
        copy->transform()->set_localPosition(slot);
        _guideImg = engine::Ref<engine::Image>(copyImage);
      }
    }
  } else if (slots) {
    // The parent changes before the flight because the slot is a local position inside the slot
    // picture.
    image->transform()->SetParent(slots->transform(), true);
  }
  engine::Transform* t = image->transform();
  engine::Tween grow = engine::TweenScale(t, 1.5f, 0.1f);
  co_await grow;
  engine::Tween shrink = engine::TweenScale(t, 1.3f, 0.1f);
  co_await shrink;
  engine::Tween regrow = engine::TweenScale(t, 1.5f, 0.1f);
  co_await regrow;
  if (engine::RectTransform* centre = bricks.get()) {
    engine::Tween toCentre = engine::TweenMove(t, centre->position(), 0.2f);
    co_await toCentre;
  }
  co_await engine::WaitForSeconds(0.3f);
  Sound("light_fly");
  // The scaling and the turn are not awaited. They run beside the flight: the scaling ends with
  // it, and the turn, which sets a rotated gem upright, is over after 0.2 s.
  engine::TweenScale(t, s, 0.6f).SetEase(engine::Ease::InExpo);
  engine::TweenLocalRotateZ(t, 0, 0.2f);
  engine::Tween fly = engine::TweenLocalMove(t, {slot.x, slot.y, 0}, 0.6f);
  fly.SetEase(engine::Ease::InExpo);
  co_await fly;
  if (engine::Image* gem = _gemImages[static_cast<size_t>(index)].get()) gem->set_material(nullptr);
}

// --- The level pass ------------------------------------------------------------------------------

engine::Routine HiddenTemplePanel::PlayPassAnimation() {
  const float t = GridTop();
  if (engine::Image* counter = propGo.get())
    engine::TweenLocalMove(counter->transform(), {0, t - 100, 0}, 0.2f);
  Sound("rocky");
  // One entry per frame makes the wall crumble brick by brick. An empty entry still costs its
  // frame, so the time follows the length of the list: 36 entries take 36 frames.
  for (const auto& ref : _brickOrder) {
    if (BrickItem* brick = ref.get()) brick->BreakAnim();
    co_await engine::WaitFrame();
  }
  co_await engine::WaitForSeconds(0.2f);
  Shown(contentMask, true);
  // The record has already moved on, while _curLevel still holds the passed level. The sequence
  // needs both: after level 2, next is 3 and _curLevel is 2.
  const int32_t next = System().curLevel();
  const auto last = static_cast<int32_t>(boxes.size()) - 1;
  // After the last level next lies past the boxes, so it is held at the last one: with five boxes,
  // next 5 gives index 4.
  const int32_t boxIndex = next < 0 ? 0 : std::min(next, last);
  // PlayGemAnim and the material reset at the end choose their layer by this flag, so it has to
  // flip before either runs.
  _isBackGem = !_isBackGem;
  RefreshCurGem(next);
  RefreshPillarBox();
  if (engine::RectMask2D* clip = rectMask_RectMask2D.get()) clip->set_enabled(true);
  engine::Image* boxImage = box.get();
  engine::Image* pillarImage = pillar.get();
  // An earlier pass left the box shrunk to 0.35 and the pillar lowered to -905, so both get their
  // starting pose again.
  if (boxImage) {
    boxImage->transform()->set_localScale({1, 1, 1});
    boxImage->rectTransform()->set_anchoredPosition({0, 224});
  }
  if (pillarImage) {
    pillarImage->transform()->set_localScale({0.5f, 0.5f, 0.5f});
    pillarImage->rectTransform()->set_anchoredPosition({0, -350});
  }
  // Not awaited, so the 1.2 s layer swap overlaps what follows. The pillar is done after 0.6 + 0.8
  // = 1.4 s, and by then the swap has ended and the box can fly alone.
  StartCoroutine(PlayGemAnim());
  co_await engine::WaitForSeconds(0.6f);
  if (pillarImage) {
    engine::TweenScale(pillarImage->transform(), 1, 0.8f);
    engine::Tween rise = engine::TweenAnchorPosY(pillarImage->rectTransform(), -505, 0.8f);
    co_await rise;
  }
  HiddenTempleBox* passedBox =
      _curLevel >= 0 && _curLevel <= last ? boxes[static_cast<size_t>(_curLevel)].get() : nullptr;
  if (boxImage && passedBox && boxContent.get()) {
    Sound("add_theme");
    engine::Transform* bt = boxImage->transform();
    // Under boxContent the box's flight and scale no longer depend on the pillar's own transform.
    bt->SetParent(boxContent->transform(), true);
    engine::TweenScale(bt, 0.35f, 0.5f);
    engine::Sequence flight = GlideHelper::DoBezierMove(
        bt, bt->position(), passedBox->transform()->position(), 5, 0, 0.5f, 0);
    co_await flight;
    // Back under the pillar, the box leaves with it, and the next pass can place it again by its
    // anchored position.
    if (pillarImage) bt->SetParent(pillarImage->transform(), true);
  }
  // The record changed before the sequence began, but the box row is brought up to date only now
  // that the box has landed.
  if (passedBox) passedBox->Refresh();
  co_await engine::WaitForSeconds(0.5f);
  if (engine::Image* marker = selectGo.get())
    if (HiddenTempleBox* target = boxes[static_cast<size_t>(boxIndex)].get())
      engine::TweenMove(marker->transform(), target->transform()->position(), 0.4f);
  // Five boxes have four gaps, so each level is worth a quarter: level 1 fills 0.25 and level 4
  // fills the bar.
  if (engine::Image* bar = progress.get()) {
    engine::Tween fill = engine::TweenFillAmount(bar, static_cast<float>(next) * 0.25f, 0.4f);
    co_await fill;
  }
  if (HiddenTempleBox* target = boxes[static_cast<size_t>(boxIndex)].get()) target->Refresh();
  // This tween's target is a material and not an object of the panel, so the link is what ends it
  // with the page.
  if (blurMaterial)
    engine::TweenMaterialFloat(blurMaterial, kBlurRadius, 0, 0.8f).SetLink(gameObject());
  if (pillarImage) engine::TweenAnchorPosY(pillarImage->rectTransform(), -905, 0.8f);
  // Blur, pillar and shade all take 0.8 s, so waiting for the fade alone covers the three.
  if (engine::Image* shade = pillarMask.get()) {
    engine::Tween fade = engine::TweenFade(shade, 0, 0.8f);
    co_await fade;
  }
  if (engine::RectMask2D* clip = rectMask_RectMask2D.get()) clip->set_enabled(false);
  // PlayGemAnim moves the old layer to the first place, which can shift its siblings, so this
  // place is set again.
  if (engine::Image* centre = gemCenterMask_Image.get()) centre->transform()->SetSiblingIndex(1);
  engine::Image* bg = _isBackGem ? gemBackBg.get() : gemBg.get();
  // The blur has reached 0 by now. Taking the material off earlier would make the layer jump from
  // blurred to sharp.
  if (engine::Image* slots = CurrentSlotPicture()) slots->set_material(nullptr);
  if (bg) bg->set_material(nullptr);
}

engine::Routine HiddenTemplePanel::PlayGemAnim() {
  // N: the new current layer; O: the passed one, which flies off with its found gems.
  engine::RectTransform* oldRoot = _isBackGem ? gemFront.get() : gemBack.get();
  engine::Image* oldSlots = _isBackGem ? gemContent.get() : gemBackContent.get();
  engine::Mask* oldMask = _isBackGem ? gemFrontMask_Mask.get() : gemBackMask_Mask.get();
  engine::Image* newBg = _isBackGem ? gemBackBg.get() : gemBg.get();
  engine::Image* newSlots = CurrentSlotPicture();
  if (engine::RectMask2D* clip = rectMask_RectMask2D.get()) clip->set_enabled(true);
  // Old tweens on the leaving layer would pull against the ones started below.
  if (oldSlots) engine::Tweens::Kill(oldSlots->transform());
  if (oldRoot) engine::Tweens::Kill(oldRoot);
  if (oldMask) oldMask->set_enabled(true);
  // Background and slot picture share one material, so the single tween in PlayPassAnimation
  // clears both together.
  if (blurMaterial) {
    blurMaterial->SetFloat(kBlurRadius, kBlurStart);
    if (newBg) newBg->set_material(blurMaterial);
    if (newSlots) newSlots->set_material(blurMaterial);
  }
  SetAlpha(pillarMask.get(), 0.5f);
  if (engine::Image* centre = gemCenterMask_Image.get()) centre->transform()->SetSiblingIndex(1);
  Sound("box_drop");
  if (oldRoot) engine::TweenScale(oldRoot, 2, 1.2f);
  // Scale, shift and turn all last 1.2 s, so the end of the turn is the end of the whole exit.
  if (oldSlots) {
    engine::Transform* st = oldSlots->transform();
    engine::TweenScale(st, 2, 1.2f);
    engine::TweenLocalMoveX(st, st->localPosition().x + 800, 1.2f);
    engine::Tween turn = engine::TweenLocalRotateZ(st, -90, 1.2f);
    co_await turn;
  }
  // The guide's copy has left the view with its layer. Emptying the reference keeps a later pass
  // from destroying it twice.
  if (engine::Image* copy = _guideImg.get()) engine::Destroy(copy->gameObject());
  _guideImg = {};
  // The old layer goes behind the new one and gets its size back, because the next pass flips the
  // flag and shows it again.
  if (oldRoot) {
    oldRoot->SetAsFirstSibling();
    oldRoot->set_localScale({1, 1, 1});
  }
  if (oldMask) oldMask->set_enabled(false);
  if (oldSlots) {
    engine::Transform* st = oldSlots->transform();
    st->set_localEulerAngles({0, 0, 0});
    st->set_localPosition({1, 1, 1});
    st->set_localScale({1, 1, 1});
  }
}

// --- The first-visit guide -----------------------------------------------------------------------

engine::Routine HiddenTemplePanel::TryShowGuide() {
  HiddenTempleData* record = System().hiddenTempleData;
  // Without a record, or once the guide has been shown, nothing is given and the page opens
  // straight into play.
  if (!record || record->isShowGuide) co_return;
  PropMgr::S().AddProp(PropEnum::Pickaxes, kGuidePickaxes, false);
  EventReportMgr::S().ReportEvent("knockblock_collect_pickaxes");
  RefreshProp();
  // Set before the wait, so that isGuiding() already answers true during the half second.
  _isGuiding = true;
  co_await engine::WaitForSeconds(kGuideStartDelay);
  // From here on the guide counts as shown, even if the page closes before its end.
  record->SetGuide(true);
  _guideGemPos.clear();
  // The cells of the gem with index 0 are copied, since the guide removes them one by one and the
  // record must keep its own.
  if (const HiddenTempleData::LevelInfo* info = System().levelInfo())
    for (const auto& gem : info->gemPos)
      if (gem.gemIndex == 0) _guideGemPos = gem.answerPos;
  GuideFindGem();
}

// Sets up one guided tap on the front cell of _guideGemPos. TryShowGuide calls it for the first
// cell and GemMaskBtnAsync for each one after it.
void HiddenTemplePanel::GuideFindGem() {
  if (_guideGemPos.empty()) return;
  RefreshProp();
  Shown(gemMask, true);
  Shown(gemContentMask, true);
  const HiddenTempleData::Cell c = _guideGemPos.front();
  engine::RectTransform* grid = bricks.get();
  const engine::Vector2 local = _matrixPositionCalculator.GetCellPosition(c.x, c.y);
  // The cell position is local to the grid, while button, brick copy and hand sit elsewhere in the
  // tree, so they are placed by world position.
  const engine::Vector3 p = grid ? grid->TransformPoint({local.x, local.y, 0}) : engine::Vector3{};
  if (engine::Button* spot = gemMaskBtn.get()) {
    if (auto* rect = spot->gameObject()->rectTransform()) {
      rect->set_position(p);
      // The button covers just the one cell: with 8 cells a side that is 584 / 8 = 73 units.
      rect->set_sizeDelta({_cellSize, _cellSize});
    }
  }
  if (engine::Image* model = guideBrickItem.get(); model && guideBrick.get()) {
    // The model is sized before it is copied, so the copy comes out as large as a brick of this
    // level.
    model->rectTransform()->set_sizeDelta({_cellSize, _cellSize});
    if (engine::GameObject* copy = engine::Instantiate(model->gameObject(), guideBrick.get())) {
      // The reset has to come before the position is set, or it would undo it.
      TesselFramework::CustomExtensions::ResetTrs(copy);
      copy->SetActive(true);
      copy->transform()->set_position(p);
    }
  }
  if (engine::RectTransform* pointer = hand.get()) {
    pointer->gameObject()->SetActive(true);
    pointer->set_position(p);
  }
  _isGemMaskBtnCanClick = true;
  Shown(gemMaskBtn, true);
}

void HiddenTemplePanel::OnGemMaskBtnClick() {
  if (_isGemMaskBtnCanClick) StartCoroutine(GemMaskBtnAsync());
}

// Carries out one guided tap. The flag drops first, so a second tap cannot start another routine
// while this one waits. The cell goes through BrickBreaker like an ordinary tap, so it costs a
// pickaxe and is saved.
engine::Routine HiddenTemplePanel::GemMaskBtnAsync() {
  _isGemMaskBtnCanClick = false;
  Shown(hand, false);
  Shown(gemMaskBtn, false);
  if (!_guideGemPos.empty()) co_await BrickBreaker(_guideGemPos.front());
  // With two cells, the first tap finds size 2, drops the front cell and sets up the second; the
  // second tap finds size 1 and goes on to the pickaxe cover.
  if (_guideGemPos.size() > 1) {
    _guideGemPos.erase(_guideGemPos.begin());
    GuideFindGem();
  } else {
    GuidePickaxes();
  }
}

void HiddenTemplePanel::GuidePickaxes() {
  RefreshProp();
  Shown(gemContentMask, false);
  Shown(gemMask, false);
  Shown(allMask, true);
  // The delay and a tap on the cover both lead to GuideBox. The panel's object is passed along
  // because the callback uses this.
  GlideHelper::Delay(
      kPickaxeCoverTime, [this] { GuideBox(); }, gameObject());
}

void HiddenTemplePanel::OnAllMaskBtnClick() {
  GuideBox();
}

void HiddenTemplePanel::GuideBox() {
  Shown(guideContinue, false);
  Shown(gemContentMask, true);
  Shown(allMask, false);
  Shown(boxMask, true);
  // The guide counts as over as soon as the box cover appears, though the cover itself stays until
  // it is tapped.
  _isGuiding = false;
  GlideHelper::Delay(
      kContinueDelay,
      [this] {
        Shown(guideContinue, true);
        // The listener comes together with the continue text, so the text appears when a tap
        // begins to work.
        if (engine::Button* cover = boxMask.get())
          cover->onClick().AddListener([this] {
            Shown(gemContentMask, false);
            Shown(boxMask, false);
          });
      },
      gameObject());
}

}  // namespace MainGame
