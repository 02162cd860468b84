#pragma once
// AnimationClip: keyed properties of an object and its children over a length of time, and
// events that call named methods at given times. Animation and Animator play clips.
//
// Clip files (JSON):
// {
//   "name": "pop", "length": 0.5, "wrap": "Once",          Once, Loop, PingPong, ClampForever
//   "curves": [
//     {"path": "", "property": "localScale.x", "keys": [[0, 0], [0.3, 1.2], [0.5, 1]]},
//     {"path": "Icon", "property": "active", "keys": [[0, 0], [0.2, 1]]},
//     {"path": "Icon", "property": "sprite", "keys": [[0, "star_1"], [0.1, "star_2"]]},
//     {"path": "Glow", "property": "alpha", "interpolation": "smooth",
//      "keys": [[0, 0, 0, 4], [0.5, 1]]}                    [time, value, in, out tangent]
//   ],
//   "events": [{"time": 0.5, "function": "OnPopEnd", "int": 1, "float": 0.5, "string": "x"}]
// }
// Properties: localPosition.x/y/z, anchoredPosition.x/y, localScale.x/y/z,
// localEulerAngles.x/y/z, sizeDelta.x/y, alpha (a canvas group's, else a graphic's colour
// alpha), color.r/g/b (a graphic's), active (stepped: on from 0.5), sprite (an image's). The path
// names a child below the animated object ("Panel/Icon"; empty for the object itself).
// Interpolation: linear (default), smooth (flat at the keys unless tangents are given) or stepped.
// "length" defaults to the last key's time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/shared/AnimationCurve.h"

namespace engine {

class GameObject;
class Sprite;

enum class WrapMode : int {
  Default = 0,       // the player's own mode (Once unless set)
  Once = 1,          // plays to the end and stops there
  Loop = 2,          // starts over at the end
  PingPong = 4,      // forwards, backwards, forwards ...
  ClampForever = 8,  // holds the end and keeps playing
};

enum class ClipProperty : int {
  LocalPositionX = 0,
  LocalPositionY = 1,
  LocalPositionZ = 2,
  AnchoredPositionX = 3,
  AnchoredPositionY = 4,
  LocalScaleX = 5,
  LocalScaleY = 6,
  LocalScaleZ = 7,
  RotationX = 8,  // local Euler angles, degrees
  RotationY = 9,
  RotationZ = 10,
  SizeDeltaX = 11,
  SizeDeltaY = 12,
  Alpha = 13,
  ColorR = 14,
  ColorG = 15,
  ColorB = 16,
  Active = 17,
  Sprite = 18,
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

struct ClipCurve {
  std::string path;
  ClipProperty property = ClipProperty::LocalPositionX;
  AnimationCurve curve;  // every property but Sprite
  struct SpriteKey {
    float time;
    std::shared_ptr<engine::Sprite> sprite;
  };
  std::vector<SpriteKey> sprites;  // Sprite
};

class AnimationClip {
 public:
  // Finds a sprite by name for sprite curves; none when there is no such sprite.
  using SpriteLoader = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

  // Null when it cannot be read, with a message naming the file and the place: in *error when
  // given, else as an error line.
  static std::shared_ptr<AnimationClip> Load(const std::string& path,
                                             const SpriteLoader& sprites = nullptr,
                                             std::string* error = nullptr);
  // Null with error set ("<source>: <place>: <what>").
  static std::shared_ptr<AnimationClip> Read(const std::string& text, const std::string& source,
                                             const SpriteLoader& sprites, std::string* error);

  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<ClipCurve> curves;

  // Events in time order.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent event);

  // Poses root (and the children the curves name) at time seconds into the clip.
  void SampleAnimation(GameObject* root, float time) const;

 private:
  std::vector<AnimationEvent> events_;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(ClipProperty) {
  using enum ClipProperty;
  return base::EnumTable<ClipProperty>({
      {LocalPositionX, "localPosition.x"},
      {LocalPositionY, "localPosition.y"},
      {LocalPositionZ, "localPosition.z"},
      {AnchoredPositionX, "anchoredPosition.x"},
      {AnchoredPositionY, "anchoredPosition.y"},
      {LocalScaleX, "localScale.x"},
      {LocalScaleY, "localScale.y"},
      {LocalScaleZ, "localScale.z"},
      {RotationX, "localEulerAngles.x"},
      {RotationY, "localEulerAngles.y"},
      {RotationZ, "localEulerAngles.z"},
      {SizeDeltaX, "sizeDelta.x"},
      {SizeDeltaY, "sizeDelta.y"},
      {Alpha, "alpha"},
      {ColorR, "color.r"},
      {ColorG, "color.g"},
      {ColorB, "color.b"},
      {Active, "active"},
      {Sprite, "sprite"},
  });
}

constexpr auto EnumNames(WrapMode) {
  using enum WrapMode;
  return base::EnumTable<WrapMode>({{Default, "Default"},
                                    {Once, "Once"},
                                    {Loop, "Loop"},
                                    {PingPong, "PingPong"},
                                    {ClampForever, "ClampForever"}});
}

}  // namespace engine
