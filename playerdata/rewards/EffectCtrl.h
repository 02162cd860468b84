#pragma once
// EffectCtrl: flies an earned profile frame to the top bar (the achievement reward uses it).
//
//   EffectCtrl::S().FlyBoard(EffectCtrl::S().CreateBoard(frame, from), from, to, 0.8f, done);
//
// BoardItem: the least of the profile-frame cell that a flight needs: the picture, its trail, its
// button and its collect effect. PlayFly sounds "light_fly" and shows the trail;
// PlayCollectEffect hides trail and button, shows the effect and takes the component off 0.6 s
// later (the object stays for its owner, the top bar).
//
// Without an open top bar nothing flies: CreateBoard answers null and FlyBoard calls back at once.
// Main thread only.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "framework/app/TSingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace MainGame {

class BoardItem : public engine::Cloneable<BoardItem> {
 public:
  static constexpr std::string_view kComponentName = "BoardItem";
  static constexpr const char* kTemplate = "UI/Effects/BoardItem";
  static constexpr float kCollectLinger = 0.6f;  // seconds

  static void DescribeView(engine::ViewFields<BoardItem>& v);

  engine::Ref<engine::Image> img;
  engine::Ref<engine::GameObject> trail;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> collectEffect;
  bool isUnlock = false;

  void InitShow(const std::shared_ptr<engine::Sprite>& sprite);
  void PlayFly();
  void PlayCollectEffect();
};

class EffectCtrl : public TesselFramework::TSingleton<EffectCtrl> {
 public:
  static constexpr float kArrivedScale = 0.2f;

  BoardItem* CreateBoard(const std::shared_ptr<engine::Sprite>& id, engine::Vector3 startPos);
  BoardItem* FlyBoard(const std::shared_ptr<engine::Sprite>& id, engine::Vector3 startPos,
                      engine::Vector3 endPos, float interval, std::function<void()> callBack);
  void FlyBoard(BoardItem* item, engine::Vector3 startPos, engine::Vector3 endPos, float interval,
                std::function<void()> callBack);
};

}  // namespace MainGame
