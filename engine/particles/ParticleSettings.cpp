/*
 * Reads particle settings from JSON text into a ParticleSettings and copies them onto systems.
 * Load fetches the file and builds a texture loader for its folder, then Read parses the text and
 * ReadSettings fills a fresh object section by section, passing the place of each value along for
 * messages. ApplyTo can then be used on many systems, which share the loaded texture.
 */
#include "engine/particles/ParticleSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/DebugLog.h"
#include "engine/Texture.h"
#include "engine/shared/DataReader.h"

namespace engine {
namespace {

using namespace data;

// A single number gives a constant: 12 becomes min = max = 12, while [10, 20] is drawn from per
// particle. The order of the two is not checked, as FloatRange::Draw sorts them.
FloatRange RangeMember(const json& o, const char* name, FloatRange fallback,
                       const std::string& place) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return fallback;
  std::string p = At(place, name);
  if (it->is_number()) return FloatRange(Number(*it, p));
  // Fail must not return, here and below: the next line indexes two elements.
  if (!it->is_array() || it->size() != 2) Fail(p, "expected a number or [min, max]");
  return {Number((*it)[0], At(p, 0)), Number((*it)[1], At(p, 1))};
}

// Two numbers set z to 0 and do not keep the fallback's z: [3, 4] gives (3, 4, 0).
Vector3 VectorMember(const json& o, const char* name, Vector3 fallback, const std::string& place) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return fallback;
  std::string p = At(place, name);
  if (!it->is_array() || (it->size() != 2 && it->size() != 3))
    Fail(p, "expected [x, y] or [x, y, z]");
  return {Number((*it)[0], At(p, 0)), Number((*it)[1], At(p, 1)),
          it->size() == 3 ? Number((*it)[2], At(p, 2)) : 0.0f};
}

