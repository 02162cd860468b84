/*
 * Free functions that read and write the state of engine objects passed in by the caller, keeping
 * none of their own between calls. Most are a single step: fetch a transform, camera or clip,
 * compute a value, write it back. A few build on others here: the layer setter walks the tree
 * through IterateScenet, both functions that place a UI target share PlaceAtViewport, HexToColor
 * reads its channels through HexByte, and CallWithDelay hands DoCallWithDelay to a host as a
 * coroutine. Where several engine calls follow each other, their order matters, because a later
 * one reads or overrides what an earlier one set.
 */
#include "framework/extensions/CustomExtensions_Scene.h"

#include <cmath>
#include <deque>
#include <stdexcept>
#include <utility>

#include "base/Hex.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace TesselFramework::CustomExtensions {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// ---- transforms ---------------------------------------------------------------------------

void ResetTrs(GameObject* object) {
  Transform* t = object->transform();
  t->set_localPosition(Vector3::zero());
  t->set_localScale(Vector3::one());
  t->set_localRotation(engine::Quaternion::identity());
}

void ResetTrans(Transform* transform, float scaleRate, bool local) {
  (void)local;
  transform->set_localPosition(Vector3::zero());
  transform->set_localEulerAngles(Vector3::zero());
  transform->set_localScale(Vector3(scaleRate, scaleRate, scaleRate));
}

void ResetLocalAngle(GameObject* object) {
  object->transform()->set_localEulerAngles(Vector3::zero());
}
void ResetLocalPos(GameObject* object) {
  object->transform()->set_localPosition(Vector3::zero());
}
void SetLocalPos(GameObject* object, Vector3 position) {
  object->transform()->set_localPosition(position);
}
void SetPos(GameObject* object, Vector3 position) {
  object->transform()->set_position(position);
}
void SetAngle(GameObject* object, Vector3 angles) {
  object->transform()->set_localEulerAngles(angles);
}

void SetX(Transform* transform, float x) {
  Vector3 p = transform->position();
  transform->set_position({x, p.y, p.z});
}
void SetY(Transform* transform, float y) {
  Vector3 p = transform->position();
  transform->set_position({p.x, y, p.z});
}
void SetZ(Transform* transform, float z) {
  Vector3 p = transform->position();
  transform->set_position({p.x, p.y, z});
}
void SetLocalX(Transform* transform, float x) {
  Vector3 p = transform->localPosition();
  transform->set_localPosition({x, p.y, p.z});
}
void SetLocalY(Transform* transform, float y) {
  Vector3 p = transform->localPosition();
  transform->set_localPosition({p.x, y, p.z});
}
void SetLocalZ(Transform* transform, float z) {
  Vector3 p = transform->localPosition();
  transform->set_localPosition({p.x, p.y, z});
}

void LookAtXZ(Transform* transform, Vector3 target) {
  const Vector3 from = transform->position();
  const float dx = target.x - from.x;
  const float dz = target.z - from.z;
  if (dx == 0 && dz == 0) return;  // no direction to turn to
  // Forward is +z: the turn about y that points it along (dx, 0, dz).
  const float yaw = std::atan2(dx, dz) * 57.29578f;
  // Replaces the whole world rotation, so an earlier tilt about x or z is lost. A target straight
  // along +x (dx 1, dz 0) gives a yaw of 90 degrees.
  transform->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
}

std::vector<Transform*> GetChildTrsList(Transform* transform) {
  std::vector<Transform*> children;
  const int count = transform->childCount();
  children.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    children.push_back(transform->GetChild(i));
  return children;
}

