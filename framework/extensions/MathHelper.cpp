/*
 * Sorts an angle into a direction by testing adjoining ranges in turn.
 */
#include "framework/extensions/MathHelper.h"

namespace TesselFramework {

eMovingDir MathHelper::Angle2AnimDir(float angle) {
  // Both ends count as right: -45 and 30 stop here, 31 goes on to kUp_Right.
  if (angle >= -45 && angle <= 30) return eMovingDir::kRight;
  if (angle > 30 && angle <= 90) return eMovingDir::kUp_Right;
  if (angle > 90 && angle <= 150) return eMovingDir::kUp_Left;
  if (angle > 150) return eMovingDir::kLeft;
  if (angle >= -90 && angle < -45) return eMovingDir::kDown_Right;
  if (angle >= -135 && angle < -90) return eMovingDir::kDown_Left;
  return eMovingDir::kLeft;  // below -135, or not a number
}

}  // namespace TesselFramework
