#pragma once
// The shared, read-only description of a skeleton: bones with their setup pose, slots (what is
// drawn, in draw order), attachments, skins, events and animations. Many Skeleton instances pose
// one SkeletonData; SkeletonJson reads it from our data format (see SkeletonJson.h).
//
// Sections: TextureRegion and attachments, Skin, bones, slots, events, timelines and BoneAnimation,
// SkeletonData.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"

namespace engine {

class Skeleton;
class Sprite;
class Texture;

// ---------------------------------------------------------------------------------------------
// Attachments

// A picture: part of a texture (uv in the draw list's convention: y up, uv.y is the bottom edge)
// and its size in pixels. A region without a texture draws its attachment's colour.
struct TextureRegion {
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  float width = 0, height = 0;
  std::string name;

  // The picture of a sprite (its rectangle of its texture, its size in pixels, its name).
  static TextureRegion FromSprite(const Sprite& sprite);
};

// A picture fastened to a slot's bone: centred at (x, y) in bone space, turned by rotation
// (degrees), scaled, width x height before scaling.
class RegionAttachment {
 public:
  std::string name;
  TextureRegion region;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;
  Color color = Color::white();

  // A copy that shows region instead: placement kept, size from the region.
  std::shared_ptr<RegionAttachment> WithRegion(const TextureRegion& other) const;
  // The four corners in bone space: bottom-left, top-left, top-right, bottom-right.
  void LocalCorners(Vector2 out[4]) const;
};

// ---------------------------------------------------------------------------------------------
// Skin: attachments by slot and name. A skeleton looks an attachment up in its skin first, then
// in the data's default skin.

class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetAttachment(int slotIndex, const std::string& name,
                     std::shared_ptr<RegionAttachment> attachment);
  // Null when the skin has none there.
  RegionAttachment* GetAttachment(int slotIndex, const std::string& name) const;
  std::shared_ptr<RegionAttachment> GetShared(int slotIndex, const std::string& name) const;
  void RemoveAttachment(int slotIndex, const std::string& name);
  // Every entry of other, sharing its attachments (entries of the same key are replaced).
  void AddSkin(const Skin& other);
  // Every entry of other, as copies of its attachments.
  void CopySkin(const Skin& other);
  // A new skin made of the given ones in order (later ones win).
  static std::shared_ptr<Skin> Combine(std::string name, const std::vector<const Skin*>& skins);

  using Key = std::pair<int, std::string>;
  const std::map<Key, std::shared_ptr<RegionAttachment>>& attachments() const {
    return attachments_;
  }
  bool empty() const { return attachments_.empty(); }

 private:
  std::string name_;
  std::map<Key, std::shared_ptr<RegionAttachment>> attachments_;
};

// ---------------------------------------------------------------------------------------------
// Bones, slots, events

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // index; parents come before their children
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Color color = Color::white();
  std::string attachment;  // the setup attachment's name; empty for none
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// An event as it fires: its data, when, and the key's values (the data's unless the key gives
// its own).
struct SkeletonEvent {
  const EventData* data = nullptr;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  const std::string& name() const { return data->name; }
};

// ---------------------------------------------------------------------------------------------
// Timelines and BoneAnimation

enum class CurveType : int {
  Linear = 0,   // straight to the next key
  Stepped = 1,  // hold until the next key
};

enum class BoneProperty : int {
  Translate = 0,  // added to the setup position
  Rotate = 1,     // degrees added to the setup rotation
  Scale = 2,      // multiplies the setup scale
};

// The names skeleton files use.
constexpr auto EnumNames(CurveType) {
  using enum CurveType;
  return base::EnumTable<CurveType>({{Linear, "linear"}, {Stepped, "stepped"}});
}
constexpr auto EnumNames(BoneProperty) {
  using enum BoneProperty;
  return base::EnumTable<BoneProperty>(
      {{Translate, "translate"}, {Rotate, "rotate"}, {Scale, "scale"}});
}

struct BoneTimeline {
  int bone = 0;
  BoneProperty property = BoneProperty::Translate;
  std::vector<float> times;
  std::vector<Vector2> values;  // rotate: x
  std::vector<CurveType> curves;
  Vector2 ValueAt(float time) const;
};

struct ColorTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<Color> values;
  std::vector<CurveType> curves;
  Color ValueAt(float time) const;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::string> names;  // empty: no attachment
  const std::string& NameAt(float time) const;
};

struct EventKey {
  float time = 0;
  SkeletonEvent event;
};

class BoneAnimation {
 public:
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
  std::vector<EventKey> events;  // in time order

  // Poses skeleton at time (seconds into the animation) mixed by alpha over its current pose;
  // attachments change when withAttachments.
  void Apply(Skeleton& skeleton, float time, float alpha, bool withAttachments) const;
  // Whether this animation keys a slot's attachment or colour, or a bone's property.
  bool KeysAttachmentOf(int slot) const;
  bool KeysColorOf(int slot) const;
  bool KeysBone(int bone, BoneProperty property) const;
  // The animation that keys nothing, for mixing back to the setup pose.
  static const BoneAnimation& Empty();
};

// ---------------------------------------------------------------------------------------------
// SkeletonData

class SkeletonData {
 public:
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::shared_ptr<Skin>> skins;
  std::vector<EventData> events;
  std::vector<std::shared_ptr<BoneAnimation>> animations;
  // The skin named "default", or null.
  std::shared_ptr<Skin> defaultSkin;
  // Mix durations (seconds) the animation states start with.
  float defaultMix = 0;
  struct Mix {
    std::string from, to;
    float duration = 0;
  };
  std::vector<Mix> mixes;

  // Null when there is none of that name.
  const BoneData* FindBone(const std::string& name) const;
  const SlotData* FindSlot(const std::string& name) const;
  std::shared_ptr<Skin> FindSkin(const std::string& name) const;
  const EventData* FindEvent(const std::string& name) const;
  std::shared_ptr<BoneAnimation> FindAnimation(const std::string& name) const;
  int FindBoneIndex(const std::string& name) const;
  int FindSlotIndex(const std::string& name) const;
};

}  // namespace engine
