// Sections: bounds, normalised positions, dragging and scrolling, the per-frame movement.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float Axis(Vector3 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Axis(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

// Softens a pull past the edge: the result grows ever more slowly and stays below viewSize. With
// overStretching 100 and viewSize 100 it is (1 - 1 / 1.55) * 100, about 35.5; the sign follows the
// pull.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target (the classic game-programming smooth step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when smoothTime is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True when the step went past the target, whichever side it came from; the value then lands on
  // the target and velocity becomes 0, so the spring does not swing over.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

}  // namespace

void ScrollRect::OnCloned(const CloneMap& map) {
  content_ = map.Remap(content_);
  viewport_ = map.Remap(viewport_);
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject() ? gameObject()->rectTransform() : nullptr;
}

// --- bounds ----------------------------------------------------------------------------------

Bounds ScrollRect::GetBounds() const {
  RectTransform* c = content_.get();
  RectTransform* view = viewRect();
  if (!c || !view) return Bounds();
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Matrix4x4 toView = view->worldToLocalMatrix();
  Bounds b(toView.MultiplyPoint(corners[0]), {});
  for (int i = 1; i < 4; ++i)
    b.Encapsulate(toView.MultiplyPoint(corners[i]));
  return b;
}

// Refreshes both cached bounds, which are mutable so that the const position getters can call
// this. CalculateOffset reads the cache as it stands, so callers run this first.
void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width, vr.height, 0));
  contentBounds_ = GetBounds();
  RectTransform* c = content_.get();
  if (!c) return;
  // A content smaller than the view counts as the view's size, placed by its pivot.
  Vector3 size = contentBounds_.size(), center = contentBounds_.center;
  Vector2 pivot = c->pivot();
  // With a view 100 wide, content 60 wide and pivot.x 0, excess is 40 and the centre moves right
  // by 20: the left edge stays put and the width becomes 100. Pivot 1 keeps the right edge
  // instead.
  Vector3 excess = viewBounds_.size() - size;
  if (excess.x > 0) {
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = Bounds(center, size);
}

// Gives the correction that closes a gap at the view's edge after the content moves by delta.
// UpdateBounds makes the content at least as large as the view, so an axis has a gap on one side
// at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector3 lo = contentBounds_.min(), hi = contentBounds_.max();
  if (horizontal_) {
    lo.x += delta.x;
    hi.x += delta.x;
    float maxOffset = viewBounds_.max().x - hi.x, minOffset = viewBounds_.min().x - lo.x;
    // With the view from 0 to 100 and content from 0 to 300 moved by 20, lo.x is 20 and minOffset
    // is -20, which takes the content back. The 0.001 margin ignores rounding noise.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical_) {
    lo.y += delta.y;
    hi.y += delta.y;
    float maxOffset = viewBounds_.max().y - hi.y, minOffset = viewBounds_.min().y - lo.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// --- normalised positions --------------------------------------------------------------------

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
  // With nothing hidden the division below would be by zero or near it, so the answer is only 0 or
  // 1.
  if (cs <= vs || Approximately(cs, vs))
    return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
  // Hidden length left of the view over total hidden length: view 0 to 100 and content -50 to 250
  // give 50 / 200 = 0.25.
  return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
  if (cs <= vs || Approximately(cs, vs))
    return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
  return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() const {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::set_normalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  // Pending layout changes may still alter the content's size, on which the hidden length below
  // depends.
  LayoutRebuilder::ForceRebuildLayoutImmediate(c);
  UpdateBounds();
  float hidden = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
  // The getters' formula solved for the content's lower edge: view 0 to 100, content 300 long and
  // value 0.25 give 0 - 0.25 * 200 = -50.
  float contentMin = Axis(viewBounds_.min(), axis) - value * hidden;
  Vector3 local = c->localPosition();
  float newPosition = Axis(local, axis) + contentMin - Axis(contentBounds_.min(), axis);
  if (std::fabs(Axis(local, axis) - newPosition) > 0.01f) {
    (axis == 0 ? local.x : local.y) = newPosition;
    c->set_localPosition(local);
    // Leftover speed would carry the content away from the position just set.
    SetAxis(velocity_, axis, 0);
    UpdateBounds();
  }
}

// --- dragging and scrolling ------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Halts content still gliding from an earlier release, whether or not OnBeginDrag follows.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  UpdateBounds();
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(
      viewRect(), eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // No activity check, so a drag also ends if the component went inactive during it.
  dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive() ||
      !content_) {
    return;
  }
  Vector2 cursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          viewRect(), eventData.position, eventData.pressEventCamera(), cursor)) {
    return;
  }
  UpdateBounds();
  // Measured from the start of the drag rather than step by step, so edge corrections made on
  // earlier moves do not add up.
  Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  // offset has put the content back on the edge; subtracting the softened part lets it hang over.
  // A pull 100 past the edge of a 100-unit view shows about 35.5.
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive() || !content_) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // The wheel's up moves the content down to show what is above.
  delta.y *= -1;
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Elastic content may overshoot here; LateUpdate springs it back.
  if (movementType_ == MovementType::Clamped) {
    position += CalculateOffset(position - content_->anchoredPosition());
  }
  SetContentAnchoredPosition(position);
  UpdateBounds();
  // Triples the spring's smoothing time in the next LateUpdate.
  scrolling_ = true;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) {
    c->set_anchoredPosition(position);
    UpdateBounds();
  }
}

// --- per frame -------------------------------------------------------------------------------

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (dt > 0 && !dragging_ && (offset != Vector2() || velocity_ != Vector2())) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float v = Axis(velocity_, axis);
      if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0) {
        float smoothTime = elasticity_ * (scrolling_ ? 3 : 1);
        float p = Axis(c->anchoredPosition(), axis);
        // SmoothDamp updates v in place, and v is stored in velocity_ below, so the spring
        // continues smoothly next frame.
        SetAxis(position, axis, SmoothDamp(p, p + Axis(offset, axis), v, smoothTime, dt));
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia_) {
        // The power makes the slowdown independent of frame rate: at 0.135, half a second leaves a
        // factor of about 0.367, and two of those give 0.135 again.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < 1) v = 0;
        SetAxis(position, axis, Axis(position, axis) + v * dt);
      } else {
        v = 0;
      }
      SetAxis(velocity_, axis, v);
    }
    if (movementType_ == MovementType::Clamped) {
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the drag speed, fully at a dt of 0.1 or more and by a fifth at 0.02. Holding
    // still before release therefore fades the glide.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
  }
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      c->anchoredPosition() != prevPosition_) {
    bool first = !hasPrev_;
    // Stored before the event runs, so content moved by a listener counts as a change next frame.
    // The first pass only records.
    UpdatePrevData();
    if (!first) onValueChanged_.Invoke(normalizedPosition());
  }
  scrolling_ = false;
}

}  // namespace engine
