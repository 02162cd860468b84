#pragma once
// LayoutElement: sizes for the layout that override what the object's graphics report (its
// priority is 1, above texts and images). A value below 0 leaves that size to the others;
// ignoreLayout takes the object out of its parent's layout group altogether.
#include <string_view>

#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement, UIBehaviour>,
                      public ILayoutElement,
                      public ILayoutIgnorer {
 public:
  static constexpr std::string_view kComponentName = "LayoutElement";

  bool ignoreLayout() const override { return ignoreLayout_; }
  void set_ignoreLayout(bool value) { ignoreLayout_ = value; }
  float minWidth() const override { return minWidth_; }
  void set_minWidth(float value) { minWidth_ = value; }
  float minHeight() const override { return minHeight_; }
  void set_minHeight(float value) { minHeight_ = value; }
  float preferredWidth() const override { return preferredWidth_; }
  void set_preferredWidth(float value) { preferredWidth_ = value; }
  float preferredHeight() const override { return preferredHeight_; }
  void set_preferredHeight(float value) { preferredHeight_ = value; }
  float flexibleWidth() const override { return flexibleWidth_; }
  void set_flexibleWidth(float value) { flexibleWidth_ = value; }
  float flexibleHeight() const override { return flexibleHeight_; }
  void set_flexibleHeight(float value) { flexibleHeight_ = value; }
  int layoutPriority() const override { return layoutPriority_; }
  void set_layoutPriority(int value) { layoutPriority_ = value; }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace engine
