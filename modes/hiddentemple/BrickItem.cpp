/*
 * Runs one brick's look from whole to broken and back. Init places it in the grid's terms,
 * BreakAnim starts the breaker and a delayed hide, and Reset shows the picture again and lets the
 * brick break once more.
 */
#include "modes/hiddentemple/BrickItem.h"

#include "engine/RectTransform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

void BrickItem::DescribeView(engine::ViewFields<BrickItem>& v) {
  v.Bind<&BrickItem::bg>("+bg");
  // Two fields share this path: they take different components of the same object.
  v.Bind<&BrickItem::breaker_SkeletonGraphic>("+breaker");
  v.Bind<&BrickItem::breaker_Canvas>("+breaker");
}

void BrickItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void BrickItem::Init(HiddenTempleData::Cell cell, float size) {
  pos = cell;
  cellSize = size;
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
    rect->set_sizeDelta({size, size});
}

void BrickItem::BreakAnim() {
  if (_isBreak) return;
  // Set before the delay ends, so a second call within those 0.2 s neither restarts the animation
  // nor adds a timer.
  _isBreak = true;
  if (engine::SkeletonGraphic* breaker = breaker_SkeletonGraphic.get()) {
    if (engine::AnimationState* state = breaker->animationState())
      state->SetAnimation(0, "animation", false);
  }
  // The timer holds its own reference to the picture and checks it when it fires.
  engine::Ref<engine::Image> picture = bg;
  TesselFramework::GlideHelper::Delay(
      kHideDelay,
      [picture] {
        if (engine::Image* image = picture.get()) image->gameObject()->SetActive(false);
      },
      gameObject());
}

void BrickItem::Reset() {
  if (engine::Image* image = bg.get()) image->gameObject()->SetActive(true);
  _isBreak = false;
}

}  // namespace MainGame
