#pragma once
// CanvasScaler: sets the scale factor of the root canvas on its object from the screen size.
//
// ScaleWithScreenSize (the default) compares the screen with referenceResolution (1080 x 1920):
// MatchWidthOrHeight blends, on a log scale, between fitting the width (match 0) and the height
// (match 1); Expand takes the smaller ratio, Shrink the larger. ConstantPixelSize uses
// scaleFactor as it is; ConstantPhysicalSize scales by the screen's dpi over defaultSpriteDPI.
#include <string_view>

#include "base/EnumNames.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

class CanvasScaler : public Cloneable<CanvasScaler, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "CanvasScaler";

  enum class ScaleMode : int {
    ConstantPixelSize = 0,
    ScaleWithScreenSize = 1,
    ConstantPhysicalSize = 2,
  };
  enum class ScreenMatchMode : int {
    MatchWidthOrHeight = 0,
    Expand = 1,
    Shrink = 2,
  };

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void set_uiScaleMode(ScaleMode value) { uiScaleMode_ = value; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void set_referenceResolution(Vector2 value) { referenceResolution_ = value; }
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void set_screenMatchMode(ScreenMatchMode value) { screenMatchMode_ = value; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void set_matchWidthOrHeight(float value);
  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float value) { scaleFactor_ = value > 0.01f ? value : 0.01f; }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void set_referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  float defaultSpriteDPI() const { return defaultSpriteDPI_; }
  void set_defaultSpriteDPI(float value) { defaultSpriteDPI_ = value; }

  // The scale factor for a screen of that size.
  float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
  // Sets the canvas's scale factor and reference pixels per unit (root canvases only).
  void Apply(Canvas& canvas) const;

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1080, 1920};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  float defaultSpriteDPI_ = 96;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(CanvasScaler::ScaleMode) {
  using enum CanvasScaler::ScaleMode;
  return base::EnumTable<CanvasScaler::ScaleMode>({{ConstantPixelSize, "ConstantPixelSize"},
                                                   {ScaleWithScreenSize, "ScaleWithScreenSize"},
                                                   {ConstantPhysicalSize, "ConstantPhysicalSize"}});
}

constexpr auto EnumNames(CanvasScaler::ScreenMatchMode) {
  using enum CanvasScaler::ScreenMatchMode;
  return base::EnumTable<CanvasScaler::ScreenMatchMode>(
      {{MatchWidthOrHeight, "MatchWidthOrHeight"}, {Expand, "Expand"}, {Shrink, "Shrink"}});
}

}  // namespace engine
