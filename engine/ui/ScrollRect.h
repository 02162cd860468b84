#pragma once
// ScrollRect: moves a content rectangle inside a viewport by dragging, the wheel and code.
//
// The content's bounds are compared with the viewport's (its own rectangle without a
// viewport). Movement types: Unrestricted lets the content go anywhere; Elastic lets it be
// pulled past the edges and springs back (elasticity: seconds to return); Clamped keeps it
// inside. After a drag, with inertia, the content keeps moving at the release speed, slowed by
// decelerationRate per second (0.135: to 13.5 % in a second).
//
// normalizedPosition is (0, 0) with the content's bottom-left at the viewport's bottom-left and
// (1, 1) at the top-right; a content that does not overflow on an axis reports 0 there.
// onValueChanged runs with the normalized position whenever the content, its size or the
// viewport changed (checked every frame, so setting the content's position from code counts).
#include <string_view>

#include "base/EnumNames.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Cloneable<ScrollRect, UIBehaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  static constexpr std::string_view kComponentName = "ScrollRect";

  enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* value) { content_ = value; }
  RectTransform* viewport() const { return viewport_.get(); }
  void set_viewport(RectTransform* value) { viewport_ = value; }
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void set_movementType(MovementType value) { movementType_ = value; }
  float elasticity() const { return elasticity_; }
  void set_elasticity(float value) { elasticity_ = value; }
  bool inertia() const { return inertia_; }
  void set_inertia(bool value) { inertia_ = value; }
  float decelerationRate() const { return decelerationRate_; }
  void set_decelerationRate(float value) { decelerationRate_ = value; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void set_scrollSensitivity(float value) { scrollSensitivity_ = value; }
  // Units per second.
  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 value) { velocity_ = value; }
  UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  Vector2 normalizedPosition() const;
  void set_normalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const;
  void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const;
  void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void LateUpdate() override;
  // Moves the content (only along the enabled axes).
  virtual void SetContentAnchoredPosition(Vector2 position);
  virtual void SetNormalizedPosition(float value, int axis);

 private:
  void UpdateBounds() const;
  Bounds GetBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdatePrevData();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;
  UIEvent<Vector2> onValueChanged_;

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  mutable Bounds viewBounds_;
  mutable Bounds contentBounds_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(ScrollRect::MovementType) {
  using enum ScrollRect::MovementType;
  return base::EnumTable<ScrollRect::MovementType>(
      {{Unrestricted, "Unrestricted"}, {Elastic, "Elastic"}, {Clamped, "Clamped"}});
}

}  // namespace engine
