/*
 * Turns a call on a scene object or material into a running tween by handing the runner a core
 * filled with a getter, a setter, an end value and a duration. Most shortcuts go through the local
 * Make, which rejects a null object, takes a core from the current engine's runner and ties it to
 * its target. Two build their core themselves: TweenRotateBy, which applies increments instead of
 * values, and TweenMaterialFloat, which watches a weak pointer instead of a target. Single-axis
 * setters read the whole value again at each step and replace one component, so tweens on
 * different axes of one object can run together.
 */
#include "engine/tween/TweenShortcuts.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Material.h"

namespace engine {
namespace {

using detail::TweenRunner;
using detail::ValueTweenCore;

// The common path for tweens of an Object. The callbacks are stored, not run, here, so the start
// value is not fixed by this call. The text in what only goes into the warning.
template <class T>
Tween Make(Object* target, std::function<T()> get, std::function<void(const T&)> set, T end,
           float duration, const char* what) {
  // Tested before the runner is asked for, so a null object gives an empty handle and takes no
  // core from the pool.
  if (!target) {
    detail::TweenLog(TweenLogLevel::Warnings,
                     std::string("a ") + what + " tween of a missing object does nothing");
    return Tween();
  }
  // The runner registers the core before handing it over, so the fields below must be filled
  // before the next update reaches it.
  auto core = TweenRunner::Get().Make<ValueTweenCore<T>>();
  core->getter = std::move(get);
  core->setter = std::move(set);
  core->endValue = end;
  // A negative duration becomes 0. With 0 as the first argument, std::max also turns a NaN into 0.
  core->duration = std::max(0.0f, duration);
  // The shortcuts' callbacks capture a bare pointer, so this reference, checked before every step,
  // is what keeps them from running on a destroyed object.
  core->target = Ref<Object>(target);
  core->hasTarget = true;
  return Tween(core);
}

// The signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b) {
  // fmod keeps the sign of its first argument and stays inside (-360, 360), so a single correction
  // is enough. From 350 to 10 it gives -340, which becomes 20; from 10 to 350 it gives 340, which
  // becomes -20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A z rotation tween; world picks the world rotation.
Tween RotateZ(Transform* t, float end, float duration, bool world) {
  Tween tween = Make<float>(
      t, [t, world] { return (world ? t->eulerAngles() : t->localEulerAngles()).z; },
      [t, world](const float& z) {
        // The x and y angles are read again at each step, so only z is replaced.
        Vector3 e = world ? t->eulerAngles() : t->localEulerAngles();
        e.z = z;
        if (world) {
          t->set_eulerAngles(e);
        } else {
          t->set_localEulerAngles(e);
        }
      },
      end, duration, "rotation");
  // An empty handle, as a null object gives, has no core to adjust and is passed through.
  if (auto* core = dynamic_cast<ValueTweenCore<float>*>(tween.live())) {
    // The end can only be worked out once the start is known, hence a hook instead of a value.
    // Starting at 350 with an end of 10, finish becomes 370 and the tween turns 20 degrees
    // forward. An end of 360 from 0 gives no turn at all; full turns need TweenRotateBy.
    core->adjust = [](float& start, float& finish) { finish = start + DeltaAngle(start, finish); };
  }
  return tween;
}

}  // namespace

namespace detail {

Tween TargetTween(Object* target, std::function<float()> get, std::function<void(float)> set,
                  float end, float duration, const char* what) {
  // Header templates cannot reach Make in its unnamed namespace, so these overloads pass them
  // through, wrapping the by-value setter in one that takes a reference.
  return Make<float>(
      target, std::move(get), [s = std::move(set)](const float& v) { s(v); }, end, duration, what);
}

Tween TargetTween(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                  Vector2 end, float duration, const char* what) {
  return Make<Vector2>(
      target, std::move(get), [s = std::move(set)](const Vector2& v) { s(v); }, end, duration,
      what);
}

Tween TargetTween(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                  Color end, float duration, const char* what) {
  return Make<Color>(
      target, std::move(get), [s = std::move(set)](const Color& v) { s(v); }, end, duration, what);
}

}  // namespace detail

// --- scale -----------------------------------------------------------------------------------

Tween TweenScale(Transform* t, float end, float duration) {
  return TweenScale(t, Vector3(end, end, end), duration);
}

// Writes all three axes at each step, so it overrides a TweenScaleX or TweenScaleY running on the
// same transform.
Tween TweenScale(Transform* t, Vector3 end, float duration) {
  return Make<Vector3>(
      t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->set_localScale(v); }, end,
      duration, "scale");
}

Tween TweenScaleX(Transform* t, float end, float duration) {
  return Make<float>(
      t, [t] { return t->localScale().x; },
      [t](const float& x) {
        Vector3 s = t->localScale();
        s.x = x;
        t->set_localScale(s);
      },
      end, duration, "scale");
}

Tween TweenScaleY(Transform* t, float end, float duration) {
  return Make<float>(
      t, [t] { return t->localScale().y; },
      [t](const float& y) {
        Vector3 s = t->localScale();
        s.y = y;
        t->set_localScale(s);
      },
      end, duration, "scale");
}

// --- position --------------------------------------------------------------------------------

Tween TweenMove(Transform* t, Vector3 end, float duration) {
  return Make<Vector3>(
      t, [t] { return t->position(); }, [t](const Vector3& v) { t->set_position(v); }, end,
      duration, "position");
}

