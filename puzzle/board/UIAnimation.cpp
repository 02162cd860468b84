/*
 * Animates one property of one object: a factory finds or adds the component and sets its ends,
 * Play binds the target part and starts the clock, and Update writes the value for the elapsed
 * time until the pass ends and EndPass finishes or loops it. Values are recomputed from
 * elapsedTime rather than accumulated, so frame length does not affect where a pass lands. Removal
 * is flagged through isDestroyed before the component is gone, which keeps the factories from
 * reusing it in the meantime.
 */
#include "puzzle/board/UIAnimation.h"

#include <algorithm>

#include "base/DebugLog.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "puzzle/model/GameBoardUtility.h"

namespace UI::Board {

using engine::GameObject;

// --- the value of a time ----------------------------------------------------------------------

float UIAnimation::Progress(float t, float d) {
  // A zero duration would divide by zero, so it counts as finished. Otherwise time past the end is
  // cut off: t 0.31 with d 0.3 gives 0.3 / 0.3 = 1, not a little more.
  if (d == 0) return 1;
  return std::min(t, d) / d;
}

float UIAnimation::Ease(float x) const {
  switch (style) {
    case Style::EaseIn:
      return Utility::GameBoardUtility::EaseIn(x);
    case Style::EaseOut:
      return Utility::GameBoardUtility::EaseOut(x);
    case Style::Custom:
      return animationCurve.Evaluate(x);
    case Style::Linear:
      break;
  }
  return x;
}

// Linear from 0 to 240 over 0.3 s, at t 0.15: progress 0.5, value 120.
float UIAnimation::ValueAt(float t) const {
  return fromValue + (toValue - fromValue) * Ease(Progress(t, duration));
}

engine::Color UIAnimation::ColorAt(float t) const {
  // With e held in [0, 1], each channel stays between its two ends even when a custom curve
  // overshoots.
  float e = std::clamp(Ease(Progress(t, duration)), 0.0f, 1.0f);
  auto mix = [e](float a, float b) { return a + (b - a) * e; };
  return {mix(fromColor.r, toColor.r), mix(fromColor.g, toColor.g), mix(fromColor.b, toColor.b),
          mix(fromColor.a, toColor.a)};
}

// --- playing ----------------------------------------------------------------------------------

void UIAnimation::AddFinished(FinishCallback callback) {
  // Calling an empty std::function throws, so empty ones are dropped here and EndPass can call the
  // list without testing.
  if (callback) m_OnAnimationFinished.push_back(std::move(callback));
}

// Runs on each Play, so the part is looked up afresh for the current type.
void UIAnimation::Init() {
  switch (type) {
    case Type::PositionX:
    case Type::PositionY:
    case Type::Width:
    case Type::Height:
      rectT = gameObject()->rectTransform();
      break;
    case Type::Color:
      graphic = GetComponent<engine::Graphic>();
      break;
    case Type::Alpha:
      canvasGroup = GetComponent<engine::CanvasGroup>();
      if (!canvasGroup) {
        auto* added = gameObject()->AddComponent<engine::CanvasGroup>();
        // The group is added only to fade the object, so it must not start catching pointers. The
        // flag records that this component owns it: DestroyAnimation removes the group only then,
        // and a replay finds the same group and leaves the flag set.
        added->set_blocksRaycasts(false);
        canvasGroup = added;
        canvasGroupAdded = true;
      }
      break;
    default:
      break;  // scale and rotation use the transform itself
  }
}

// Relies on Init having run just before. Scale and rotation need only the transform, so they have
// nothing to miss.
bool UIAnimation::Check() const {
  const char* missing = nullptr;
  switch (type) {
    case Type::PositionX:
    case Type::PositionY:
    case Type::Width:
    case Type::Height:
      if (!rectT) missing = "RectTransform";
      break;
    case Type::Color:
      if (!graphic) missing = "Graphic";
      break;
    case Type::Alpha:
      if (!canvasGroup) missing = "CanvasGroup";
      break;
    default:
      break;
  }
  if (!missing) return true;
  base::DebugLogError("UIAnimation " + std::string(base::EnumName(type)) + " on " +
                      gameObject()->name() + ": no " + missing);
  return false;
}

// Uses the bound part without a null test, so it may run only after Check has passed.
void UIAnimation::SetFromValue() {
  engine::Transform* t = transform();
  switch (type) {
    case Type::PositionX:
      fromValue = rectT->anchoredPosition().x;
      break;
    case Type::PositionY:
      fromValue = rectT->anchoredPosition().y;
      break;
    case Type::ScaleX:
      fromValue = t->localScale().x;
      break;
    case Type::ScaleY:
      fromValue = t->localScale().y;
      break;
    case Type::RotationZ:
      fromValue = t->localEulerAngles().z;
      break;
    case Type::Width:
      fromValue = rectT->sizeDelta().x;
      break;
    case Type::Height:
      fromValue = rectT->sizeDelta().y;
      break;
    case Type::Color:
      fromColor = graphic->color();
      break;
    case Type::Alpha:
      fromValue = canvasGroup->alpha();
      break;
  }
}

// Unlike SetFromValue this runs every frame, when the part may have gone since Play, so each
// reference is tested again. Vector properties are read whole and written back with one component
// changed; that lets PositionX and PositionY, or ScaleX and ScaleY, run on one object together.
void UIAnimation::Apply(float time) {
  engine::Transform* t = transform();
  if (type == Type::Color) {
    if (graphic) graphic->set_color(ColorAt(time));
    return;
  }
  float v = ValueAt(time);
  switch (type) {
    case Type::PositionX:
    case Type::PositionY: {
      if (!rectT) return;
      engine::Vector2 p = rectT->anchoredPosition();
      (type == Type::PositionX ? p.x : p.y) = v;
      rectT->set_anchoredPosition(p);
      break;
    }
    case Type::ScaleX:
    case Type::ScaleY: {
      engine::Vector3 s = t->localScale();
      (type == Type::ScaleX ? s.x : s.y) = v;
      t->set_localScale(s);
      break;
    }
    case Type::RotationZ: {
      engine::Vector3 e = t->localEulerAngles();
      e.z = v;
      t->set_localEulerAngles(e);
      break;
    }
    case Type::Width:
    case Type::Height: {
      if (!rectT) return;
      engine::Vector2 s = rectT->sizeDelta();
      (type == Type::Width ? s.x : s.y) = v;
      rectT->set_sizeDelta(s);
      break;
    }
    case Type::Alpha:
      if (canvasGroup) canvasGroup->set_alpha(v);
      break;
    case Type::Color:
      break;
  }
}

void UIAnimation::Play() {
  Init();
  if (!Check()) return;
  // The current value is taken here, before any delay, so a change made to the property during the
  // wait does not move the start. It must also precede Apply(0), which writes that start value.
  if (useCurrentFrom) SetFromValue();
  if (startOnFirstFrame) Apply(0);
  // A delayed start left from an earlier Play would otherwise fire later and set elapsedTime back
  // to 0 in the middle of this pass.
  m_DelayRoutine.Stop();
  if (startDelay > 0) {
    // Keeps Update idle during the wait, also when the component was already playing.
    isPlaying = false;
    m_DelayRoutine = StartCoroutine(DelayedStart(startDelay));
  } else {
    isPlaying = true;
    elapsedTime = 0;
  }
}

engine::Routine UIAnimation::DelayedStart(float delay) {
  co_await engine::WaitForSeconds(delay);
  isPlaying = true;
  elapsedTime = 0;
}

void UIAnimation::Start() {
  if (playOnStart) Play();
}

void UIAnimation::Update() {
  if (!isPlaying) return;
  elapsedTime += engine::Time::deltaTime();
  // Applied before the end test, so the last frame still writes the value at progress 1.
  Apply(elapsedTime);
  if (elapsedTime >= duration) EndPass();
}

void UIAnimation::EndPass() {
  isPlaying = false;
  switch (loopType) {
    case LoopType::None: {
      if (destroyOnFinish) DestroyAnimation();
      // A callback may start a new animation of this property on this object: it gets a new
      // component (this one is being removed), so the list is moved out before the calls.
      std::vector<FinishCallback> callbacks = m_OnAnimationFinished;
      // A component that stays keeps its callbacks, and they run again after its next Play.
      if (destroyOnFinish) m_OnAnimationFinished.clear();
      GameObject* go = gameObject();
      for (auto& cb : callbacks)
        cb(go);
      break;
    }
    case LoopType::Reverse:
      // The ends are fixed from now on: a pass from 0 to 240 is followed by 240 to 0, then 0 to
      // 240, without reading the property again. Going through Play also means startDelay is
      // waited before each pass.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      break;
    case LoopType::Repeat:
      Play();
      break;
  }
}

// Leaves the property at its present value and calls no finish callback. The flag makes a second
// call harmless, and stopping the delay routine keeps a waiting start from setting isPlaying
// again.
void UIAnimation::DestroyAnimation() {
  if (isDestroyed) return;
  isDestroyed = true;
  isPlaying = false;
  m_DelayRoutine.Stop();
  if (canvasGroupAdded && canvasGroup) engine::Destroy(canvasGroup.get());
  canvasGroupAdded = false;
  engine::Destroy(this);
}

// --- factories --------------------------------------------------------------------------------

UIAnimation* UIAnimation::GetUIAnimation(GameObject* target, Type t) {
  if (!target) return nullptr;
  for (UIAnimation* a : target->GetComponents<UIAnimation>()) {
    if (!a->isDestroyed && a->type == t) return a;
  }
  auto* added = target->AddComponent<UIAnimation>();
  added->type = t;
  return added;
}

UIAnimation* UIAnimation::GetAnimation(GameObject* target, Type t) {
  if (!target) return nullptr;
  for (UIAnimation* a : target->GetComponents<UIAnimation>()) {
    if (a->type == t) return a;
  }
  return nullptr;
}

// Sets only these three fields. On a reused component the style, loop type and start delay of the
// earlier animation remain, so a caller that needs particular ones must set them before Play.
UIAnimation* UIAnimation::CreateUIAnimation(GameObject* target, Type t, bool useCurrent,
                                            float seconds) {
  UIAnimation* a = GetUIAnimation(target, t);
  if (!a) return nullptr;
  a->duration = seconds;
  a->useCurrentFrom = useCurrent;
  a->destroyOnFinish = true;
  return a;
}

UIAnimation* UIAnimation::CreateAnimation(Type t, GameObject* target, bool useCurrent, float from,
                                          float to, float seconds) {
  UIAnimation* a = CreateUIAnimation(target, t, useCurrent, seconds);
  if (!a) return nullptr;
  // With useCurrent the from argument is ignored; SetFromValue fills it in when Play runs, not
  // when the animation is created.
  if (!useCurrent) a->fromValue = from;
  a->toValue = to;
  return a;
}

UIAnimation* UIAnimation::CreateColorAnimation(GameObject* target, bool useCurrent,
                                               engine::Color from, engine::Color to,
                                               float seconds) {
  UIAnimation* a = CreateUIAnimation(target, Type::Color, useCurrent, seconds);
  if (!a) return nullptr;
  if (!useCurrent) a->fromColor = from;
  a->toColor = to;
  return a;
}

UIAnimation* UIAnimation::Color(engine::Graphic* target, engine::Color to, float seconds) {
  if (!target) return nullptr;
  // The white is never used, since the start colour is read from the graphic at Play.
  return CreateColorAnimation(target->gameObject(), true, engine::Color::white(), to, seconds);
}

UIAnimation* UIAnimation::Color(engine::Graphic* target, engine::Color from, engine::Color to,
                                float seconds) {
  if (!target) return nullptr;
  return CreateColorAnimation(target->gameObject(), false, from, to, seconds);
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(GameObject* target,
                                                         const std::string& groupId) {
  std::vector<UIAnimation*> out;
  if (!target) return out;
  for (UIAnimation* a : target->GetComponents<UIAnimation>()) {
    if (a->id == groupId) out.push_back(a);
  }
  return out;
}

void UIAnimation::PlayAllById(GameObject* target, const std::string& groupId) {
  for (UIAnimation* a : GetAnimationsById(target, groupId))
    a->Play();
}

void UIAnimation::StopAllById(GameObject* target, const std::string& groupId) {
  for (UIAnimation* a : GetAnimationsById(target, groupId))
    a->isPlaying = false;
}

void UIAnimation::DestroyAllAnimations(GameObject* target) {
  if (!target) return;
  for (UIAnimation* a : target->GetComponents<UIAnimation>())
    a->DestroyAnimation();
}

// A copy holds these parts until its own Play looks them up again in Init.
void UIAnimation::OnCloned(const engine::CloneMap& map) {
  rectT = map.Remap(rectT);
  graphic = map.Remap(graphic);
  canvasGroup = map.Remap(canvasGroup);
}

}  // namespace UI::Board
