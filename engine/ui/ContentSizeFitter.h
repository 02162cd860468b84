#pragma once
// ContentSizeFitter: sizes its own rectangle to its layout size (minimum or preferred) along
// each axis, keeping its anchors: a text that grows with its string, a list that grows with
// its items.
#include <string_view>

#include "base/EnumNames.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public Cloneable<ContentSizeFitter, UIBehaviour>,
                          public ILayoutSelfController {
 public:
  static constexpr std::string_view kComponentName = "ContentSizeFitter";

  enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  ContentSizeFitter();
  ContentSizeFitter(const ContentSizeFitter& other);
  ~ContentSizeFitter() override;

  FitMode horizontalFit() const { return horizontalFit_; }
  void set_horizontalFit(FitMode value) { horizontalFit_ = value; }
  FitMode verticalFit() const { return verticalFit_; }
  void set_verticalFit(FitMode value) { verticalFit_ = value; }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 private:
  void Fit(int axis);
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(ContentSizeFitter::FitMode) {
  using enum ContentSizeFitter::FitMode;
  return base::EnumTable<ContentSizeFitter::FitMode>(
      {{Unconstrained, "Unconstrained"}, {MinSize, "MinSize"}, {PreferredSize, "PreferredSize"}});
}

}  // namespace engine
