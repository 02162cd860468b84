#pragma once
// Skeleton: one posed instance of a SkeletonData — bones with their current local values and
// world transforms, slots with their colour and attachment, and the skin in use.
//
//   Skeleton s(data);
//   s.SetSkin("blue");
//   s.FindBone("lid")->rotation = 30;
//   s.UpdateWorldTransform();
//
// Coordinates are the skeleton's own, y up; the component drawing it places the skeleton's
// origin at its object.
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Bone {
 public:
  const BoneData& data() const { return *data_; }
  Bone* parent() const { return parent_; }
  // Local values (the animations write them each frame).
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

  void SetToSetupPose();
  // World transform (skeleton space): x' = a*x + b*y + worldX, y' = c*x + d*y + worldY.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
  Vector2 LocalToWorld(Vector2 p) const {
    return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY};
  }
  // The world rotation in degrees (of the bone's x axis).
  float worldRotation() const;

 private:
  friend class Skeleton;
  const BoneData* data_ = nullptr;
  Bone* parent_ = nullptr;
};

class Slot {
 public:
  const SlotData& data() const { return *data_; }
  Bone& bone() const { return *bone_; }
  Color color = Color::white();
  // Empty for none.
  const std::string& attachmentName() const { return attachmentName_; }
  // Resolved through the skeleton's skin, then the default skin; null for none or a name no
  // skin has.
  RegionAttachment* attachment() const { return attachment_.get(); }

 private:
  friend class Skeleton;
  const SlotData* data_ = nullptr;
  Bone* bone_ = nullptr;
  std::string attachmentName_;
  std::shared_ptr<RegionAttachment> attachment_;  // kept alive if its skin changes
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  // In draw order.
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }

  Bone* FindBone(const std::string& name);
  Slot* FindSlot(const std::string& name);
  int FindSlotIndex(const std::string& name) const { return data_->FindSlotIndex(name); }

  // --- skins
  // The skin in use (null: only the default skin).
  const std::shared_ptr<Skin>& skin() const { return skin_; }
  // Changes the skin; every slot shows the new skin's attachment of the name it shows now.
  // False (with an error line) for a name the data has no skin of.
  bool SetSkin(const std::string& name);
  void SetSkin(std::shared_ptr<Skin> skin);
  // The attachment a slot would show under that name (skin, then default skin); null for none.
  RegionAttachment* GetAttachment(int slotIndex, const std::string& name) const;
  // Shows that attachment in the slot (empty name: none). False (with an error line) when the
  // slot does not exist or no skin has the attachment.
  bool SetAttachment(const std::string& slotName, const std::string& attachmentName);
  // The same for a slot by index, without checks (the animations use it).
  void ShowAttachment(int slotIndex, const std::string& attachmentName);

  // --- pose
  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Colours and attachments of the setup pose.
  void SetSlotsToSetupPose();
  void SetSlotColorsToSetupPose();
  // Recomputes every bone's world transform from the local values (parents first).
  void UpdateWorldTransform();

  // Tint of the whole skeleton.
  Color color = Color::white();
  // Scale of the whole skeleton (negative flips).
  float scaleX = 1, scaleY = 1;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::shared_ptr<Skin> skin_;
};

}  // namespace engine
