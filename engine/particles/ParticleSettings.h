#pragma once
// ParticleSettings: a particle system's settings from a data file, applied to systems.
//
// {
//   "duration": 1, "loop": false, "startDelay": 0,
//   "startLifetime": [0.5, 1],          a number, or [min, max] drawn per particle
//   "startSpeed": 200, "startSize": [10, 20], "startRotation": [0, 360],
//   "startColor": [[1, 1, 1, 1], [1, 0.8, 0.2, 1]],     a colour, or [colour, colour]
//   "gravity": [0, -300, 0], "simulationSpace": "World",  Local or World
//   "simulationSpeed": 1, "useUnscaledTime": false, "playOnAwake": true, "maxParticles": 200,
//   "randomSeed": 0, "stopAction": "Destroy",              None, Disable or Destroy
//   "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": [20, 30], "cycles": 1,
//                                               "interval": 0.1}]},
//   "shape": {"type": "Circle", "radius": 10, "angle": 25, "direction": [0, 1, 0],
//             "boxSize": [1, 1, 0]},                      Point, Circle or Box
//   "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 0.5, 0]], "alphas": [[0, 1], [1, 0]]},
//   "sizeOverLifetime": [[0, 1], [1, 0]],                 [time, size] keys, straight between
//   "texture": "spark", "sortingOrder": 10, "blendMode": "Additive"     Alpha or Additive
// }
// Everything is optional (a fresh system's values stay). The texture is a PNG named so in the
// file's folder. Faults name the file and the place, like the other data files.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/particles/ParticleSystem.h"

namespace engine {

class ParticleSettings {
 public:
  using TextureLoader = std::function<std::shared_ptr<Texture>(const std::string& name)>;

  // Null when it cannot be read, with a message naming the file and the place: in *error when
  // given, else as an error line.
  static std::shared_ptr<ParticleSettings> Load(const std::string& path,
                                                std::string* error = nullptr);
  // Null with error set ("<source>: <place>: <what>").
  static std::shared_ptr<ParticleSettings> Read(const std::string& text, const std::string& source,
                                                const TextureLoader& textures, std::string* error);

  ParticleMain main;
  ParticleEmission emission;
  ParticleShape shape;
  ParticleColorOverLifetime colorOverLifetime;
  ParticleSizeOverLifetime sizeOverLifetime;
  ParticleRendering rendering;
  std::optional<int> sortingOrder;
  std::optional<BlendMode> blendMode;

  void ApplyTo(ParticleSystem& system) const;
};

}  // namespace engine
