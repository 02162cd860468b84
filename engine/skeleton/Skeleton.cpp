/*
 * Poses one instance of shared skeleton data and turns the bones' local values into world
 * transforms. The constructor links each bone and slot to its data, applies the setup pose and
 * computes the transforms once. After that, changed local values show in the world values only
 * once UpdateWorldTransform has run. Slot pictures are stored by name and resolved in
 * ShowAttachment, which skin changes, the setup pose and SetAttachment all go through.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

#include "base/DebugLog.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

float Bone::worldRotation() const {
  // (a, c) is where the bone's x axis points after all parents are applied, so a = 0, c = 1 gives
  // 90. The result lies within -180 to 180, unlike the local rotation, which may run past that.
  return std::atan2(c, a) * kRadToDeg;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Parent and slot pointers point into this vector, so it must keep its size once they are set.
  bones_.resize(data_->bones.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& b = bones_[i];
    b.data_ = &data_->bones[i];
    int parent = b.data_->parent;
    // A parent counts only when its index is lower than the bone's own: bone 2 may hang on bone 1,
    // while -1, 2 or 3 makes it a root. UpdateWorldTransform relies on this order.
    b.parent_ = parent >= 0 && static_cast<size_t>(parent) < i
                    ? &bones_[static_cast<size_t>(parent)]
                    : nullptr;
  }
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.data_ = &data_->slots[i];
    auto bone = static_cast<size_t>(s.data_->bone);
    s.bone_ = bone < bones_.size() ? &bones_[bone] : nullptr;
  }
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
  int i = data_->FindBoneIndex(name);
  return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(const std::string& name) {
  int i = data_->FindSlotIndex(name);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

bool Skeleton::SetSkin(const std::string& name) {
  std::shared_ptr<Skin> skin = data_->FindSkin(name);
  if (!skin) {
    base::DebugLogError("Skeleton '" + data_->name + "': no skin named '" + name + "'");
    return false;
  }
  SetSkin(std::move(skin));
  return true;
}

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
  skin_ = std::move(skin);
  // The stored name is passed back in, so a name the old skin lacked can appear with the new one.
  for (size_t i = 0; i < slots_.size(); ++i)
    ShowAttachment(static_cast<int>(i), slots_[i].attachmentName_);
}

RegionAttachment* Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
  if (name.empty()) return nullptr;
  if (skin_) {
    if (RegionAttachment* a = skin_->GetAttachment(slotIndex, name)) return a;
  }
  if (data_->defaultSkin) return data_->defaultSkin->GetAttachment(slotIndex, name);
  return nullptr;
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
  int index = data_->FindSlotIndex(slotName);
  if (index < 0) {
    base::DebugLogError("Skeleton '" + data_->name + "': no slot named '" + slotName + "'");
    return false;
  }
  // Checked before the slot is touched, so a failed call leaves the old attachment showing. An
  // empty name skips the check because it clears the slot.
  if (!attachmentName.empty() && !GetAttachment(index, attachmentName)) {
    base::DebugLogError("Skeleton '" + data_->name + "': no attachment '" + attachmentName +
                        "' for slot '" + slotName + "'");
    return false;
  }
  ShowAttachment(index, attachmentName);
  return true;
}

void Skeleton::ShowAttachment(int slotIndex, const std::string& attachmentName) {
  Slot& slot = slots_[static_cast<size_t>(slotIndex)];
  // The name is kept even when the lookup below finds nothing, which lets a later SetSkin resolve
  // it.
  slot.attachmentName_ = attachmentName;
  slot.attachment_ = nullptr;
  if (attachmentName.empty()) return;
  if (skin_) slot.attachment_ = skin_->GetShared(slotIndex, attachmentName);
  if (!slot.attachment_ && data_->defaultSkin) {
    slot.attachment_ = data_->defaultSkin->GetShared(slotIndex, attachmentName);
  }
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_)
    b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = slots_[i].data_->color;
    ShowAttachment(static_cast<int>(i), slots_[i].data_->attachment);
  }
}

void Skeleton::SetSlotColorsToSetupPose() {
  for (Slot& s : slots_)
    s.color = s.data_->color;
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& b : bones_) {
    float r = b.rotation * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    // Local: rotation times scale.
    float la = cs * b.scaleX, lb = -sn * b.scaleY;
    float lc = sn * b.scaleX, ld = cs * b.scaleY;
    if (b.parent_) {
      const Bone& p = *b.parent_;
      // The parent's matrix times the local one; the parent was already updated in this same pass.
      // With a parent turned 90 degrees at (5, 0), a child at x = 10, y = 0 lands at (5, 10).
      b.a = p.a * la + p.b * lc;
      b.b = p.a * lb + p.b * ld;
      b.c = p.c * la + p.d * lc;
      b.d = p.c * lb + p.d * ld;
      b.worldX = p.a * b.x + p.b * b.y + p.worldX;
      b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    } else {
      // The skeleton's scale enters at the roots only, and children inherit it through their
      // parent. With scaleX = -1 a root at x = 10 lands at -10 with its x row negated, which
      // mirrors everything below it.
      b.a = la * scaleX;
      b.b = lb * scaleX;
      b.c = lc * scaleY;
      b.d = ld * scaleY;
      b.worldX = b.x * scaleX;
      b.worldY = b.y * scaleY;
    }
  }
}

}  // namespace engine
