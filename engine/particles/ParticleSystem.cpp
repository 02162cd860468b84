/*
 * Emits, moves and draws particles. While enabled, a system is registered with EffectStepper,
 * which calls FrameStep each frame; Simulate then ages the living particles, runs the emission
 * cycle through EmitBetween and EmitOne, and ends in CheckStopped. Play, Stop, Pause and Clear
 * only change the state flags and particle list that Simulate works from, for one system or a
 * whole branch of objects. Render builds a rotated quad per visible particle from the same list.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/particles/EffectStepper.h"
#include "engine/shared/ScreenMapping.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vector3 Rotated(Vector3 v, float degrees) {
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A vector too short to have a direction becomes straight up, so a zero shape.direction still
// sends particles somewhere.
Vector3 Normalized(Vector3 v) {
  float m = v.magnitude();
  return m > 1e-6f ? v / m : Vector3(0, 1, 0);
}

}  // namespace

void ParticleRendering::SetSprite(const Sprite& sprite) {
  texture = sprite.texture();
  Rect px = sprite.rect();
  // Without a texture size uv stays as it was. A 64 by 32 rectangle at (128, 0) in a 256 by 256
  // texture gives (0.5, 0, 0.25, 0.125).
  if (texture && texture->width() > 0 && texture->height() > 0) {
    auto w = static_cast<float>(texture->width());
    auto h = static_cast<float>(texture->height());
    uv = Rect(px.x / w, px.y / h, px.width / w, px.height / h);
  }
}

ParticleSystem::ParticleSystem() : random_(base::Random::Global().NextBits()) {}

// Copies settings and the callback but no running state: the copy starts stopped and without
// particles. Its generator is seeded anew, so it does not repeat the original's draws.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      rendering(other.rendering),
      onStopped(other.onStopped),
      random_(base::Random::Global().NextBits()) {}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  // Held as Refs, checked before each use, because f can reach CheckStopped, whose callback or
  // stop action may destroy other systems in the list.
  std::vector<Ref<ParticleSystem>> all;
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    all.emplace_back(ps);
  for (const Ref<ParticleSystem>& ps : all) {
    if (ps) f(*ps.get());
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    // A paused system goes on where it was; delay, cycle time and seed are left alone.
    if (ps.paused_) {
      ps.paused_ = false;
      return;
    }
    if (ps.playing_) return;
    ps.playing_ = true;
    ps.emitting_ = true;
    ps.cycleTime_ = 0;
    ps.delayLeft_ = ps.main.startDelay;
    ps.emitDebt_ = 0;
    ps.stopNotified_ = false;
    // A fixed seed restarts the same sequence at every fresh Play.
    if (ps.main.randomSeed != 0) ps.random_ = base::Random(ps.main.randomSeed);
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSystems(withChildren, [clear](ParticleSystem& ps) {
    ps.playing_ = false;
    ps.emitting_ = false;
    ps.paused_ = false;
    if (clear) ps.particles_.clear();
    // Notifies at once when no particle is left; otherwise Simulate does so after the last one
    // dies.
    ps.CheckStopped();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    if (ps.playing_ || !ps.particles_.empty()) ps.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    ps.particles_.clear();
    ps.CheckStopped();
  });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i)
    EmitOne();
}

ParticleSystem::~ParticleSystem() {
  EffectStepper::Unregister(this);
}

void ParticleSystem::OnEnable() {
  EffectStepper::Register(this, [this] { FrameStep(); });
  // This system only: the ones below decide by their own playOnAwake when they are enabled.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  EffectStepper::Unregister(this);
  // Silently: a pooled effect is switched off without its stop notice.
  playing_ = emitting_ = paused_ = false;
  particles_.clear();
  // Keeps later Stop or Clear calls silent too, until Play resets the flag.
  stopNotified_ = true;
}

void ParticleSystem::FrameStep() {
  float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Simulate(dt * main.simulationSpeed);
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
  Particle p;
  Vector3 position;
  Vector3 direction = Normalized(shape.direction);
  if (shape.enabled) {
    switch (shape.type) {
      case ParticleShapeType::Point:
        direction = Rotated(direction, random_.Range(-shape.angle, shape.angle));
        break;
      case ParticleShapeType::Circle: {
        float theta = random_.Range(0.0f, 360.0f) * kDegToRad;
        // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
        // radius, and that inner disc holds a quarter of the area. Without it they would crowd the
        // centre.
        float r = shape.radius * std::sqrt(random_.Value());
        direction = {std::cos(theta), std::sin(theta), 0};
        position = direction * r;
        break;
      }
      case ParticleShapeType::Box:
        position = {random_.Range(-0.5f, 0.5f) * shape.boxSize.x,
                    random_.Range(-0.5f, 0.5f) * shape.boxSize.y,
                    random_.Range(-0.5f, 0.5f) * shape.boxSize.z};
        direction = Rotated(direction, random_.Range(-shape.angle, shape.angle));
        break;
    }
  }
  // Render divides by the lifetime, so it must stay above 0.
  p.lifetime = std::max(1e-4f, main.startLifetime.Draw(random_));
  p.velocity = direction * main.startSpeed.Draw(random_);
  p.size = main.startSize.Draw(random_);
  p.rotation = main.startRotation.Draw(random_);
  const ColorRange& c = main.startColor;
  if (c.min == c.max) {
    p.color = c.min;
  } else {
    float t = random_.Value();
    p.color = {c.min.r + (c.max.r - c.min.r) * t, c.min.g + (c.max.g - c.min.g) * t,
               c.min.b + (c.max.b - c.min.b) * t, c.min.a + (c.max.a - c.min.a) * t};
  }
  // Converted once, at birth, so moving the object later leaves living particles on their way.
  if (main.simulationSpace == SimulationSpace::World && gameObject()) {
    p.position = transform()->TransformPoint(position);
    p.velocity = transform()->TransformVector(p.velocity);
  } else {
    p.position = position;
  }
  particles_.push_back(p);
}

void ParticleSystem::EmitBetween(float from, float to) {
  if (!emission.enabled || to <= from) return;
  // Never more than there is room for, whatever the rate says.
  auto room = [this] {
    return static_cast<double>(std::max(0, main.maxParticles - particleCount()));
  };
  // Carries fractions between steps. At 40 per second a step of 0.016 s adds 0.64 and emits
  // nothing; the next makes 1.28, emits one and keeps 0.28.
  emitDebt_ += emission.rateOverTime.Draw(random_) * (to - from);
  // Float steps add up to a hair below whole particles: count those.
  double due = std::floor(static_cast<double>(emitDebt_) + 1e-4);
  if (due > 0) {
    // The full amount is taken off even when room() allows fewer, so a full system does not save
    // up particles for later.
    emitDebt_ = std::max(0.0f, emitDebt_ - static_cast<float>(due));
    Emit(static_cast<int>(std::min(due, room())));
  }
  for (const ParticleBurst& b : emission.bursts) {
    for (int k = 0; k < std::max(1, b.cycles); ++k) {
      float t = b.time + static_cast<float>(k) * b.interval;
      // The start is included and the end is not, so a burst on the border of two steps fires
      // once, in the later one.
      if (t < from || t >= to) continue;
      double count = std::round(static_cast<double>(b.count.Draw(random_)));
      if (count > 0) Emit(static_cast<int>(std::min(count, room())));
    }
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (paused_ || seconds < 0) return;
  // Age and move what is there; what this step emits starts its life now.
  for (auto it = particles_.begin(); it != particles_.end();) {
    Particle& p = *it;
    p.age += seconds;
    if (p.age >= p.lifetime) {
      it = particles_.erase(it);
      continue;
    }
    // Exact for a constant pull, whatever the frame rate.
    p.position += p.velocity * seconds + main.gravity * (0.5f * seconds * seconds);
    p.velocity += main.gravity * seconds;
    ++it;
  }
  if (playing_) {
    float left = seconds;
    if (delayLeft_ > 0) {
      // Time beyond the delay is used for emission: 0.3 s left and a step of 0.5 s leave 0.2 s to
      // emit in.
      delayLeft_ -= left;
      left = delayLeft_ < 0 ? -delayLeft_ : 0;
      if (delayLeft_ < 0) delayLeft_ = 0;
    }
    float duration = std::max(1e-4f, main.duration);
    while (left > 0 && playing_) {
      // Splits the step at the end of the cycle. With a duration of 1, cycleTime_ 0.9 and 0.3 s
      // left, it emits for 0.9 to 1, then for 0 to 0.2 if looping.
      float step = std::min(left, duration - cycleTime_);
      EmitBetween(cycleTime_, cycleTime_ + step);
      cycleTime_ += step;
      left -= step;
      if (cycleTime_ >= duration - 1e-6f) {
        if (main.loop) {
          cycleTime_ = 0;
        } else {
          playing_ = emitting_ = false;
        }
      }
    }
  }
  // Must come last: a stop action may disable the object, and OnDisable clears particles_.
  CheckStopped();
}

void ParticleSystem::CheckStopped() {
  if (playing_ || !particles_.empty() || stopNotified_) return;
  // Set before the callback, so a Stop or Clear made from it does not notify again. Only Play
  // resets it, so particles from Emit alone end without a notice.
  stopNotified_ = true;
  if (onStopped) onStopped();
  if (!gameObject()) return;
  switch (main.stopAction) {
    case StopAction::Disable:
      gameObject()->SetActive(false);
      break;
    case StopAction::Destroy:
      engine::Destroy(gameObject());
      break;
    case StopAction::None:
      break;
  }
}

void ParticleSystem::Render(DrawList& list) {
  if (particles_.empty()) return;
  Matrix4x4 toScreen = WorldToScreenMatrix(this);
  bool local = main.simulationSpace == SimulationSpace::Local;
  // World particles already hold world positions; applying the object's matrix would move them
  // twice.
  Matrix4x4 m = local ? toScreen * transform()->localToWorldMatrix() : toScreen;
  // Sizes follow the object's scale and the screen mapping.
  float scale = std::sqrt(std::fabs(toScreen.at(0, 0) * toScreen.at(1, 1) -
                                    toScreen.at(0, 1) * toScreen.at(1, 0))) *
                std::fabs(transform()->lossyScale().x);
  const Rect& uv = rendering.uv;
  const Vector2 uvs[4] = {
      {uv.x, 1 - uv.y}, {uv.x, 1 - uv.yMax()}, {uv.xMax(), 1 - uv.yMax()}, {uv.xMax(), 1 - uv.y}};
  vertices_.clear();
  indices_.clear();
  for (const Particle& p : particles_) {
    float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color c = p.color;
    if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(life);
    // Skipped before any vertex is added, but it still counts towards maxParticles.
    if (c.a <= 0) continue;
    float size = p.size * scale;
    if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(life);
    if (size <= 0) continue;
    Vector3 centre = m.MultiplyPoint(p.position);
    float h = size / 2;
    float r = p.rotation * kDegToRad;
    float cs = std::cos(r) * h, sn = std::sin(r) * h;
    // In the order of uvs above. Unrotated with h = 5 they are (-5, -5), (-5, 5), (5, 5) and (5,
    // -5).
    const Vector2 corners[4] = {
        {-cs + sn, -sn - cs}, {-cs - sn, -sn + cs}, {cs - sn, sn + cs}, {cs + sn, sn - cs}};
    // Indices count from the quad's own first vertex: the second quad uses 4, 5, 6 and 6, 7, 4.
    int first = static_cast<int>(vertices_.size());
    Color32 c32 = c.ToColor32();
    for (int k = 0; k < 4; ++k)
      vertices_.push_back({{centre.x + corners[k].x, centre.y + corners[k].y}, c32, uvs[k]});
    for (int k : {0, 1, 2, 2, 3, 0})
      indices_.push_back(first + k);
  }
  if (indices_.empty()) return;
  list.AddTriangles(rendering.texture.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                    indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
