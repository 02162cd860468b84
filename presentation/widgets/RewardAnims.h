#pragma once
// WordObjUpAnim: a reward label ("+N" with the item's icon) that bobs down, waits, rises and fades
// out when enabled, then takes itself off its object (the faded object stays for its owner).
//
// TweenBehaviour: the base of components that play one configured tween, at their first frame
// when m_AutoPlayOnStart. PositionTweenBehaviour moves its object from a start to an end position
// (local or world) over a duration with an ease and a delay; with m_IsLoop, back and forth.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace TesselFramework {

class WordObjUpAnim : public engine::Cloneable<WordObjUpAnim> {
 public:
  static constexpr std::string_view kComponentName = "WordObjUpAnim";

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Transform> item;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> text;

  void UpdateIcon(const std::shared_ptr<engine::Sprite>& spr);
  void UpdateText(const std::string& str);

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class TweenBehaviour : public engine::Cloneable<TweenBehaviour> {
 public:
  bool m_DebugFlag = false;  // the authoring tool's replay switch
  bool m_AutoPlayOnStart = false;
  bool m_IsLoop = false;

  virtual void StartAnim(float delayTime) { (void)delayTime; }
  virtual void StopAnim() {}

 protected:
  void Start() override;
};

class PositionTweenBehaviour : public engine::Cloneable<PositionTweenBehaviour, TweenBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "PositionTweenBehaviour";

  engine::Vector3 m_StartPos;
  engine::Vector3 m_EndPos;
  bool m_IsLocal = true;
  float m_Duration = 1;  // seconds
  engine::Ease m_Ease = engine::Ease::OutQuad;
  float m_Delay = 0;  // seconds

  void StartAnim(float delayTime) override;
  void StopAnim() override;

 private:
  engine::Tween m_Tween;
};

}  // namespace TesselFramework
