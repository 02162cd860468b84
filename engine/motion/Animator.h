#pragma once
// Animator: a small state machine of clips. Each named state plays a clip at a speed, looping or
// once, optionally moving on to a next state when a once-only clip ends.
//
//   auto* anim = go->AddComponent<Animator>();
//   anim->AddState({"idle", idleClip});
//   anim->AddState({"jump", jumpClip, 1.0f, false, "idle"});
//   anim->set_defaultState("idle");      // plays from the start each time the animator is enabled
//   anim->Play("jump");
//
// Switching the animator off (set_enabled(false)) stops it where it is; on again, the default
// state starts over. In playback mode (StartPlayback) time stands still: Play then only poses the
// state at the given normalised time, which is how a pose is held.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/motion/Animation.h"

namespace engine {

class Animator : public Cloneable<Animator> {
 public:
  static constexpr std::string_view kComponentName = "Animator";

  struct StateInfo {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    bool loop = true;
    std::string next;  // played when a clip that does not loop ends; empty: hold the end
  };

  Animator() = default;
  Animator(const Animator& other);

  void AddState(StateInfo state);
  const StateInfo* FindState(const std::string& name) const;
  const std::string& defaultState() const { return defaultState_; }
  void set_defaultState(std::string value) { defaultState_ = std::move(value); }
  // Multiplies every state's speed.
  float speed = 1;

  // Plays the state from normalizedTime (0..1 of its clip); layer is accepted for callers that
  // name one (there is one layer). False (with an error line) for an unknown state.
  bool Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
  // The state playing (empty for none), and how far it is (unwrapped: 1.5 is halfway through
  // the second loop).
  const std::string& currentState() const { return current_; }
  float normalizedTime() const;
  bool IsInState(const std::string& name) const { return current_ == name; }

  void StartPlayback() { playback_ = true; }
  void StopPlayback() { playback_ = false; }
  bool playbackMode() const { return playback_; }

  // Advances by delta seconds now (0 poses at once).
  void UpdateNow(float delta);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<StateInfo> states_;
  std::string defaultState_;
  std::string current_;
  AnimationClipState clipState_;
  bool playback_ = false;
};

}  // namespace engine
