#pragma once
// CanvasGroup: fades a subtree and switches its interaction and hit testing off together.
//
// alpha multiplies the colour of every graphic below; nested groups multiply unless a group has
// ignoreParentGroups. interactable false makes the selectables below non-interactable;
// blocksRaycasts false lets pointer hits pass through the graphics below.
#include <string_view>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "CanvasGroup";

  float alpha() const { return alpha_; }
  void set_alpha(float value) { alpha_ = value < 0 ? 0 : (value > 1 ? 1 : value); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void set_ignoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  UIKind uiKind() const override { return UIKind::CanvasGroup; }

  // The alpha that reaches an object: the product of the active groups from it up to the first
  // that ignores its parents.
  static float AlphaAt(const GameObject* object);
  // False when an active group on or above the object is not interactable (up to the first that
  // ignores its parents).
  static bool AllowsInteraction(const GameObject* object);
  static bool AllowsRaycasts(const GameObject* object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
