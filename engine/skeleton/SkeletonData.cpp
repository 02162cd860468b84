/*
 * Holds the lookups and the arithmetic behind skeleton data: attachment corners, skin tables,
 * timeline sampling and the mixing of an animation into a pose. A timeline finds the key at or
 * before the time, works out the share of the way to the next key and interpolates.
 * BoneAnimation::Apply feeds those samples into a Skeleton, writing local bone values, slot
 * colours and attachment names. It leaves world transforms alone, so
 * Skeleton::UpdateWorldTransform has to follow before the pose is drawn.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The key at or before time: index into times (0 before the first key).
size_t KeyAt(const std::vector<float>& times, float time) {
  // Needs times in ascending order. upper_bound gives the first key later than time, so the one
  // before it is wanted: with keys 0, 0.5 and 1, time 0.5 gives index 1. Of several keys at the
  // same time the last one wins.
  auto it = std::upper_bound(times.begin(), times.end(), time);
  return it == times.begin() ? 0 : static_cast<size_t>(it - times.begin() - 1);
}

// The share of the way from key i to key i + 1 at time (0 for stepped keys and past the end).
float KeyShare(const std::vector<float>& times, const std::vector<CurveType>& curves, size_t i,
               float time) {
  // A result above 0 therefore means that key i + 1 exists, which the ValueAt methods rely on when
  // they read it. A time before the first key also gives 0, so the first value holds there.
  if (i + 1 >= times.size() || time <= times[i]) return 0;
  if (curves[i] == CurveType::Stepped) return 0;
  float span = times[i + 1] - times[i];
  // Keys at 1 and 3 with time 1.5 give 0.5 / 2 = 0.25.
  return span > 0 ? std::clamp((time - times[i]) / span, 0.0f, 1.0f) : 1.0f;
}

Color LerpColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

// --- attachments -----------------------------------------------------------------------------

TextureRegion TextureRegion::FromSprite(const Sprite& sprite) {
  TextureRegion r;
  r.texture = sprite.texture();
  r.name = sprite.name();
  Rect px = sprite.rect();
  r.width = px.width;
  r.height = px.height;
  // Without a texture of real size the division is skipped and uv keeps its default, the whole 0
  // to 1 square.
  if (r.texture && r.texture->width() > 0 && r.texture->height() > 0) {
    auto w = static_cast<float>(r.texture->width());
    auto h = static_cast<float>(r.texture->height());
    // A 64 x 32 rectangle at (64, 0) in a 256 x 128 texture becomes uv (0.25, 0, 0.25, 0.25).
    r.uv = Rect(px.x / w, px.y / h, px.width / w, px.height / h);
  }
  return r;
}

std::shared_ptr<RegionAttachment> RegionAttachment::WithRegion(const TextureRegion& other) const {
  // The original stays untouched, since skins and slots may share it. The copy also keeps its name
  // and colour.
  auto copy = std::make_shared<RegionAttachment>(*this);
  copy->region = other;
  copy->width = other.width;
  copy->height = other.height;
  return copy;
}

void RegionAttachment::LocalCorners(Vector2 out[4]) const {
  float hw = width * scaleX / 2;
  float hh = height * scaleY / 2;
  float r = rotation * kDegToRad;
  float cs = std::cos(r), sn = std::sin(r);
  // Scaled about the centre first, then turned, then moved by (x, y). A negative scale swaps
  // sides, so the named corners trade places.
  const Vector2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
  for (int i = 0; i < 4; ++i) {
    out[i] = {x + local[i].x * cs - local[i].y * sn, y + local[i].x * sn + local[i].y * cs};
  }
}

// --- Skin ------------------------------------------------------------------------------------

void Skin::SetAttachment(int slotIndex, const std::string& name,
                         std::shared_ptr<RegionAttachment> attachment) {
  // Storing null means removing, which keeps null entries out of the map; CopySkin dereferences
  // each entry without a check.
  if (!attachment) {
    RemoveAttachment(slotIndex, name);
    return;
  }
  attachments_[{slotIndex, name}] = std::move(attachment);
}

RegionAttachment* Skin::GetAttachment(int slotIndex, const std::string& name) const {
  auto it = attachments_.find({slotIndex, name});
  return it == attachments_.end() ? nullptr : it->second.get();
}

std::shared_ptr<RegionAttachment> Skin::GetShared(int slotIndex, const std::string& name) const {
  auto it = attachments_.find({slotIndex, name});
  return it == attachments_.end() ? nullptr : it->second;
}

void Skin::RemoveAttachment(int slotIndex, const std::string& name) {
  attachments_.erase({slotIndex, name});
}

void Skin::AddSkin(const Skin& other) {
  for (const auto& [key, attachment] : other.attachments_)
    attachments_[key] = attachment;
}

void Skin::CopySkin(const Skin& other) {
  // The copies can be changed without affecting other, whereas AddSkin leaves both skins pointing
  // at the same attachments.
  for (const auto& [key, attachment] : other.attachments_)
    attachments_[key] = std::make_shared<RegionAttachment>(*attachment);
}

std::shared_ptr<Skin> Skin::Combine(std::string name, const std::vector<const Skin*>& skins) {
  auto combined = std::make_shared<Skin>(std::move(name));
  for (const Skin* s : skins) {
    if (s) combined->AddSkin(*s);
  }
  return combined;
}

// --- timelines -------------------------------------------------------------------------------

Vector2 BoneTimeline::ValueAt(float time) const {
  if (times.empty()) return {};
  size_t i = KeyAt(times, time);
  float t = KeyShare(times, curves, i, time);
  // Returning here also covers the last key, where values[i + 1] would be past the end.
  if (t <= 0) return values[i];
  return values[i] + (values[i + 1] - values[i]) * t;
}

Color ColorTimeline::ValueAt(float time) const {
  if (times.empty()) return Color::white();
  size_t i = KeyAt(times, time);
  float t = KeyShare(times, curves, i, time);
  if (t <= 0) return values[i];
  return LerpColor(values[i], values[i + 1], t);
}

const std::string& AttachmentTimeline::NameAt(float time) const {
  // Static because the method returns a reference, which has to outlive the call.
  static const std::string none;
  if (times.empty()) return none;
  return names[KeyAt(times, time)];
}

// Each timeline moves the current value towards its target by alpha: 1 lands on the target, 0
// changes nothing. Whatever the animation has no timeline for keeps its current value, so
// animations applied one after another layer up.
void BoneAnimation::Apply(Skeleton& skeleton, float time, float alpha, bool withAttachments) const {
  auto& boneList = skeleton.bones();
  for (const BoneTimeline& tl : bones) {
    if (tl.bone < 0 || static_cast<size_t>(tl.bone) >= boneList.size()) continue;
    Bone& bone = boneList[static_cast<size_t>(tl.bone)];
    const BoneData& setup = bone.data();
    Vector2 v = tl.ValueAt(time);
    switch (tl.property) {
      case BoneProperty::Translate:
        // The target is setup plus key. With setup 10, key 4, a current value of 10 and alpha 0.5,
        // x becomes 10 + (14 - 10) * 0.5 = 12.
        bone.x += (setup.x + v.x - bone.x) * alpha;
        bone.y += (setup.y + v.y - bone.y) * alpha;
        break;
      case BoneProperty::Rotate: {
        float target = setup.rotation + v.x;
        // The shorter way between the current and the keyed angle.
        float delta = std::remainder(target - bone.rotation, 360.0f);
        // From 10 towards 350 the delta is -20 rather than 340, so alpha 0.5 gives 0. The sum is
        // not wrapped, so rotation can leave the 0 to 360 range.
        bone.rotation += delta * alpha;
        break;
      }
      case BoneProperty::Scale:
        // Keys multiply the setup scale: setup 2 and key 1.5 aim at 3, and alpha 0.5 from 2 gives
        // 2.5.
        bone.scaleX += (setup.scaleX * v.x - bone.scaleX) * alpha;
        bone.scaleY += (setup.scaleY * v.y - bone.scaleY) * alpha;
        break;
    }
  }
  auto& slotList = skeleton.slots();
  for (const ColorTimeline& tl : colors) {
    if (tl.slot < 0 || static_cast<size_t>(tl.slot) >= slotList.size()) continue;
    Slot& slot = slotList[static_cast<size_t>(tl.slot)];
    slot.color = LerpColor(slot.color, tl.ValueAt(time), alpha);
  }
  // A name cannot be mixed, so alpha plays no part here and the caller decides through the flag.
  if (withAttachments) {
    for (const AttachmentTimeline& tl : attachments) {
      if (tl.slot < 0 || static_cast<size_t>(tl.slot) >= slotList.size()) continue;
      skeleton.ShowAttachment(tl.slot, tl.NameAt(time));
    }
  }
}

bool BoneAnimation::KeysAttachmentOf(int slot) const {
  return std::any_of(attachments.begin(), attachments.end(),
                     [slot](const AttachmentTimeline& t) { return t.slot == slot; });
}

bool BoneAnimation::KeysColorOf(int slot) const {
  return std::any_of(colors.begin(), colors.end(),
                     [slot](const ColorTimeline& t) { return t.slot == slot; });
}

bool BoneAnimation::KeysBone(int bone, BoneProperty property) const {
  return std::any_of(bones.begin(), bones.end(), [&](const BoneTimeline& t) {
    return t.bone == bone && t.property == property;
  });
}

const BoneAnimation& BoneAnimation::Empty() {
  // Built on first use and shared by all callers. With no timelines, its Apply leaves the pose as
  // it is.
  static const BoneAnimation empty = [] {
    BoneAnimation a;
    a.name = "<empty>";
    return a;
  }();
  return empty;
}

// --- SkeletonData ----------------------------------------------------------------------------

const BoneData* SkeletonData::FindBone(const std::string& n) const {
  int i = FindBoneIndex(n);
  return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}

const SlotData* SkeletonData::FindSlot(const std::string& n) const {
  int i = FindSlotIndex(n);
  return i < 0 ? nullptr : &slots[static_cast<size_t>(i)];
}

// A linear search, where the first of several equal names wins. Code that runs often can keep the
// index, which holds as long as the bone list is unchanged.
int SkeletonData::FindBoneIndex(const std::string& n) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == n) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindSlotIndex(const std::string& n) const {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name == n) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(const std::string& n) const {
  for (const auto& s : skins) {
    if (s->name() == n) return s;
  }
  return nullptr;
}

const EventData* SkeletonData::FindEvent(const std::string& n) const {
  for (const auto& e : events) {
    if (e.name == n) return &e;
  }
  return nullptr;
}

std::shared_ptr<BoneAnimation> SkeletonData::FindAnimation(const std::string& n) const {
  for (const auto& a : animations) {
    if (a->name == n) return a;
  }
  return nullptr;
}

}  // namespace engine
