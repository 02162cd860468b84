// Clips: reading clip files, sampling curves onto objects.
#include "engine/motion/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/shared/DataReader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using namespace data;

// Reads and checks one curve. last is shared by all the curves of a clip: it grows to the latest
// key time seen, and ReadClip uses it as the default length.
ClipCurve ReadCurve(const json& j, const std::string& place,
                    const AnimationClip::SpriteLoader& sprites, float& last) {
  const json& c = AsObject(j, place);
  ClipCurve curve;
  curve.path = TextMember(c, "path", place);
  if (!c.contains("property") || c["property"].is_null()) Fail(place, "'property' is missing");
  curve.property = EnumValue<ClipProperty>(c["property"], At(place, "property"), "property");
  std::string interpolation = TextMember(c, "interpolation", place, false, "linear");
  if (interpolation != "linear" && interpolation != "smooth" && interpolation != "stepped") {
    Fail(At(place, "interpolation"),
         "unknown interpolation '" + interpolation + "' (linear, smooth or stepped)");
  }
  const json& keys = ArrayMember(c, "keys", place);
  std::string kp = At(place, "keys");
  if (keys.empty()) Fail(kp, "a curve needs at least one key");
  std::vector<Keyframe> frames;
  float previous = 0;
  for (size_t k = 0; k < keys.size(); ++k) {
    std::string p = At(kp, k);
    const json& key = AsArray(keys[k], p);
    if (key.size() < 2) Fail(p, "expected [time, value]");
    float time = Number(key[0], At(p, 0));
    if (time < 0) Fail(p, "a negative time");
    // Sampling searches the keys by time, so their order matters. Equal times pass: [0.2, 1]
    // followed by [0.2, 0] is accepted.
    if (k > 0 && time < previous) Fail(p, "keys out of time order");
    previous = time;
    last = std::max(last, time);
    if (curve.property == ClipProperty::Sprite) {
      if (key.size() != 2) Fail(p, "expected [time, sprite name]");
      std::string name = Text(key[1], At(p, 1));
      // Without a loader each name comes back null, so a clip that has a sprite curve cannot be
      // read at all.
      std::shared_ptr<Sprite> sprite = sprites ? sprites(name) : nullptr;
      if (!sprite) Fail(At(p, 1), "no sprite '" + name + "'");
      curve.sprites.push_back({time, std::move(sprite)});
      // Sprite keys live in curve.sprites only; frames stays empty, which is why the curve
      // building below leaves this property out.
      continue;
    }
    if (key.size() != 2 && key.size() != 4)
      Fail(p, "expected [time, value] or [time, value, in, out]");
    Keyframe f(time, Number(key[1], At(p, 1)));
    if (key.size() == 4) {
      f.inTangent = Number(key[2], At(p, 2));
      f.outTangent = Number(key[3], At(p, 3));
    }
    frames.push_back(f);
  }
  // On and off have nothing in between.
  if (curve.property == ClipProperty::Active) interpolation = "stepped";
  if (curve.property != ClipProperty::Sprite) {
    // The first key alone decides. With [0, 0, 0, 4] in front, a linear curve is built from the
    // keyframes and their tangents instead of as a polyline.
    bool tangents = keys[0].size() == 4;
    if (interpolation == "linear" && !tangents) {
      curve.curve = AnimationCurve::Polyline(frames);
    } else {
      if (interpolation == "stepped") {
        // Replaces any out tangents the file gave, so stepped wins over them.
        for (Keyframe& f : frames)
          f.outTangent = AnimationCurve::kStepped;
      }
      curve.curve = AnimationCurve(frames);
    }
  }
  return curve;
}

