#pragma once
// UIAnimation: the board's own small animation component. It animates one property of the object
// it sits on from a start value to an end value, once per frame on scaled game time; the static
// factories create or reuse one such component per property and object.
//
//   auto* a = UIAnimation::PositionY(tile, 0.0f, 240.0f, 0.3f);   // from 0 to 240
//   a->AddFinished([](engine::GameObject*) { ... });
//   a->Play();                                                     // no factory plays
//
// Rules the tiles and the grid rely on:
//   - GetUIAnimation reuses the first live component of the same type on the object, so a new
//     animation of a property takes over the one already running there, its finish callbacks
//     included, and restarts it. A component being removed (isDestroyed) is never reused.
//   - Progress x = min(t, duration) / duration (1 for duration 0); numeric values are not
//     clamped (a custom curve may overshoot), colours clamp the eased progress to [0, 1].
//   - Stop() leaves the property where it is and calls nothing.
//   - At the end of a pass: None removes the component when destroyOnFinish (every factory sets
//     it) and then calls the finish callbacks; Reverse swaps the ends and plays again; Repeat
//     plays again (from the current value when useCurrentFrom).
//   - A missing target part (rectangle, canvas group, graphic) is logged once per Play, naming
//     the type, the object and the part, and the animation does not start.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/shared/AnimationCurve.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

namespace UI::Board {

class UIAnimation : public engine::Cloneable<UIAnimation> {
 public:
  static constexpr std::string_view kComponentName = "UIAnimation";

  // The animated property.
  enum class Type : int {
    PositionX = 0,  // anchored position x
    PositionY = 1,  // anchored position y
    ScaleX = 2,     // local scale x
    ScaleY = 3,     // local scale y
    RotationZ = 4,  // local z rotation, degrees
    Width = 5,      // size delta x
    Height = 6,     // size delta y
    Color = 7,      // the graphic's colour
    Alpha = 8,      // the canvas group's alpha
  };
  // What happens at the end of a pass.
  enum class LoopType : int {
    None = 0,     // stop (and remove when destroyOnFinish)
    Repeat = 1,   // play again
    Reverse = 2,  // swap the ends and play again
  };
  // The easing of the progress.
  enum class Style : int {
    Linear = 0,
    EaseIn = 1,   // x cubed
    EaseOut = 2,  // 1 - (1 - x) cubed
    Custom = 3,   // animationCurve at x
  };
  using FinishCallback = std::function<void(engine::GameObject*)>;

  // --- fields, in their order (the first ones may come from a template) ---
  std::string id;  // group name for the by-id operations
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 1;    // seconds of one pass
  float startDelay = 0;  // seconds before a pass starts
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  engine::AnimationCurve animationCurve;
  float elapsedTime = 0;
  float fromValue = 0, toValue = 0;
  engine::Color fromColor = engine::Color::white(), toColor = engine::Color::white();
  bool isPlaying = false;
  bool destroyOnFinish = false;
  bool isDestroyed = false;
  engine::Ref<engine::RectTransform> rectT;
  engine::Ref<engine::Graphic> graphic;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool canvasGroupAdded = false;

  bool IsPlaying() const { return isPlaying; }
  void Play();
  void Stop() { isPlaying = false; }

  // The callbacks of the end of a pass without loop, in the order added.
  void AddFinished(FinishCallback callback);
  void ClearFinished() { m_OnAnimationFinished.clear(); }
  bool HasFinished() const { return !m_OnAnimationFinished.empty(); }

  // --- the value of a time (pure, open for tests) ---
  // x = min(t, duration) / duration; 1 when duration is 0.
  static float Progress(float t, float duration);
  float Ease(float x) const;
  float ValueAt(float t) const;
  engine::Color ColorAt(float t) const;

  // --- factories (none plays: the caller calls Play) ---
  // One factory, the animated property as data; each numeric property has one by its name:
  //   UIAnimation::ScaleX(target, to, duration)        from the current value (useCurrentFrom)
  //   UIAnimation::ScaleX(target, from, to, duration)  from `from` (useCurrentFrom cleared)
  // Both set destroyOnFinish.
  template <Type kType>
  struct Factory {
    UIAnimation* operator()(engine::GameObject* target, float to, float duration) const {
      return CreateAnimation(kType, target, true, 0, to, duration);
    }
    UIAnimation* operator()(engine::GameObject* target, float from, float to,
                            float duration) const {
      return CreateAnimation(kType, target, false, from, to, duration);
    }
  };
  static constexpr Factory<Type::PositionX> PositionX{};
  static constexpr Factory<Type::PositionY> PositionY{};
  static constexpr Factory<Type::ScaleX> ScaleX{};
  static constexpr Factory<Type::ScaleY> ScaleY{};
  static constexpr Factory<Type::RotationZ> RotationZ{};
  static constexpr Factory<Type::Width> Width{};
  static constexpr Factory<Type::Height> Height{};
  static constexpr Factory<Type::Alpha> Alpha{};
  static UIAnimation* Color(engine::Graphic* target, engine::Color to, float duration);
  static UIAnimation* Color(engine::Graphic* target, engine::Color from, engine::Color to,
                            float duration);

  static UIAnimation* CreateAnimation(Type type, engine::GameObject* target, bool useCurrentFrom,
                                      float from, float to, float duration);
  static UIAnimation* CreateColorAnimation(engine::GameObject* target, bool useCurrentFrom,
                                           engine::Color from, engine::Color to, float duration);
  static UIAnimation* CreateUIAnimation(engine::GameObject* target, Type type, bool useCurrentFrom,
                                        float duration);
  // The first live component of that type, else a new one.
  static UIAnimation* GetUIAnimation(engine::GameObject* target, Type type);
  // The first component of that type, one being removed included; null for none.
  static UIAnimation* GetAnimation(engine::GameObject* target, Type type);
  static std::vector<UIAnimation*> GetAnimationsById(engine::GameObject* target,
                                                     const std::string& id);
  static void PlayAllById(engine::GameObject* target, const std::string& id);
  static void StopAllById(engine::GameObject* target, const std::string& id);
  static void DestroyAllAnimations(engine::GameObject* target);

  // Marks it removed, removes it at the end of the frame, and the canvas group it added.
  void DestroyAnimation();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
  void Update() override;

 private:
  void Init();
  bool Check() const;
  void SetFromValue();
  void Apply(float t);
  void EndPass();
  engine::Routine DelayedStart(float delay);

  std::vector<FinishCallback> m_OnAnimationFinished;
  engine::RoutineHandle m_DelayRoutine;
};

constexpr auto EnumNames(UIAnimation::Type) {
  using enum UIAnimation::Type;
  return base::EnumTable<UIAnimation::Type>({{PositionX, "PositionX"},
                                             {PositionY, "PositionY"},
                                             {ScaleX, "ScaleX"},
                                             {ScaleY, "ScaleY"},
                                             {RotationZ, "RotationZ"},
                                             {Width, "Width"},
                                             {Height, "Height"},
                                             {Color, "Color"},
                                             {Alpha, "Alpha"}});
}
constexpr auto EnumNames(UIAnimation::LoopType) {
  using enum UIAnimation::LoopType;
  return base::EnumTable<UIAnimation::LoopType>(
      {{None, "None"}, {Repeat, "Repeat"}, {Reverse, "Reverse"}});
}
constexpr auto EnumNames(UIAnimation::Style) {
  using enum UIAnimation::Style;
  return base::EnumTable<UIAnimation::Style>(
      {{Linear, "Linear"}, {EaseIn, "EaseIn"}, {EaseOut, "EaseOut"}, {Custom, "Custom"}});
}

}  // namespace UI::Board
