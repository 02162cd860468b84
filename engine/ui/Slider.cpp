/*
 * Maps a value in a range to anchor positions of the fill and handle, and maps pointer positions
 * back to a value. Presses and drags go through UpdateDrag to set_normalizedValue and then Set,
 * which clamps, stores, redraws and notifies in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  fillRect_ = map.Remap(fillRect_);
  handleRect_ = map.Remap(handleRect_);
}

void Slider::set_fillRect(RectTransform* value) {
  fillRect_ = value;
  UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* value) {
  handleRect_ = value;
  UpdateVisuals();
}

void Slider::set_direction(Direction value) {
  direction_ = value;
  UpdateVisuals();
}

void Slider::set_minValue(float value) {
  minValue_ = value;
  Set(value_, true);
  // Needed even when Set returns early: with value 0 in 0..1, a minimum of -1 leaves the value
  // alone but moves its position from 0 to 0.5.
  UpdateVisuals();
}

void Slider::set_maxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
  // The limits may be given in either order; std::clamp requires the lower one first.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

float Slider::value() const {
  return wholeNumbers_ ? std::round(value_) : value_;
}

// A descending range works too: value 7 with minimum 10 and maximum 0 gives (7 - 10) / (0 - 10) =
// 0.3. A range of almost no width answers 0 instead of dividing by it.
float Slider::normalizedValue() const {
  if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
  return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float v) {
  set_value(minValue_ + (maxValue_ - minValue_) * v);
}

void Slider::Set(float v, bool sendCallback) {
  float clamped = ClampValue(v);
  // Stops repeat notifications: with wholeNumbers, moving from 3.2 to 3.4 rounds to 3 both times.
  // It also ends the recursion when a listener sets the same value again.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(clamped);
}

// Moves anchors along the slider's axis only and keeps the other axis as it was. At t = 0.3 the
// fill spans 0 to 0.3, or 0.7 to 1 when reversed, with the handle at 0.3 or 0.7.
void Slider::UpdateVisuals() {
  float t = normalizedValue();
  int a = axis();
  auto setAxis = [a](Vector2 v, float x) {
    if (a == 0) {
      v.x = x;
    } else {
      v.y = x;
    }
    return v;
  };
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    if (reversed()) {
      lo = setAxis(lo, 1 - t);
      hi = setAxis(hi, 1);
    } else {
      lo = setAxis(lo, 0);
      hi = setAxis(hi, t);
    }
    if (lo != fill->anchorMin()) fill->set_anchorMin(lo);
    if (hi != fill->anchorMax()) fill->set_anchorMax(hi);
  }
  if (RectTransform* handle = handleRect_.get()) {
    float p = reversed() ? 1 - t : t;
    Vector2 lo = setAxis(handle->anchorMin(), p), hi = setAxis(handle->anchorMax(), p);
    if (lo != handle->anchorMin()) handle->set_anchorMin(lo);
    if (hi != handle->anchorMax()) handle->set_anchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = nullptr;
  // A handle takes precedence even if its parent gives no rectangle; the fill is not tried then.
  if (RectTransform* h = handleRect_.get()) {
    area = h->parent() ? h->parent()->AsRect() : nullptr;
  } else if (RectTransform* f = fillRect_.get()) {
    area = f->parent() ? f->parent()->AsRect() : nullptr;
  }
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          area, eventData.position, eventData.pressEventCamera(), local)) {
    return;
  }
  Rect r = area->rect();
  float size = axis() == 0 ? r.width : r.height;
  if (size <= 0) return;
  // Measured from the rectangle's own edge, since its origin need not be there: xMin -100, width
  // 200 and local x -40 give 0.3.
  float t = axis() == 0 ? (local.x - r.xMin()) / size : (local.y - r.yMin()) / size;
  t = std::clamp(t, 0.0f, 1.0f);
  set_normalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsActive() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!IsActive() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

}  // namespace engine