// Builds a clip from the parsed document. Curves are read before events and both raise last, so
// the default length covers the two: with keys up to 0.5 and an event at 0.8 it is 0.8. A length
// given in the file is taken as it stands, even when it is shorter than that.
std::shared_ptr<AnimationClip> ReadClip(const json& root,
                                        const AnimationClip::SpriteLoader& sprites) {
  AsObject(root, "(top)");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = TextMember(root, "name", "");
  clip->wrapMode = EnumMember(root, "wrap", WrapMode::Default, "", "wrap mode");
  float last = 0;
  const json& curves = ArrayMember(root, "curves", "");
  for (size_t i = 0; i < curves.size(); ++i)
    clip->curves.push_back(ReadCurve(curves[i], At("curves", i), sprites, last));
  const json& events = ArrayMember(root, "events", "");
  for (size_t i = 0; i < events.size(); ++i) {
    std::string place = At("events", i);
    const json& e = AsObject(events[i], place);
    AnimationEvent ev;
    ev.time = NumberMember(e, "time", 0, place);
    if (ev.time < 0) Fail(At(place, "time"), "a negative time");
    ev.functionName = TextMember(e, "function", place, true);
    ev.floatParameter = NumberMember(e, "float", 0, place);
    ev.intParameter = IntegerMember(e, "int", 0, place);
    ev.stringParameter = TextMember(e, "string", place);
    last = std::max(last, ev.time);
    // AddEvent sorts by time, so a file may list its events in any order.
    clip->AddEvent(std::move(ev));
  }
  clip->length = NumberMember(root, "length", last, "");
  if (clip->length < 0) Fail("length", "must not be negative");
  return clip;
}

// File name without folders, cut at its first dot: "ui/pop.anim.json" gives "pop". Both kinds of
// slash count. A name that begins with a dot is kept whole, as the cut would leave nothing.
std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.find('.');
  return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

