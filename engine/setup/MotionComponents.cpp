// Template registrations of the motion, effect and sound components. Sections: fields,
// registration.
#include "engine/setup/MotionComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Animator.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/setup/AssetKinds.h"
#include "engine/setup/ClipEventRelay.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// --- fields ----------------------------------------------------------------------------------

namespace {

// "on": {"<clip event function>": {...}} of an animation: the event of that name.
template <class Animated>
void BindClipEvent(Animated& animated, const std::string& function,
                   std::function<void(const AnimationEvent&)> handler) {
  // The relay is shared by the whole object and looks handlers up by function name alone: with
  // both an Animation and an Animator there, a name bound on one also answers events of the other.
  ClipEventRelay::Of(animated.gameObject())->Add(function, std::move(handler));
}

// {"colors": [[t, r, g, b], ...], "alphas": [[t, a], ...]}
Gradient ParseGradient(const TemplateJson& v, TemplateParseContext& ctx) {
  // Both lists are optional, and one left out goes to Gradient empty. Entries of other names are
  // not looked at.
  if (!v.is_object()) throw TemplateError("expected {\"colors\": [...], \"alphas\": [...]}");
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  auto number = [&ctx](const TemplateJson& n) { return TemplateValue<float>::Parse(n, ctx); };
  if (v.contains("colors")) {
    for (const auto& k : v["colors"]) {
      // The size is checked before the four numbers are read. [0.5, 1, 0, 0] is red at the middle;
      // alpha has a list of its own.
      if (!k.is_array() || k.size() != 4) throw TemplateError("a colour key is [time, r, g, b]");
      colors.push_back({number(k[0]), Color(number(k[1]), number(k[2]), number(k[3]))});
    }
  }
  if (v.contains("alphas")) {
    for (const auto& k : v["alphas"]) {
      // [1, 0] is fully transparent at the end.
      if (!k.is_array() || k.size() != 2) throw TemplateError("an alpha key is [time, alpha]");
      alphas.push_back({number(k[0]), number(k[1])});
    }
  }
  // Keys are passed on in file order; neither their order nor their range is checked here.
  return Gradient(std::move(colors), std::move(alphas));
}

// Reads the list in file order and gives up at the first bad entry, so the Animator gets either
// all the states or none.
std::vector<Animator::StateInfo> ParseStates(const TemplateJson& v, TemplateParseContext& ctx) {
  if (!v.is_array()) throw TemplateError("expected a list of states");
  std::vector<Animator::StateInfo> states;
  for (size_t i = 0; i < v.size(); ++i) {
    const auto& s = v[i];
    // The handler puts the entry's index, counted from 0, before the message: a third state
    // without a clip reports "state 2: a state is ...".
    try {
      if (!s.is_object() || !s.contains("name") || !s.contains("clip")) {
        throw TemplateError("a state is {\"name\": ..., \"clip\": ...}");
      }
      Animator::StateInfo info;
      info.name = TemplateValue<std::string>::Parse(s["name"], ctx);
      info.clip = TemplateValue<std::shared_ptr<AnimationClip>>::Parse(s["clip"], ctx);
      // When left out, speed, loop and next keep the defaults of StateInfo.
      if (s.contains("speed")) info.speed = TemplateValue<float>::Parse(s["speed"], ctx);
      if (s.contains("loop")) info.loop = TemplateValue<bool>::Parse(s["loop"], ctx);
      // next is kept as text and not looked up here, so it may name a state further down the list.
      if (s.contains("next")) info.next = TemplateValue<std::string>::Parse(s["next"], ctx);
      states.push_back(std::move(info));
    } catch (const TemplateError& e) {
      throw TemplateError("state " + std::to_string(i) + ": " + e.what());
    }
  }
  return states;
}

// Shared by the UI skeleton and the world skeleton. The members are named through T, so both
// classes must offer them under the same names, and this helper needs no common base.
template <class T>
void SkeletonFields(ComponentTypeBuilder<T>& t) {
  t.Member("initialSkinName", &T::initialSkinName)
      .Member("startingAnimation", &T::startingAnimation)
      .Member("startingLoop", &T::startingLoop)
      .Member("timeScale", &T::timeScale)
      .Member("unscaledTime", &T::unscaledTime)
      // Last: the skeleton is built from the fields above.
      .Field("skeletonDataAsset", &T::set_skeletonDataAsset);
}

}  // namespace

// --- registration ----------------------------------------------------------------------------