std::shared_ptr<ParticleSettings> ReadSettings(const json& root,
                                               const ParticleSettings::TextureLoader& textures) {
  AsObject(root, "(top)");
  auto s = std::make_shared<ParticleSettings>();
  ParticleMain& m = s->main;
  // Each member passes its present value as the fallback, so the defaults in ParticleMain hold for
  // absent keys.
  m.duration = NumberMember(root, "duration", m.duration, "");
  if (m.duration <= 0) Fail("duration", "must be above 0");
  m.loop = BoolMember(root, "loop", m.loop, "");
  m.startDelay = NumberMember(root, "startDelay", m.startDelay, "");
  m.startLifetime = RangeMember(root, "startLifetime", m.startLifetime, "");
  m.startSpeed = RangeMember(root, "startSpeed", m.startSpeed, "");
  m.startSize = RangeMember(root, "startSize", m.startSize, "");
  m.startRotation = RangeMember(root, "startRotation", m.startRotation, "");
  if (auto it = root.find("startColor"); it != root.end() && !it->is_null()) {
    std::string p = "startColor";
    // A range is told from a single colour by its first element: [[1, 1, 1, 1], [1, 0.8, 0.2, 1]]
    // has two entries and starts with an array, while [1, 0, 0, 1] starts with a number and is
    // read as one colour.
    if (it->is_array() && it->size() == 2 && (*it)[0].is_array()) {
      m.startColor = {ColorValue((*it)[0], At(p, 0)), ColorValue((*it)[1], At(p, 1))};
    } else {
      m.startColor = ColorRange(ColorValue(*it, p));
    }
  }
  m.gravity = VectorMember(root, "gravity", m.gravity, "");
  m.simulationSpace = EnumMember(root, "simulationSpace", m.simulationSpace, "");
  m.simulationSpeed = NumberMember(root, "simulationSpeed", m.simulationSpeed, "");
  m.useUnscaledTime = BoolMember(root, "useUnscaledTime", m.useUnscaledTime, "");
  m.playOnAwake = BoolMember(root, "playOnAwake", m.playOnAwake, "");
  m.maxParticles = IntegerMember(root, "maxParticles", 1000, "");
  if (m.maxParticles < 0) Fail("maxParticles", "must not be negative");
  int seed = IntegerMember(root, "randomSeed", 0, "");
  // Checked before the cast to unsigned, which would turn -1 into a huge seed. 0 passes and leaves
  // the system on its own generator.
  if (seed < 0) Fail("randomSeed", "must not be negative");
  m.randomSeed = static_cast<uint64_t>(seed);
  m.stopAction = EnumMember(root, "stopAction", m.stopAction, "");

  if (auto it = root.find("emission"); it != root.end() && !it->is_null()) {
    const json& e = AsObject(*it, "emission");
    // A section that is present counts as enabled unless it says otherwise.
    s->emission.enabled = BoolMember(e, "enabled", true, "emission");
    s->emission.rateOverTime = RangeMember(e, "rateOverTime", s->emission.rateOverTime, "emission");
    const json& bursts = ArrayMember(e, "bursts", "emission");
    for (size_t i = 0; i < bursts.size(); ++i) {
      std::string p = At("emission.bursts", i);
      const json& b = AsObject(bursts[i], p);
      ParticleBurst burst;
      burst.time = NumberMember(b, "time", 0, p);
      burst.count = RangeMember(b, "count", burst.count, p);
      burst.cycles = IntegerMember(b, "cycles", 1, p);
      burst.interval = NumberMember(b, "interval", burst.interval, p);
      // EmitBetween loops over every repetition of every burst at each step, so the upper limit
      // bounds the work per frame. A burst needs at least one repetition to fire.
      if (burst.cycles < 1 || burst.cycles > 10000) Fail(At(p, "cycles"), "must be 1 to 10000");
      s->emission.bursts.push_back(burst);
    }
  }
  if (auto it = root.find("shape"); it != root.end() && !it->is_null()) {
    const json& sh = AsObject(*it, "shape");
    ParticleShape& shape = s->shape;
    shape.enabled = BoolMember(sh, "enabled", true, "shape");
    shape.type = EnumMember(sh, "type", shape.type, "shape");
    shape.radius = NumberMember(sh, "radius", shape.radius, "shape");
    shape.angle = NumberMember(sh, "angle", shape.angle, "shape");
    shape.direction = VectorMember(sh, "direction", shape.direction, "shape");
    shape.boxSize = VectorMember(sh, "boxSize", shape.boxSize, "shape");
  }
  if (auto it = root.find("colorOverLifetime"); it != root.end() && !it->is_null()) {
    std::string p = "colorOverLifetime";
    const json& c = AsObject(*it, p);
    // Colour and alpha have separate key lists, so each may change at its own times. Times are
    // shares of the particle's life, from 0 to 1.
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    const json& ck = ArrayMember(c, "colors", p);
    for (size_t i = 0; i < ck.size(); ++i) {
      std::string kp = At(At(p, "colors"), i);
      const json& k = AsArray(ck[i], kp);
      if (k.size() != 4) Fail(kp, "expected [time, r, g, b]");
      colors.push_back(
          {Number(k[0], At(kp, 0)),
           Color(Number(k[1], At(kp, 1)), Number(k[2], At(kp, 2)), Number(k[3], At(kp, 3)))});
    }
    const json& ak = ArrayMember(c, "alphas", p);
    for (size_t i = 0; i < ak.size(); ++i) {
      std::string kp = At(At(p, "alphas"), i);
      const json& k = AsArray(ak[i], kp);
      if (k.size() != 2) Fail(kp, "expected [time, alpha]");
      alphas.push_back({Number(k[0], At(kp, 0)), Number(k[1], At(kp, 1))});
    }
    // This section and sizeOverLifetime have no enabled key: being in the file switches them on.
    s->colorOverLifetime.enabled = true;
    s->colorOverLifetime.color = Gradient(std::move(colors), std::move(alphas));
  }
  if (auto it = root.find("sizeOverLifetime"); it != root.end() && !it->is_null()) {
    std::string p = "sizeOverLifetime";
    const json& keys = AsArray(*it, p);
    std::vector<Keyframe> frames;
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string kp = At(p, i);
      const json& k = AsArray(keys[i], kp);
      if (k.size() != 2) Fail(kp, "expected [time, size]");
      frames.push_back({Number(k[0], At(kp, 0)), Number(k[1], At(kp, 1))});
    }
    // Without keys there would be no size to evaluate.
    if (frames.empty()) Fail(p, "needs at least one key");
    s->sizeOverLifetime.enabled = true;
    // Straight lines between keys: [[0, 1], [1, 0]] gives half the start size at half the life.
    s->sizeOverLifetime.size = AnimationCurve::Polyline(frames);
  }
  std::string texture = TextMember(root, "texture", "");
  if (!texture.empty()) {
    // A name given without a loader fails just like a texture that is not found, so a document
    // naming one never loads without it.
    s->rendering.texture = textures ? textures(texture) : nullptr;
    if (!s->rendering.texture) Fail("texture", "no texture '" + texture + "'");
  }
  if (auto it = root.find("sortingOrder"); it != root.end() && !it->is_null()) {
    s->sortingOrder = Integer(*it, "sortingOrder");
  }
  // The optional stays empty when the key is absent, and ApplyTo then leaves the system's own
  // blend mode. sortingOrder works the same way.
  if (root.contains("blendMode")) {
    s->blendMode = EnumMember(root, "blendMode", BlendMode::Alpha, "");
  }
  return s;
}

}  // namespace

