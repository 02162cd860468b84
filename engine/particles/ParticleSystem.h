#pragma once
// ParticleSystem: an emitter of short-lived sprites, drawn in its sorting order (over or under
// panels, see SortedRenderer), in world space or inside a canvas.
//
//   auto* ps = go->AddComponent<ParticleSystem>();
//   ps->main.duration = 1;
//   ps->main.startLifetime = {0.5f, 1.0f};
//   ps->emission.rateOverTime = 40;
//   ps->emission.bursts.push_back({0, 20});
//   ps->Play();
//   ps->onStopped = [] { ... };          // every particle gone after Stop or the last cycle
//
// Settings can come from a data file (ParticleSettings.h). Systems move on once a frame after the
// UI's layout (EffectStepper), by the scaled frame time (main.useUnscaledTime: real time) times
// main.simulationSpeed. Random draws come from the
// system's own generator, seeded from base::Random::Global() when it is made (or from
// main.randomSeed when that is not 0, at Play).
//
// Sections: ranges and modules, the component.
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/Random.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/shared/AnimationCurve.h"
#include "engine/shared/Gradient.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

class Sprite;
class Texture;

// ---------------------------------------------------------------------------------------------
// Ranges and modules

// A value drawn uniformly between min and max (equal: a constant).
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads like a number
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float Draw(base::Random& random) const {
    return min == max ? min : random.Range(std::fmin(min, max), std::fmax(min, max));
  }
};

// A colour between two colours (one share for every channel).
struct ColorRange {
  Color min = Color::white(), max = Color::white();
  constexpr ColorRange() = default;
  constexpr ColorRange(Color c) : min(c), max(c) {}  // NOLINT: a constant reads like a colour
  constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
};

enum class SimulationSpace : int {
  Local = 0,  // particles move with the object
  World = 1,  // particles stay where they were emitted
};

enum class StopAction : int {
  None = 0,     // only onStopped
  Disable = 1,  // the object is deactivated
  Destroy = 2,  // the object is destroyed
};

struct ParticleMain {
  float duration = 5;  // seconds of one emission cycle
  bool loop = true;
  float startDelay = 0;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  FloatRange startRotation{0};  // degrees
  ColorRange startColor;
  Vector3 gravity;  // acceleration, units per second per second
  SimulationSpace simulationSpace = SimulationSpace::Local;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  bool playOnAwake = true;  // plays when enabled
  int maxParticles = 1000;
  uint64_t randomSeed = 0;  // 0: the generator made with the system
  StopAction stopAction = StopAction::None;
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  FloatRange count{1};
  int cycles = 1;  // repetitions, interval apart
  float interval = 0.01f;
};

struct ParticleEmission {
  bool enabled = true;
  FloatRange rateOverTime{10};  // particles per second
  std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType : int {
  Point = 0,   // from the object's position
  Circle = 1,  // from a disc of radius, outwards
  Box = 2,     // from a box of boxSize, along direction
};

struct ParticleShape {
  bool enabled = true;
  ParticleShapeType type = ParticleShapeType::Point;
  float radius = 1;
  Vector3 boxSize{1, 1, 0};
  Vector3 direction{0, 1, 0};  // Point and Box: the way particles leave, spread by angle
  float angle = 25;            // degrees either side of direction
};

struct ParticleColorOverLifetime {
  bool enabled = false;
  Gradient color;  // multiplies the start colour over the particle's life (0..1)
};

struct ParticleSizeOverLifetime {
  bool enabled = false;
  AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);  // multiplies the start size
};

struct ParticleRendering {
  std::shared_ptr<Texture> texture;  // null: plain squares
  Rect uv{0, 0, 1, 1};               // y up
  // Draws the sprite's picture (its texture and rectangle).
  void SetSprite(const Sprite& sprite);
};

// ---------------------------------------------------------------------------------------------
// ParticleSystem

class ParticleSystem : public Cloneable<ParticleSystem, SortedRenderer> {
 public:
  static constexpr std::string_view kComponentName = "ParticleSystem";

  struct Particle {
    Vector3 position;  // world or local, as simulationSpace says
    Vector3 velocity;
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0;
    Color color;
  };

  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  ParticleMain main;
  ParticleEmission emission;
  ParticleShape shape;
  ParticleColorOverLifetime colorOverLifetime;
  ParticleSizeOverLifetime sizeOverLifetime;
  ParticleRendering rendering;
  // Runs when the system has stopped (Stop, or the end of a cycle that does not loop) and its
  // last particle is gone.
  std::function<void()> onStopped;

  // Starts from the beginning of a cycle (or goes on after Pause), with the systems below when
  // withChildren.
  void Play(bool withChildren = true);
  // Stops emitting; the particles live out their lives (clear: they go at once).
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  // Removes every particle.
  void Clear(bool withChildren = true);
  // Emits count particles now.
  void Emit(int count);
  // Advances by seconds now (what a frame does with its time).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && emitting_; }
  // Not playing and no particle left.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  void Render(DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FrameStep();
  template <class F>
  void ForSystems(bool withChildren, F&& f);
  void EmitOne();
  void EmitBetween(float cycleFrom, float cycleTo);
  void CheckStopped();

  std::vector<Particle> particles_;
  base::Random random_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool stopNotified_ = true;
  float delayLeft_ = 0;
  float cycleTime_ = 0;
  float emitDebt_ = 0;  // the rate's share of a particle still owed
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(SimulationSpace) {
  using enum SimulationSpace;
  return base::EnumTable<SimulationSpace>({{Local, "Local"}, {World, "World"}});
}

constexpr auto EnumNames(StopAction) {
  using enum StopAction;
  return base::EnumTable<StopAction>({{None, "None"}, {Disable, "Disable"}, {Destroy, "Destroy"}});
}

constexpr auto EnumNames(ParticleShapeType) {
  using enum ParticleShapeType;
  return base::EnumTable<ParticleShapeType>({{Point, "Point"}, {Circle, "Circle"}, {Box, "Box"}});
}

}  // namespace engine