// Axis 0 is x and 1 is y; any other value writes z, so callers must keep to 0..2.
void SetAxis(Vector3& v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Read(const std::string& text,
                                                   const std::string& source,
                                                   const SpriteLoader& sprites,
                                                   std::string* error) {
  return ReadDocument<AnimationClip>(
      text, source, [&](const json& root) { return ReadClip(root, sprites); }, error);
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path,
                                                   const SpriteLoader& sprites,
                                                   std::string* error) {
  std::optional<std::string> text = data::ReadDataFile(path, "Animation clip", error);
  if (!text) return nullptr;
  // Read reports into this local first, so that the message gets its prefix before it goes to the
  // caller's error or the log.
  std::string why;
  auto clip = Read(*text, path, sprites, &why);
  if (!clip) {
    data::ReportLoadError("Animation clip " + why, error);
    return nullptr;
  }
  // Only Load knows a path to fall back on; a clip made by Read keeps an empty name when its text
  // has none.
  if (clip->name.empty()) clip->name = BaseName(path);
  return clip;
}

// Inserts behind the events of the same or an earlier time, so events at one time stay in the
// order they were added. The insertion can move the stored events, so references taken from
// events() must not be held across it.
void AnimationClip::AddEvent(AnimationEvent event) {
  auto pos = std::upper_bound(events_.begin(), events_.end(), event.time,
                              [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(pos, std::move(event));
}

// Applies the curves in order, so of two that drive the same property of one object the later
// wins. The time is used as given: wrapping for Loop or PingPong has to happen before the call. A
// curve whose child is not found is skipped without a message, and the others still apply.
void AnimationClip::SampleAnimation(GameObject* root, float time) const {
  if (!root) return;
  for (const ClipCurve& c : curves) {
    Transform* t = c.path.empty() ? root->transform() : root->transform()->Find(c.path);
    if (!t) continue;
    GameObject* go = t->gameObject();
    if (c.property == ClipProperty::Sprite) {
      // ReadCurve never yields this, but a curve built in code can, and front() needs at least one
      // key.
      if (c.sprites.empty()) continue;
      // Finds the first key later than time; the one before it is showing. With keys at 0 and 0.5,
      // time 0.3 gives the first and 0.5 already the second. Before the first key, the first
      // sprite is used.
      auto it = std::upper_bound(c.sprites.begin(), c.sprites.end(), time,
                                 [](float v, const ClipCurve::SpriteKey& k) { return v < k.time; });
      const auto& key = it == c.sprites.begin() ? c.sprites.front() : *(it - 1);
      if (auto* image = go->GetComponent<Image>()) {
        // Set only on a change, so frames between two keys leave the image alone.
        if (image->sprite() != key.sprite) image->set_sprite(key.sprite);
      }
      continue;
    }
    float v = c.curve.Evaluate(time);
    switch (c.property) {
      case ClipProperty::LocalPositionX:
      case ClipProperty::LocalPositionY:
      case ClipProperty::LocalPositionZ: {
        // Read, change one axis, write back: the other axes keep their values, so separate x, y
        // and z curves add up to one position.
        Vector3 p = t->localPosition();
        // The distance from the X enumerator is the axis, so X, Y and Z must stay consecutive in
        // ClipProperty. LocalPositionZ gives 2 - 0 = 2, which is z.
        SetAxis(p, static_cast<int>(c.property) - static_cast<int>(ClipProperty::LocalPositionX),
                v);
        t->set_localPosition(p);
        break;
      }
      case ClipProperty::AnchoredPositionX:
      case ClipProperty::AnchoredPositionY:
        // An object whose transform is not a RectTransform has no anchored position; the curve
        // then does nothing.
        if (RectTransform* rt = t->AsRect()) {
          Vector2 p = rt->anchoredPosition();
          (c.property == ClipProperty::AnchoredPositionX ? p.x : p.y) = v;
          rt->set_anchoredPosition(p);
        }
        break;
      case ClipProperty::LocalScaleX:
      case ClipProperty::LocalScaleY:
      case ClipProperty::LocalScaleZ: {
        Vector3 s = t->localScale();
        // Same scheme as for the position: LocalScaleY gives 6 - 5 = 1, which is y.
        SetAxis(s, static_cast<int>(c.property) - static_cast<int>(ClipProperty::LocalScaleX), v);
        t->set_localScale(s);
        break;
      }
      case ClipProperty::RotationX:
      case ClipProperty::RotationY:
      case ClipProperty::RotationZ: {
        Vector3 e = t->localEulerAngles();
        SetAxis(e, static_cast<int>(c.property) - static_cast<int>(ClipProperty::RotationX), v);
        t->set_localEulerAngles(e);
        break;
      }
      case ClipProperty::SizeDeltaX:
      case ClipProperty::SizeDeltaY:
        if (RectTransform* rt = t->AsRect()) {
          Vector2 s = rt->sizeDelta();
          (c.property == ClipProperty::SizeDeltaX ? s.x : s.y) = v;
          rt->set_sizeDelta(s);
        }
        break;
      case ClipProperty::Alpha:
        // A canvas group takes precedence, and the graphic's own alpha is then left untouched.
        // With neither component the curve has no effect.
        if (auto* group = go->GetComponent<CanvasGroup>()) {
          group->set_alpha(v);
        } else if (auto* g = go->GetComponent<Graphic>()) {
          Color col = g->color();
          col.a = v;
          g->set_color(col);
        }
        break;
      case ClipProperty::ColorR:
      case ClipProperty::ColorG:
      case ClipProperty::ColorB:
        if (auto* g = go->GetComponent<Graphic>()) {
          // Starts from the current colour, so a channel curve keeps the alpha and the other
          // channels that further curves may be driving.
          Color col = g->color();
          (c.property == ClipProperty::ColorR   ? col.r
           : c.property == ClipProperty::ColorG ? col.g
                                                : col.b) = v;
          g->set_color(col);
        }
        break;
      case ClipProperty::Active: {
        // A value of exactly 0.5 counts as on. SetActive is called only when the state differs,
        // not on each sampled frame.
        bool on = v >= 0.5f;
        if (go->activeSelf() != on) go->SetActive(on);
        break;
      }
      // Dealt with before the switch; listed here so that the switch names each property.
      case ClipProperty::Sprite:
        break;
    }
  }
}

}  // namespace engine
