#pragma once
// AspectRatioFitter: keeps its rectangle at aspectRatio (width / height): the width sets the
// height, the height sets the width, or it fits inside (FitInParent) or covers (EnvelopeParent)
// its parent's rectangle, centred.
#include <string_view>

#include "base/EnumNames.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class AspectRatioFitter : public Cloneable<AspectRatioFitter, UIBehaviour>,
                          public ILayoutSelfController {
 public:
  static constexpr std::string_view kComponentName = "AspectRatioFitter";

  enum class AspectMode : int {
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
    FitInParent = 3,
    EnvelopeParent = 4,
  };

  AspectRatioFitter();
  AspectRatioFitter(const AspectRatioFitter& other);
  ~AspectRatioFitter() override;

  AspectMode aspectMode() const { return aspectMode_; }
  void set_aspectMode(AspectMode value) { aspectMode_ = value; }
  float aspectRatio() const { return aspectRatio_; }
  void set_aspectRatio(float value) {
    aspectRatio_ = value < 0.001f ? 0.001f : (value > 1000 ? 1000 : value);
  }

  void SetLayoutHorizontal() override { UpdateRect(); }
  void SetLayoutVertical() override { UpdateRect(); }

 private:
  void UpdateRect();
  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(AspectRatioFitter::AspectMode) {
  using enum AspectRatioFitter::AspectMode;
  return base::EnumTable<AspectRatioFitter::AspectMode>(
      {{None, "None"},
       {WidthControlsHeight, "WidthControlsHeight"},
       {HeightControlsWidth, "HeightControlsWidth"},
       {FitInParent, "FitInParent"},
       {EnvelopeParent, "EnvelopeParent"}});
}

}  // namespace engine
