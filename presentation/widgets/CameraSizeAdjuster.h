#pragma once
// CameraSizeAdjuster: sets an orthographic camera's size from a reference resolution when it is
// created, so that the reference picture fits the screen.
//
// Height mode: the size is half the reference height in world units (height / pixels per unit /
// 2). With m_NeedFit, a screen narrower than the reference (by aspect ratio) grows the size until
// the reference width fits: reference 1080 x 1920 at 100 pixels per unit gives 9.6 on 1080 x 1920
// and 1536 x 2048, and 12.0 on 1080 x 2400 (where 10.8 units of width must fit).
//
// Width mode: screen width / (aspect x 2 x pixels per unit), which equals screen height / (2 x
// pixels per unit); with m_NeedFit the Height size is used when twice that is below the
// reference height in world units.
#include <string_view>

#include "base/EnumNames.h"
#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

namespace TesselFramework {

class CameraSizeAdjuster : public engine::Cloneable<CameraSizeAdjuster> {
 public:
  static constexpr std::string_view kComponentName = "CameraSizeAdjuster";
  enum class MatchMode : int { Width = 0, Height = 1 };

  // Sets the camera's orthographic size for the current screen.
  void Adjust();
  // The size Adjust sets for a screen of that many pixels.
  float SizeFor(float screenWidth, float screenHeight) const;
  void OnCloned(const engine::CloneMap& map) override;

  // Template fields.
  engine::Vector2 m_ReferenceResolution{1080, 1920};
  MatchMode m_MatchMode = MatchMode::Height;
  bool m_NeedFit = true;
  float m_ReferencePixelsPerUnit = 100;
  engine::Ref<engine::Camera> m_Camera;

 protected:
  void Awake() override;
};

// Names in templates.
constexpr auto EnumNames(CameraSizeAdjuster::MatchMode) {
  using enum CameraSizeAdjuster::MatchMode;
  return base::EnumTable<CameraSizeAdjuster::MatchMode>({{Width, "Width"}, {Height, "Height"}});
}

}  // namespace TesselFramework
