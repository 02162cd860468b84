/*
 * Keeps a skeleton together with the animation state that poses it, and turns the posed skeleton
 * into quads. SetAsset and Wake just record what happened and tell the owner whether to call
 * Build, which replaces both objects. Update then advances the state, applies it and refreshes the
 * world transforms that CollectQuads reads.
 */
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

bool SkeletonPlayer::SetAsset(std::shared_ptr<SkeletonDataAsset> asset) {
  asset_ = std::move(asset);
  pending_ = true;
  return awake_;
}

bool SkeletonPlayer::Wake() {
  awake_ = true;
  return pending_;
}

bool SkeletonPlayer::Build(bool overwrite, const std::string& skin, const std::string& animation,
                           bool loop) {
  if (valid() && !overwrite && !pending_) return false;
  // Cleared even when there is no asset, so an owner that builds while pending does not repeat it.
  pending_ = false;
  state_.reset();
  skeleton_.reset();
  if (!asset_) return true;
  skeleton_ = std::make_unique<Skeleton>(asset_->data());
  state_ = std::make_unique<AnimationState>(asset_->stateData());
  if (!skin.empty()) skeleton_->SetSkin(skin);
  if (!animation.empty()) state_->SetAnimation(0, animation, loop);
  // Poses the skeleton at once, so it can be drawn before the first frame's update.
  Update(0);
  return true;
}

void SkeletonPlayer::Update(float delta) {
  if (!skeleton_) return;
  state_->Update(delta);
  if (!skeleton_) return;  // a callback cleared it
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void CollectQuads(const Skeleton& skeleton, Color tint, std::vector<SkeletonQuad>& out) {
  Color base = skeleton.color * tint;
  for (const Slot& slot : skeleton.slots()) {
    const RegionAttachment* a = slot.attachment();
    if (!a) continue;
    Color c = base * slot.color * a->color;
    if (c.a <= 0) continue;
    SkeletonQuad q;
    Vector2 local[4];
    a->LocalCorners(local);
    for (int i = 0; i < 4; ++i)
      q.corners[i] = slot.bone().LocalToWorld(local[i]);
    q.color = c;
    // Points into the attachment, so the quad must not outlive it.
    q.region = &a->region;
    out.push_back(q);
  }
}

}  // namespace engine