void SetPivotOnly(engine::RectTransform* rectTransform, engine::Vector2 pivot) {
  if (rectTransform == nullptr) return;
  // Pivot, rectangle and scale are read before the pivot is written, since the offset needs the
  // old pivot.
  const engine::Vector2 old = rectTransform->pivot();
  const engine::Rect rect = rectTransform->rect();
  const Vector3 scale = rectTransform->localScale();
  // The offset is the way from the new pivot to the old one, scaled and rotated. For width 100,
  // scale 1, no rotation and pivot x going from 0 to 0.5, it is 100 * (0 - 0.5) = -50, and
  // subtracting it below moves the position by +50, to the rectangle's middle.
  const Vector3 offset =
      rectTransform->rotation() * Vector3(scale.x * rect.width * (old.x - pivot.x),
                                          scale.y * rect.height * (old.y - pivot.y), 0);
  rectTransform->set_pivot(pivot);
  rectTransform->set_localPosition(rectTransform->localPosition() - offset);
}

// ---- scene tree ---------------------------------------------------------------------------

void IterateScenet(GameObject* root, const std::function<void(GameObject*)>& handle) {
  // The queue holds plain pointers that keep nothing alive, so an object must still exist when its
  // turn comes.
  std::deque<GameObject*> queue{root};
  while (!queue.empty()) {
    GameObject* object = queue.front();
    queue.pop_front();
    // Queued before the handle runs, so children it adds are not visited.
    for (const auto& child : object->children())
      queue.push_back(child.get());
    if (handle) handle(object);
  }
}

void SetAllLayer(GameObject* root, int layer) {
  IterateScenet(root, [layer](GameObject* object) { object->set_layer(layer); });
}

Transform* FindFunc(Transform* transform, std::string_view name, bool fullMatch, bool ignoreCase) {
  // Tried first at each level, so a direct child wins over a deeper match. The recursion below is
  // depth first: a match deep under the first child is returned before a shallower one under the
  // second.
  if (Transform* direct = transform->Find(name)) return direct;
  for (int i = 0; i < transform->childCount(); ++i) {
    if (Transform* found = FindFunc(transform->GetChild(i), name, fullMatch, ignoreCase)) {
      return found;
    }
  }
  return nullptr;
}

// ---- colours and screen -------------------------------------------------------------------

namespace {

float HexByte(std::string_view hex, size_t at) {
  // Checked before either digit is read, so a short text is reported as too short even when its
  // last character is not a hex digit.
  if (hex.size() < at + 2) throw std::out_of_range("colour text has too few hex digits");
  int value = 0;
  for (size_t i = at; i < at + 2; ++i) {
    const int digit = base::HexDigitValue(hex[i]);
    if (digit < 0) {
      throw std::invalid_argument("colour text holds a character that is not a hex digit");
    }
    // The first digit weighs 16: "80" gives 8 * 16 + 0 = 128, which is returned as 128 / 255,
    // about 0.502.
    value = value * 16 + digit;
  }
  return static_cast<float>(value) / 255.0f;
}

}  // namespace

engine::Color HexToColor(std::string_view hex, bool alpha) {
  if (!hex.empty() && hex.front() == '#') {
    // The piece between the first "#" and the next one.
    hex.remove_prefix(1);
    // Without a second "#", find returns npos and substr keeps the whole rest. "#11#2233" leaves
    // only "11", so reading green throws.
    hex = hex.substr(0, hex.find('#'));
  }
  const float r = HexByte(hex, 0);
  const float g = HexByte(hex, 2);
  const float b = HexByte(hex, 4);
  // Without alpha the digits from position 6 on are not looked at and the colour is opaque.
  const float a = alpha ? HexByte(hex, 6) : 1.0f;
  return {r, g, b, a};
}

float Pixel2DP(float pixel) {
  // At 320 dpi, 100 pixels give 100 * 160 / 320 = 50 points; DP2Pixel turns 50 back into 100.
  return pixel * 160 / engine::Screen::dpi();
}
float DP2Pixel(float dp) {
  return engine::Screen::dpi() / 160 * dp;
}

// ---- coordinates --------------------------------------------------------------------------

namespace {

void PlaceAtViewport(engine::Camera* uiCamera, Vector3 viewport, Transform* uiTarget) {
  uiTarget->set_position(uiCamera->ViewportToWorldPoint(viewport));
  // The local position is read back only after the world position is set, because that write
  // changes the local z as well. Flattening z first would be undone.
  const Vector3 local = uiTarget->localPosition();
  uiTarget->set_localPosition({local.x, local.y, 0});
}

}  // namespace

