#pragma once
// The reward fly effects that show a grant; the callers add the props themselves.
//
// FlyPropItem: a group of icons of one reward. The last icon rests under its count text ("+5",
// "+30min" for 3 CloverGain); the others fly one after another (one frame and flyInterval
// apart) along the reward curve to endPos, and the first arrival counts the top bar's coins up
// and pulses the target. A flight whose time does not exceed flyInterval x icons logs
// "飞行时间不足" and runs flyFinishCallback instead.
//
// With a trail object (the pet's reward fly) only icon 0 flies: DoFlyToTargetWithTrail widens the
// trails to 160 on the way, reacts on arrival and, 0.5 s later, gives the item back to its pool.
// TryAddTagEffect pops a bonus tag for sunlight while its booster acts (+15) and for clover while
// CloverGain is held and the flash event is open (the count doubles); the bonus is shown only.
//
// TrailReward: up to 8 icons flying from one point to a counter 0.08 s apart; each arrival steps
// the counter text by (target - now) / icons, and the last one writes the target and calls back.
// A flight with nothing to count (target not above now) calls back at once.
//
// Main thread only; every sequence runs on the effect's own object and dies with it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/pooling/PoolObjectComponent.h"
#include "playerdata/PropItem.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class TrailRenderer;
}  // namespace engine

namespace MainGame {

class FlyPropItem : public engine::Cloneable<FlyPropItem, TesselFramework::PoolObjectComponent> {
 public:
  static constexpr std::string_view kComponentName = "FlyPropItem";
  static constexpr const char* kDefaultEffect = "PropFlyEffect";
  static constexpr float kArrivedSize = 108;      // icon side at arrival
  static constexpr float kTrailWidth = 160;       // trail width multiplier at arrival
  static constexpr float kTagSide = 122.f / 300;  // tag side over the icon width
  static constexpr int32_t kSunLightBonus = 15;

  // "+" and the count; CloverGain counts ten minutes a unit.
  static std::string CountText(const PropItem& item);
  // The time each copy flies: time - interval x icons, none when that is not above 0.
  static std::optional<float> FlyTime(float time, float interval, size_t icons);
  // The texts of the coin count-up with n icons: now + step ... (n - 1 values), then now + add;
  // the step is add / (n - 1) for n > 1, else add.
  static std::vector<int32_t> CoinCountUp(int32_t now, int32_t add, size_t icons);

  // The bonus tag's picture and count for this item, when one applies now (0 = none).
  struct TagBonus {
    std::string sprite;
    int32_t bonus = 0;
  };
  TagBonus ChooseTag() const;

  std::vector<engine::Ref<engine::Image>> propIcons;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::RectTransform> tagRect;
  engine::Ref<engine::RectTransform> tagGoRect;
  engine::Ref<engine::Image> tagIcon;
  engine::Ref<engine::Transform> tagStartPos;
  engine::Ref<engine::Transform> tagEndPos;
  engine::Ref<engine::GameObject> trailObj;
  float flyInterval = 0.1f;  // seconds between take-offs
  engine::Vector2 size{300, 300};
  bool isLevelPassReward = false;
  engine::Vector3 endPos;
  PropItem propItem;
  std::function<void()> flyFinishCallback;

  void RefreshShow();
  void SetSize(engine::Vector2 value);
  void SetSunBoostSize();
  void ResetState();
  void SetTrailSortOrder(int order);
  engine::Routine DoFlyToTarget(float time);
  // DoFlyToTarget(time) on this item, for callers that only start a flight: once its last
  // icon has landed and its count has faded the item goes back to its pool, so the icons of a
  // shown reward do not stay in the scene. The handle is DoFlyToTarget's: it ends when the last
  // icon has set off, as a caller that waits for the flight expects.
  engine::RoutineHandle StartFlyToTarget(float time);
  engine::Routine DoFlyToTargetWithTrail(float flyTime);
  void TryAddTagEffect();
  void OnReset2Cache() override;
  // The top bar's coin text, when one is open (the home screen's counter); set by the caller.
  engine::Ref<engine::Text> coinText;
  bool targetAnimPlayed() const { return m_TargetAnimPlayed; }

 protected:
  void OnEnable() override;

 private:
  void OnArrive();
  engine::Routine RecycleAfterFlight(engine::RoutineHandle flight, float time);
  void ResizeIcon(engine::Image* icon, float time);
  engine::Routine TagEffect();
  std::vector<engine::TrailRenderer*> Trails() const;
  bool m_TargetAnimPlayed = false;
  float m_TrailWidth = 0;
};

class TrailReward : public engine::Cloneable<TrailReward> {
 public:
  static constexpr std::string_view kComponentName = "TrailReward";
  static constexpr int32_t kMaxIcons = 8;
  static constexpr float kTakeOffGap = 0.08f;  // seconds
  static constexpr float kWaitEnd = 0.5f;      // seconds after the last arrival

  std::vector<engine::Ref<engine::Image>> items;
  std::vector<engine::Ref<engine::GameObject>> flyFinishEffect;

  void StartAnim(int sort, engine::Text* text, int32_t nowValue, int32_t targetValue,
                 engine::Vector3 startPos, engine::Vector3 endPos, std::function<void()> callback,
                 float scale, float animTime);
  void OnItemFlyFinish(int index);
  int32_t count() const { return m_Count; }
  int32_t delta() const { return m_Delta; }
  bool allFinish() const { return m_AllFinish; }

 private:
  engine::Routine DoAnim(float animTime);
  engine::Ref<engine::Text> m_Text;
  int32_t m_NowValue = 0;
  int32_t m_TargetValue = 0;
  int32_t m_Count = 0;
  int32_t m_Delta = 0;
  engine::Vector3 m_StartPos, m_EndPos;
  float m_TargetScale = 1;
  std::function<void()> m_Action;
  int32_t m_FlyEndCount = 0;
  bool m_AllFinish = false;
};

}  // namespace MainGame
