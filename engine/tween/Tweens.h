#pragma once
// Tweens: the runner that advances every tween once a frame, its global settings, generic value
// tweens, and look-ups by target or id.
//
// Tweens and their settings belong to the current Engine (its tween runner advances them in the
// update pass, after the behaviours' Update, before the routines): a new Engine starts with no
// tweens and the default settings, and the tweens of an engine end without callbacks when it
// goes. Making a tween or changing a setting needs an engine (std::logic_error without one);
// the look-ups reach nothing without one. Tweens::Update advances them by hand (benchmarks).
//
//   Tweens::Setup(false, true, TweenLogLevel::ErrorsOnly);   // at start-up
//   float volume = 1;
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 2.0f);
//   Tweens::FromTo(0, 100, 1.0f, [label](float v) { label->Show(int(v)); });
//   Tweens::Kill(image);                                       // every tween on the image
#include <functional>
#include <string_view>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenLogLevel : int {
  None = 0,        // nothing
  ErrorsOnly = 1,  // failures only
  Warnings = 2,    // also refused calls and lost targets (the default)
  Verbose = 3,     // also notes
};

class Tweens {
 public:
  // The start-up settings: recycling of every tween by default, safe mode, log level.
  static void Setup(bool recycleAllByDefault, bool useSafeMode, TweenLogLevel logLevel);

  // Safe mode (on by default): a tween whose target is destroyed stops without a word. Off, the
  // same happens with a warning line, so that such places can be found.
  static bool useSafeMode();
  static void set_useSafeMode(bool value);
  static TweenLogLevel logLevel();
  static void set_logLevel(TweenLogLevel value);
  // Settings every new tween starts with.
  static bool defaultRecyclable();
  static void set_defaultRecyclable(bool value);
  static bool defaultAutoKill();
  static void set_defaultAutoKill(bool value);
  static Ease defaultEase();  // OutQuad
  static void set_defaultEase(Ease value);
  // A factor on every tween's time (scaled and unscaled alike).
  static float timeScale();
  static void set_timeScale(float value);

  // --- generic tweens: from the getter's value (read when the tween starts) to end
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end,
                  float duration);  // rounded to the nearest integer
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);
  // From a given start to end; setter receives every value.
  static Tween FromTo(float from, float to, float duration, std::function<void(float)> setter);
  static Tween FromTo(int from, int to, float duration, std::function<void(int)> setter);
  static Tween FromTo(Vector3 from, Vector3 to, float duration,
                      std::function<void(Vector3)> setter);
  static Tween FromTo(Color from, Color to, float duration, std::function<void(Color)> setter);

  static Sequence NewSequence();

  // --- look-ups (top-level tweens and sequences; a sequence counts as tweening what the tweens
  // inside it tween). Each returns how many tweens it reached.
  static int Kill(const Object* target, bool complete = false);
  static int KillById(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object* target);
  static int Pause(const Object* target);
  static int Play(const Object* target);
  // True when a tween that is playing (or paused, with alsoPaused) works on target.
  static bool IsTweening(const Object* target, bool alsoPaused = false);
  static int TotalActive();
  static int TotalPlaying();

  // Advances every tween by hand: deltaTime for scaled tweens, unscaledDeltaTime for the others.
  static void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
