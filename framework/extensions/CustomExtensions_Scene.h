#pragma once
// CustomExtensions, part two: small operations on engine objects - transforms, the scene tree
// and its layers, colours, screen density and the delayed call. (The operations on plain values
// are in CustomExtensions_Values.h; include CustomExtensions.h for both.)
//
// Sections: transforms - scene tree - colours and screen - coordinates - clip players - widgets
// - delayed calls.
//
// Every member runs on the main thread and expects live, non-null objects.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/MathTypes.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"

namespace TesselFramework::CustomExtensions {

// ---- transforms ---------------------------------------------------------------------------

// Local position 0, local scale 1, local rotation identity.
void ResetTrs(engine::GameObject* object);
// Local position and angles 0, local scale scaleRate on every axis; `local` changes nothing.
void ResetTrans(engine::Transform* transform, float scaleRate = 1, bool local = true);
void ResetLocalAngle(engine::GameObject* object);
void ResetLocalPos(engine::GameObject* object);
void SetLocalPos(engine::GameObject* object, engine::Vector3 position);
void SetPos(engine::GameObject* object, engine::Vector3 position);
// Local Euler angles in degrees.
void SetAngle(engine::GameObject* object, engine::Vector3 angles);
// The world position with only one axis replaced.
void SetX(engine::Transform* transform, float x);
void SetY(engine::Transform* transform, float y);
void SetZ(engine::Transform* transform, float z);
// The local position with only one axis replaced.
void SetLocalX(engine::Transform* transform, float x);
void SetLocalY(engine::Transform* transform, float y);
void SetLocalZ(engine::Transform* transform, float z);
// Turns about the vertical axis only, so that the transform looks towards target's x and z.
void LookAtXZ(engine::Transform* transform, engine::Vector3 target);
// The direct children in sibling order.
std::vector<engine::Transform*> GetChildTrsList(engine::Transform* transform);
// Moves the pivot and the position together, so the rectangle keeps its place on screen.
// Does nothing for a null rectangle.
void SetPivotOnly(engine::RectTransform* rectTransform, engine::Vector2 pivot);

// ---- scene tree ---------------------------------------------------------------------------

// Breadth first: root, its children in sibling order, then the grandchildren level by level,
// active or not. Children that handle adds to an object are not visited. A null handle visits
// without calling.
void IterateScenet(engine::GameObject* root,
                   const std::function<void(engine::GameObject*)>& handle);
// The layer of root and every descendant, inactive ones included.
void SetAllLayer(engine::GameObject* root, int layer);
// The first descendant found by name (or "/"-separated path): the direct children first, then
// each child's subtree in sibling order. Names match exactly; fullMatch and ignoreCase are not
// used.
engine::Transform* FindFunc(engine::Transform* transform, std::string_view name,
                            bool fullMatch = true, bool ignoreCase = false);

template <class T>
T* FindWithSubString(engine::Transform* transform, std::string_view name, bool fullMatch = true,
                     bool ignoreCase = false) {
  engine::Transform* found = FindFunc(transform, name, fullMatch, ignoreCase);
  return found ? found->GetComponent<T>() : nullptr;
}

// The object's component T, added when it has none.
template <class T>
T* AddMissingComponent(engine::GameObject* object) {
  if (T* existing = object->GetComponent<T>()) return existing;
  return object->AddComponent<T>();
}

// ---- colours and screen -------------------------------------------------------------------

// "#RRGGBB" or "RRGGBB" (either letter case), with "AA" after it when alpha is true; characters
// after those read are ignored. Throws std::invalid_argument for a character that is not a hex
// digit and std::out_of_range for too few digits.
engine::Color HexToColor(std::string_view hex, bool alpha = false);

// Density-independent points at the reference density 160 dpi.
float Pixel2DP(float pixel);
float DP2Pixel(float dp);

// ---- coordinates --------------------------------------------------------------------------

// Places uiTarget over a screen point as the scene camera sees it: the point's viewport position
// (its z passing through as the distance) taken to the world by the UI camera, then the
// target's local z set to 0.
void ScreenPosition2UIPosition(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                               engine::Vector3 posInScreen, engine::Transform* uiTarget);
// The same for a point of the scene.
void ScenePosition2UIPosition(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                              engine::Vector3 posInScene, engine::Transform* uiTarget);
// The scene point (z 0) under a UI point.
engine::Vector3 UIPosToScenePos(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                                engine::Vector3 uiPos);

// ---- clip players -------------------------------------------------------------------------
// Each does nothing when the player is null or has no clip (or state) of that name.

// Plays the clip at speed 1.
void PlayAnim(engine::Animation* animation, const std::string& clipName);
// Holds the clip's pose at normalizedTime (0..1 of its length): plays it, moves it there and
// sets its speed to 0.
void SampleAnim(engine::Animation* animation, const std::string& stateName, float normalizedTime);
// On a state player: leaves playback mode, plays the state on the layer from normalizedTime and
// returns to playback mode.
void SampleAnim(engine::Animator* animator, const std::string& stateName, float normalizedTime,
                int layer);
// Adds an event at the clip's end that calls the method named eventFunction on the object's
// components; starts no playback.
void AddAnimationEventAndPlay(engine::Animation* animation, const std::string& clipName,
                              const std::string& eventFunction);

// ---- widgets ------------------------------------------------------------------------------

// Adds action to the button's click listeners, after the ones already there.
void AddListener(engine::Button* button, const engine::UIEvent<>::Listener& action);

// ---- delayed calls ------------------------------------------------------------------------

// The routine behind CallWithDelay, not started. A delay of 0 or less calls on the next frame;
// a positive one on the first frame whose game time (scaled, so a time scale of 0 holds it) is
// at least the delay after the first step. A null call waits and does nothing.
engine::Routine DoCallWithDelay(std::function<void()> call, float delay);

// Starts DoCallWithDelay on host: call never runs inside this function. Stop the handle (or the
// host's routines) to drop the pending call.
engine::RoutineHandle CallWithDelay(engine::Behaviour* host, float delay,
                                    std::function<void()> call);

}  // namespace TesselFramework::CustomExtensions