void ScreenPosition2UIPosition(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                               Vector3 posInScreen, Transform* uiTarget) {
  PlaceAtViewport(uiCamera, sceneCamera->ScreenToViewportPoint(posInScreen), uiTarget);
}

void ScenePosition2UIPosition(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                              Vector3 posInScene, Transform* uiTarget) {
  PlaceAtViewport(uiCamera, sceneCamera->WorldToViewportPoint(posInScene), uiTarget);
}

Vector3 UIPosToScenePos(engine::Camera* sceneCamera, engine::Camera* uiCamera, Vector3 uiPos) {
  // The distance from the UI camera travels in the viewport point's z and serves as the depth for
  // the scene camera; the resulting world z is then dropped.
  const Vector3 world = sceneCamera->ViewportToWorldPoint(uiCamera->WorldToViewportPoint(uiPos));
  return {world.x, world.y, 0};
}

// ---- delayed calls ------------------------------------------------------------------------

engine::Routine DoCallWithDelay(std::function<void()> call, float delay) {
  // Both parameters are taken by value, so the coroutine keeps its own copies while it is
  // suspended and the caller's may be gone by then.
  if (delay <= 0) {
    co_await engine::WaitFrame();
  } else {
    const float start = engine::Time::time();
    // Checked again after each frame: with start 10.0 and delay 0.5 the loop ends on the first
    // frame whose time is 10.5 or more, so the call can come up to a frame late.
    while (engine::Time::time() < start + delay)
      co_await engine::WaitFrame();
  }
  if (call) call();
}

void PlayAnim(engine::Animation* animation, const std::string& clipName) {
  if (animation == nullptr || animation->GetClip(clipName) == nullptr) return;
  animation->Play(clipName);
  // SampleAnim leaves a state at speed 0; without this reset a clip sampled earlier would stay
  // frozen when played.
  animation->GetState(clipName)->speed = 1;
}

void SampleAnim(engine::Animation* animation, const std::string& stateName, float normalizedTime) {
  // Play's result doubles as the test that the state exists, so the state fetched next can be used
  // without a null check.
  if (animation == nullptr || !animation->Play(stateName)) return;
  engine::AnimationClipState* state = animation->GetState(stateName);
  state->speed = 1;
  state->set_normalizedTime(normalizedTime);
  // Set last, so that the state stays at the chosen time instead of running on.
  state->speed = 0;
}

void SampleAnim(engine::Animator* animator, const std::string& stateName, float normalizedTime,
                int layer) {
  if (animator == nullptr) return;
  // Playback mode is left before Play and entered again after it, so that the state change happens
  // outside that mode.
  animator->StopPlayback();
  animator->Play(stateName, layer, normalizedTime);
  animator->StartPlayback();
}

void AddAnimationEventAndPlay(engine::Animation* animation, const std::string& clipName,
                              const std::string& eventFunction) {
  if (animation == nullptr) return;
  engine::AnimationClip* clip = animation->GetClip(clipName);
  if (clip == nullptr) return;
  engine::AnimationEvent event;
  // The clip's length as event time puts the event at its end. No check is made for an equal event
  // already on the clip, so a second call with the same arguments adds another.
  event.time = clip->length;
  event.functionName = eventFunction;
  clip->AddEvent(std::move(event));
}

void AddListener(engine::Button* button, const engine::UIEvent<>::Listener& action) {
  button->onClick().AddListener(action);
}

engine::RoutineHandle CallWithDelay(engine::Behaviour* host, float delay,
                                    std::function<void()> call) {
  // The callable is moved into the routine, and the returned handle belongs to the host's
  // coroutine.
  return host->StartCoroutine(DoCallWithDelay(std::move(call), delay));
}

}  // namespace TesselFramework::CustomExtensions
