#pragma once
// FlyPropAnim: the component of the flying-icon template "AddCoinsAnim". A group of identical
// icons bursts out around a point and flies one after another along the reward curve to a
// target, where each icon gives way to its arrival effect (entry i of flyFinishEffect belongs to
// icon i). Whoever starts a flight instantiates the template and owns the object; this component
// only animates it. Three entries:
//
//   entry                     canvas order   scatter            sound           icon size tween
//   ShowIcon + Fly            the caller's   at set-up if split none (caller's) to 108 x 108
//   PlayAddCoinsAnim          sort + 1       after one frame    "reward_coins"  to 108 x 108
//   PlayCoinsFlyAnim          sort + 1       none               "reward_coins"  none
//
// Icons take off one frame plus 0.05 s apart (an icon destroyed before its turn is skipped
// without the wait, and the index still counts it); each flies 0.6 s. One second after the last
// take-off the completion callback runs once and is cleared; 0.3 s later the prop flight
// destroys its object when isAutoDestroy, while the coin burst and the coin flight leave it in
// place with the icons hidden and the arrival effects shown.
//
// Main thread only; every wait runs on this component and dies with its object.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewBinding.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class SortedRenderer;
class Sprite;
}  // namespace engine

namespace MainGame {

class FlyPropAnim : public engine::Cloneable<FlyPropAnim> {
 public:
  static constexpr std::string_view kComponentName = "FlyPropAnim";
  static constexpr const char* kTemplate = "UI/Effects/AddCoinsAnim";
  static constexpr float kTakeOffGap = 0.05f;  // seconds after the frame wait
  static constexpr float kFlyTime = 0.6f;      // seconds, five legs of 0.12 s
  static constexpr float kArrivedSize = 108;   // icon side at arrival
  static constexpr float kCallbackDelay = 1;   // seconds after the last take-off
  static constexpr float kEndDelay = 0.3f;     // seconds after the callback

  static void DescribeView(engine::ViewFields<FlyPropAnim>& v);

  std::vector<engine::Ref<engine::GameObject>> flyFinishEffect;
  std::vector<engine::Ref<engine::Image>> propIcon;          // flight order; child 0 is the trail
  std::vector<engine::Ref<engine::RectTransform>> propRect;  // parallel to propIcon
  engine::Ref<engine::Canvas> canvas;
  // Template fields.
  float radiusMin = 80;
  float radiusMax = 140;
  bool isAutoDestroy = true;
  bool split = true;

  // Where icon i lands when scattered with radius r and an angle step of stepDegrees: at
  // i x stepDegrees on the circle of radius r around the origin.
  static engine::Vector3 ScatterPosition(int index, float radius, int stepDegrees);

  // Every icon shows the picture; a size other than (0, 0) resizes every icon rectangle.
  void UpdateIcon(const std::shared_ptr<engine::Sprite>& icon, engine::Vector2 size);
  void UpdateIcon(const std::string& iconName, engine::Vector2 size);
  // Prepares a prop flight with callback as its completion; starts nothing.
  void ShowIcon(int sort, engine::Vector3 end, std::function<void()> callback);
  // Starts the prop flight. With isClear the completion becomes callback alone; without it
  // callback runs after the one already set.
  void Fly(std::function<void()> callback, bool isClear);
  // The coin burst: icons scatter around the object's origin and fly to end.
  void PlayAddCoinsAnim(int sort, engine::Vector3 end, std::function<void()> callback);
  // Coins fly from where the template placed them.
  void PlayCoinsFlyAnim(int sort, engine::Vector3 end, std::function<void()> callback);

  engine::Vector3 end() const { return m_End; }

 private:
  void SetUp(int sort, engine::Vector3 end, std::function<void()> callback, bool canvasOrder);
  void ResetIcons(bool scatter);
  void PlaceEffects();
  void FlyOne(size_t index, bool sizeTween);
  void InvokeAction();
  engine::Routine LaunchAll(bool sizeTween);
  engine::Routine StartFly();
  engine::Routine PlayAnim();
  engine::Routine CoinsFly();

  engine::Vector3 m_Start;
  engine::Vector3 m_End;
  std::vector<std::function<void()>> m_Action;
  std::vector<engine::Ref<engine::SortedRenderer>> m_Renderers;
  bool m_RenderersFetched = false;
};

}  // namespace MainGame