std::shared_ptr<ParticleSettings> ParticleSettings::Read(const std::string& text,
                                                         const std::string& source,
                                                         const TextureLoader& textures,
                                                         std::string* error) {
  return ReadDocument<ParticleSettings>(
      text, source, [&](const json& root) { return ReadSettings(root, textures); }, error);
}

// Returns null both when the file cannot be read and when its content is faulty. Texture names are
// resolved against the folder of path, not the working directory.
std::shared_ptr<ParticleSettings> ParticleSettings::Load(const std::string& path,
                                                         std::string* error) {
  std::optional<std::string> content = data::ReadDataFile(path, "Particle settings", error);
  if (!content) return nullptr;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  TextureLoader textures = [&](const std::string& name) -> std::shared_ptr<Texture> {
    // Keeps names within the file's folder. "sub/spark" passes and means sub/spark.png there; a
    // name with ".." anywhere in it is refused, even "a..b". The null returned ends up as the "no
    // texture" fault in ReadSettings.
    if (name.find("..") != std::string::npos || std::filesystem::path(name).is_absolute()) {
      return nullptr;
    }
    std::filesystem::path file = folder / (name + ".png");
    if (!std::filesystem::exists(file)) return nullptr;
    return Texture::Load(file.string());
  };
  std::string why;
  // Read needs a string to write to, and error may be null here, so the message goes through why
  // and is reported below.
  auto settings = Read(*content, path, textures, &why);
  if (!settings) data::ReportLoadError("Particle settings " + why, error);
  return settings;
}

// Replaces whole modules and does not merge: a value the file leaves out goes back to its default
// on the system, whatever was set before. That includes rendering.uv, so a rectangle from an
// earlier SetSprite is lost. Particles already alive keep the speed, size and colour they were
// emitted with.
void ParticleSettings::ApplyTo(ParticleSystem& system) const {
  system.main = main;
  system.emission = emission;
  system.shape = shape;
  system.colorOverLifetime = colorOverLifetime;
  system.sizeOverLifetime = sizeOverLifetime;
  system.rendering = rendering;
  if (sortingOrder) system.set_sortingOrder(*sortingOrder);
  if (blendMode) system.set_blendMode(*blendMode);
}

}  // namespace engine
