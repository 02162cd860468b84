#pragma once
// The small tweens the reward flights share: a rectangle's size and a graphic's alpha. Each holds
// its target by handle, so a target destroyed mid-way is left alone; link them to the flight's
// object so that they die with it.
#include "engine/MathTypes.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

// The rectangle's size from what it is now to (side, side) over `time` seconds.
inline engine::Tween DoSquareSize(engine::RectTransform* rect, float side, float time) {
  const engine::Vector2 from = rect->sizeDelta();
  return TesselFramework::GlideHelper::DoFloat(
      0, 1, time, [r = engine::Ref<engine::RectTransform>(rect), from, side](float k) {
        if (engine::RectTransform* rt = r.get())
          rt->set_sizeDelta({from.x + (side - from.x) * k, from.y + (side - from.y) * k});
      });
}

// The graphic's alpha from `from` to `to` over `time` seconds; its colour stays.
inline void SetAlpha(engine::Graphic* graphic, float alpha) {
  const engine::Color c = graphic->color();
  graphic->set_color(engine::Color(c.r, c.g, c.b, alpha));
}
inline engine::Tween DoAlpha(engine::Graphic* graphic, float from, float to, float time) {
  return TesselFramework::GlideHelper::DoFloat(
      from, to, time, [g = engine::Ref<engine::Graphic>(graphic)](float a) {
        if (engine::Graphic* gr = g.get()) SetAlpha(gr, a);
      });
}

}  // namespace MainGame
