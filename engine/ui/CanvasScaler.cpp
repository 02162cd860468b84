/*
 * Turns the screen's size or dpi into a scale factor and hands it to a canvas. The calculation
 * takes its inputs as arguments, and only Apply reads Screen.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::set_matchWidthOrHeight(float value) {
  matchWidthOrHeight_ = std::clamp(value, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
  switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize:
      return dpi > 0 && defaultSpriteDPI_ > 0 ? dpi / defaultSpriteDPI_ : 1.0f;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  Vector2 ref = referenceResolution_;
  // Guards the divisions and logarithms below; an empty screen or reference gives a neutral scale.
  if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
      return std::min(screen.x / ref.x, screen.y / ref.y);
    case ScreenMatchMode::Shrink:
      return std::max(screen.x / ref.x, screen.y / ref.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float logWidth = std::log2(screen.x / ref.x);
  float logHeight = std::log2(screen.y / ref.y);
  // Blending logarithms makes doubling and halving cancel out at match 0.5. For a 2160 x 1920
  // screen against 1080 x 1920 the logs are 1 and 0, giving 2^0.5, about 1.41.
  return std::pow(2.0f, logWidth + (logHeight - logWidth) * matchWidthOrHeight_);
}

void CanvasScaler::Apply(Canvas& canvas) const {
  canvas.set_scaleFactor(ComputeScaleFactor(
      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, Screen::dpi()));
  canvas.set_referencePixelsPerUnit(referencePixelsPerUnit_);
}

}  // namespace engine