void RegisterMotionComponents(ComponentRegistry& r) {
  // The builder is kept in a variable so that SkeletonFields can add to it. Graphic's setters are
  // listed here because the helper for them in UIComponents.cpp is local to that file.
  auto graphic = r.Register<SkeletonGraphic>();
  graphic.Field("color", &Graphic::set_color)
      .Field("material", &Graphic::set_material)
      .Field("raycastTarget", &Graphic::set_raycastTarget)
      .Field("maskable", &Graphic::set_maskable)
      .Member("freeze", &SkeletonGraphic::freeze);
  // Called after the type's own fields, so that skeletonDataAsset stays the last one registered.
  SkeletonFields(graphic);

  auto world = r.Register<SkeletonAnimation>();
  world.Field("sortingOrder", &SortedRenderer::set_sortingOrder)
      .Field("blendMode", &SortedRenderer::set_blendMode)
      .Member("color", &SkeletonAnimation::color);
  SkeletonFields(world);

  r.Register<ParticleSystem>()
      .Custom<std::shared_ptr<ParticleSettings>>(
          "settings", TemplateValue<std::shared_ptr<ParticleSettings>>::Parse,
          [](ParticleSystem& ps, const std::shared_ptr<ParticleSettings>& s) {
            // A null settings entry leaves the system as it is.
            if (s) s->ApplyTo(ps);
          })
      .Field("sortingOrder", &SortedRenderer::set_sortingOrder)
      .Field("blendMode", &SortedRenderer::set_blendMode);

  // colorGradient needs a parser from this file, while the plain members are read by their type.
  // widthCurve has no entry, so a trail built from a template keeps the default curve, 1 at both
  // ends, and its width comes from widthMultiplier.
  r.Register<TrailRenderer>()
      .Member("time", &TrailRenderer::time)
      .Member("widthMultiplier", &TrailRenderer::widthMultiplier)
      .Member("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Member("emitting", &TrailRenderer::emitting)
      .Member("texture", &TrailRenderer::texture)
      .Custom<Gradient>("colorGradient", ParseGradient,
                        [](TrailRenderer& t, const Gradient& g) { t.colorGradient = g; })
      .Field("sortingOrder", &SortedRenderer::set_sortingOrder)
      .Field("blendMode", &SortedRenderer::set_blendMode);

  // positions is parsed as a whole list and handed over in one SetPositions call; an empty list is
  // passed on too.
  r.Register<LineRenderer>()
      .Custom<std::vector<Vector3>>(
          "positions", TemplateValue<std::vector<Vector3>>::Parse,
          [](LineRenderer& l, const std::vector<Vector3>& p) { l.SetPositions(p); })
      .Member("useWorldSpace", &LineRenderer::useWorldSpace)
      .Member("loop", &LineRenderer::loop)
      .Member("startWidth", &LineRenderer::startWidth)
      .Member("endWidth", &LineRenderer::endWidth)
      .Member("widthMultiplier", &LineRenderer::widthMultiplier)
      .Member("startColor", &LineRenderer::startColor)
      .Member("endColor", &LineRenderer::endColor)
      .Member("texture", &LineRenderer::texture)
      .Field("sortingOrder", &SortedRenderer::set_sortingOrder)
      .Field("blendMode", &SortedRenderer::set_blendMode);

  // The "*" hook takes the names under "on" as they come and hands each to BindClipEvent as the
  // function name, since these names are chosen by the clips and not by the component.
  r.Register<Animation>()
      .Custom<std::vector<std::shared_ptr<AnimationClip>>>(
          "clips", TemplateValue<std::vector<std::shared_ptr<AnimationClip>>>::Parse,
          [](Animation& a, const std::vector<std::shared_ptr<AnimationClip>>& clips) {
            for (const auto& c : clips)
              a.AddClip(c);
          })
      .Field("clip", &Animation::set_clip)
      .Member("playAutomatically", &Animation::playAutomatically)
      .Member("wrapMode", &Animation::wrapMode)
      .EventHook<AnimationEvent>("*", BindClipEvent<Animation>);

  // states stands before defaultState, which names one of them. Keep that order, as with
  // skeletonDataAsset above.
  r.Register<Animator>()
      .Custom<std::vector<Animator::StateInfo>>(
          "states", ParseStates,
          [](Animator& a, const std::vector<Animator::StateInfo>& states) {
            for (const auto& s : states)
              a.AddState(s);
          })
      .Field("defaultState", &Animator::set_defaultState)
      .Member("speed", &Animator::speed)
      .EventHook<AnimationEvent>("*", BindClipEvent<Animator>);

  // Every entry goes through a setter and not straight into a member, so the source can act on the
  // new value.
  r.Register<AudioSource>()
      .Field("clip", &AudioSource::set_clip)
      .Field("loop", &AudioSource::set_loop)
      .Field("volume", &AudioSource::set_volume)
      .Field("pitch", &AudioSource::set_pitch)
      .Field("mute", &AudioSource::set_mute)
      .Field("playOnEnable", &AudioSource::set_playOnEnable);

  // The film and its target are set by the code that plays it (a target made at run time).
  r.Register<VideoPlayer>().Field("clip", &VideoPlayer::set_clip);
}

}  // namespace engine
