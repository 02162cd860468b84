#pragma once
// Decorations that move by themselves:
//
// CloudAnim drifts across m_Rect (in its parent's units) on a gentle wave, y = base + R sin(0.03
// x), at a speed drawn between 30 and m_SpeedX (30 when that is lower), and when it leaves the
// rectangle comes back in at one of the two edges with a new height, wave and speed.
//
// StarAnim twinkles its star images: each fades out over 1 to 2 s and in over 0.5 to 2 s, after
// a start delay of 1 to 4 s, endlessly (drawn once a star). ShowOnce and ShowLoop are the
// owner's flashes. Random values come from RandomHelper.
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace TesselFramework {

class CloudAnim : public engine::Cloneable<CloudAnim> {
 public:
  static constexpr std::string_view kComponentName = "CloudAnim";

  engine::Rect m_Rect;  // x, y, width, height in the parent's local units
  float m_SpeedX = 10;  // upper bound of the speed draw
  float m_R = 5;        // wave height, redrawn by every path

  void RandomPath(bool ori);

  float currentSpeed() const { return m_CurrentSpeed; }
  float baseY() const { return m_BaseY; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float m_BaseY = 0;
  float m_CurrentSpeed = 0;  // units a second, signed
  engine::Vector3 m_OriPosition;
};

class StarAnim : public engine::Cloneable<StarAnim> {
 public:
  static constexpr std::string_view kComponentName = "StarAnim";

  std::vector<engine::Ref<engine::Image>> m_Stars;  // every image below it when empty
  bool m_IsAutoPlay = true;

  void ShowOnce();
  // Each call starts one more round of flashes.
  void ShowLoop();

 protected:
  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine LoopRoutine();
  // Kills the star's tweens and starts: wait, fade in, fade out.
  void Flash(engine::Image* star, float wait, float in, float out);
};

}  // namespace TesselFramework