namespace {

// One axis (0 x, 1 y, 2 z) of the world or local position.
Tween MoveAxis(Transform* t, int axis, float end, float duration, bool world) {
  return Make<float>(
      t,
      [t, axis, world] {
        Vector3 p = world ? t->position() : t->localPosition();
        // Any axis other than 0 or 1 means z, here and in the setter.
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
      },
      [t, axis, world](const float& v) {
        // The conditional below names a component of p itself, so the assignment changes p, which
        // is then written back whole.
        Vector3 p = world ? t->position() : t->localPosition();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (world) {
          t->set_position(p);
        } else {
          t->set_localPosition(p);
        }
      },
      end, duration, "position");
}

}  // namespace

Tween TweenMoveX(Transform* t, float end, float duration) {
  return MoveAxis(t, 0, end, duration, true);
}
Tween TweenMoveY(Transform* t, float end, float duration) {
  return MoveAxis(t, 1, end, duration, true);
}
Tween TweenMoveZ(Transform* t, float end, float duration) {
  return MoveAxis(t, 2, end, duration, true);
}

Tween TweenLocalMove(Transform* t, Vector3 end, float duration) {
  return Make<Vector3>(
      t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->set_localPosition(v); },
      end, duration, "position");
}
Tween TweenLocalMoveX(Transform* t, float end, float duration) {
  return MoveAxis(t, 0, end, duration, false);
}
Tween TweenLocalMoveY(Transform* t, float end, float duration) {
  return MoveAxis(t, 1, end, duration, false);
}
Tween TweenLocalMoveZ(Transform* t, float end, float duration) {
  return MoveAxis(t, 2, end, duration, false);
}

// --- rotation --------------------------------------------------------------------------------

Tween TweenRotateZ(Transform* t, float endDegrees, float duration) {
  return RotateZ(t, endDegrees, duration, true);
}

Tween TweenLocalRotateZ(Transform* t, float endDegrees, float duration) {
  return RotateZ(t, endDegrees, duration, false);
}

Tween TweenRotateBy(Transform* t, Vector3 degrees, float duration) {
  if (!t) {
    detail::TweenLog(TweenLogLevel::Warnings, "a rotation tween of a missing object does nothing");
    return Tween();
  }
  auto core = TweenRunner::Get().Make<detail::DeltaTweenCore<Vector3>>();
  core->change = degrees;
  // Multiplying on the right turns about the object's own axes. Only the step's share arrives: a
  // tenth of a -360 turn about z is a delta of -36. Nothing is folded to the shorter way round.
  core->apply = [t](const Vector3& delta) {
    t->set_localRotation(t->localRotation() * Quaternion::Euler(delta));
  };
  core->duration = std::max(0.0f, duration);
  core->target = Ref<Object>(t);
  core->hasTarget = true;
  return Tween(core);
}

// --- rect transform --------------------------------------------------------------------------

Tween TweenAnchorPos(RectTransform* t, Vector2 end, float duration) {
  return Make<Vector2>(
      t, [t] { return t->anchoredPosition(); },
      [t](const Vector2& v) { t->set_anchoredPosition(v); }, end, duration, "anchored position");
}

Tween TweenAnchorPosX(RectTransform* t, float end, float duration) {
  return Make<float>(
      t, [t] { return t->anchoredPosition().x; },
      [t](const float& x) {
        // y is taken at the moment of writing, not when the tween was made, so a TweenAnchorPosY
        // running alongside keeps its effect.
        t->set_anchoredPosition({x, t->anchoredPosition().y});
      },
      end, duration, "anchored position");
}

Tween TweenAnchorPosY(RectTransform* t, float end, float duration) {
  return Make<float>(
      t, [t] { return t->anchoredPosition().y; },
      [t](const float& y) {
        t->set_anchoredPosition({t->anchoredPosition().x, y});
      },
      end, duration, "anchored position");
}

Tween TweenSizeDelta(RectTransform* t, Vector2 end, float duration) {
  return Make<Vector2>(
      t, [t] { return t->sizeDelta(); }, [t](const Vector2& v) { t->set_sizeDelta(v); }, end,
      duration, "size");
}

// --- materials -------------------------------------------------------------------------------

Tween TweenMaterialFloat(const std::shared_ptr<Material>& material, const std::string& property,
                         float end, float duration) {
  if (!material) {
    detail::TweenLog(TweenLogLevel::Warnings, "a material tween of no material does nothing");
    return Tween();
  }
  // Capturing the shared pointer would keep the material alive as long as the tween. The property
  // name is copied into both callbacks because they outlive this call.
  std::weak_ptr<Material> weak = material;
  auto core = TweenRunner::Get().Make<ValueTweenCore<float>>();
  // A dead material has nothing to read: 0, and the setter does nothing; the tween then ends
  // without touching anything.
  core->getter = [weak, property] {
    auto m = weak.lock();
    return m ? m->GetFloat(property) : 0.0f;
  };
  core->setter = [weak, property](const float& v) {
    // The locked pointer holds the material until SetFloat returns.
    if (auto m = weak.lock()) m->SetFloat(property, v);
  };
  core->endValue = end;
  core->duration = std::max(0.0f, duration);
  // No target is set, so a look-up by object does not find this tween unless it is linked to one.
  return Tween(core);
}

}  // namespace engine
