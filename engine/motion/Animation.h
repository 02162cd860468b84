#pragma once
// Animation: plays clips by name on its object (and the children the clips name).
//
//   auto* anim = go->AddComponent<Animation>();
//   anim->AddClip(AnimationClip::Load(dir + "/Reward_add_anim.json"));
//   anim->Play("Reward_add_anim");
//   anim->GetState("Reward_add_anim")->speed = 0.5f;
//
// Each clip has a state: time, speed, wrap mode, playing or not. Play stops the other clips; a
// clip that already plays goes on from where it is. Every frame the playing clips advance by the
// scaled frame time times their speed, pose the objects, and fire the events they pass (at time
// 0 too, on the first frame after Play). At the end a Once clip stops on its last pose, Loop
// starts over, PingPong turns round and ClampForever holds the end and keeps playing.
// With playAutomatically (the default) the default clip plays whenever the component is enabled.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/motion/AnimationClip.h"

namespace engine {

class AnimationClipState;

// The clip-time machinery that Animation and Animator share: advancing a state, wrapping,
// sampling and firing its events.
namespace detail {
// Advances state by delta seconds of its own time (speed applied), fires the events passed to
// root's components, poses root; false when a Once clip ended.
bool AdvanceClip(AnimationClipState& state, float delta, WrapMode fallback, GameObject* root);
// Poses root at the state's time (wrapped).
void SampleClip(const AnimationClipState& state, WrapMode fallback, GameObject* root);
}  // namespace detail

class AnimationClipState {
 public:
  const std::string& name() const { return name_; }
  AnimationClip* clip() const { return clip_.get(); }
  float length() const { return clip_->length; }
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;
  // Seconds into the clip (unwrapped for Loop and PingPong).
  float time = 0;
  // time / length.
  float normalizedTime() const { return clip_->length > 0 ? time / clip_->length : 0; }
  void set_normalizedTime(float value) { time = value * clip_->length; }
  bool playing() const { return playing_; }

 private:
  friend class Animation;
  friend class Animator;
  friend bool detail::AdvanceClip(AnimationClipState&, float, WrapMode, GameObject*);
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  bool playing_ = false;
  bool fromStart_ = true;  // the next advance includes events at time 0
};

class Animation : public Cloneable<Animation> {
 public:
  static constexpr std::string_view kComponentName = "Animation";

  Animation() = default;
  Animation(const Animation& other);

  // The default clip (added under its name when set).
  AnimationClip* clip() const { return clip_.get(); }
  void set_clip(std::shared_ptr<AnimationClip> value);
  bool playAutomatically = true;
  // For clips whose own mode is Default.
  WrapMode wrapMode = WrapMode::Once;

  // Under its name, or newName; a clip of the same name is replaced.
  void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName = {});
  void RemoveClip(const std::string& name);
  AnimationClip* GetClip(const std::string& name) const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // Null for an unknown name.
  AnimationClipState* GetState(const std::string& name);
  // The state of clip i in the order the clips were added (0 .. GetClipCount() - 1); null
  // outside.
  AnimationClipState* GetStateAt(int index) {
    return index >= 0 && index < GetClipCount() ? states_[static_cast<size_t>(index)].get()
                                                : nullptr;
  }

  // The default clip; false when there is none.
  bool Play();
  // False (and nothing changes) for an unknown name.
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;
  // Poses the object at the playing clips' current times now.
  void Sample();
  // Advances by delta seconds now (what a frame does with its time).
  void Step(float delta);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  AnimationClipState* Find(const std::string& name);
  std::shared_ptr<AnimationClip> clip_;
  std::vector<std::unique_ptr<AnimationClipState>> states_;
};

}  // namespace engine
