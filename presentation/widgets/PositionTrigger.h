#pragma once
// PositionTrigger: fires a callback each time a moving position passes a threshold along one axis,
// then moves the threshold on by the distance the callback returns. Its owner calls Update, for
// example once a frame:
//
//   trigger.Init(start, [this] { return content->localPosition(); },
//                [this] { LoadNextPage(); return pageHeight; }, PositionTrigger::DirMode::Y);
//
// A jump past several thresholds fires once per threshold passed: with threshold 10 and a callback
// returning 5, a move from 0 to 22 fires three times (10, 15, 20) and leaves the threshold at 25.
// A callback that returns zero or a negative distance would never let the position fall behind
// the threshold again; the trigger then stops after that call instead of looping for ever.
#include <cstdint>
#include <functional>

#include "engine/MathTypes.h"

namespace TesselFramework {

class PositionTrigger {
 public:
  enum class DirMode : int { X = 0, Y = 1, Z = 2 };
  using TargetPositionGetter = std::function<engine::Vector3()>;
  using OnTriggerActive = std::function<float()>;

  void Init(engine::Vector3 initTriggerPos, TargetPositionGetter positionGetter,
            OnTriggerActive callBack, DirMode dirMode);
  void Update();
  // The target's coordinate on the axis is at or past the threshold's.
  bool IsPassTrigger(engine::Vector3 targetPosition) const;
  void AddTriggerOffset(float value);

  engine::Vector3 triggerPosition() const { return m_TriggerPosition; }
  DirMode dirMode() const { return m_DirMode; }

 private:
  static float& Axis(engine::Vector3& v, int32_t index);

  engine::Vector3 m_TriggerPosition;
  DirMode m_DirMode = DirMode::X;
  int32_t INDEX = 0;  // the axis index, equal to m_DirMode
  TargetPositionGetter m_PositionGetter;
  OnTriggerActive m_OnTriggerActive;
};

}  // namespace TesselFramework
