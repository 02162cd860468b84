/*
 * Runs one clip at a time through a single clip state. Play refills that state from the named
 * entry, and UpdateNow advances it each frame or, in playback mode, only poses it. When a state
 * that does not loop reaches its end, UpdateNow plays the next one.
 */
#include "engine/motion/Animator.h"

#include "base/DebugLog.h"
#include "engine/Time.h"

namespace engine {

// What is playing and the playback mode are not copied, so a copy begins idle.
Animator::Animator(const Animator& other)
    : Cloneable(other),
      speed(other.speed),
      states_(other.states_),
      defaultState_(other.defaultState_) {}

void Animator::AddState(StateInfo state) {
  for (StateInfo& s : states_) {
    if (s.name == state.name) {
      s = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
}

const Animator::StateInfo* Animator::FindState(const std::string& name) const {
  for (const StateInfo& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
  const StateInfo* s = FindState(stateName);
  if (!s || !s->clip) {
    base::DebugLogError("Animator on '" + (gameObject() ? gameObject()->name() : std::string()) +
                        "': no state '" + stateName + "'");
    return false;
  }
  current_ = stateName;
  clipState_.name_ = s->name;
  clipState_.clip_ = s->clip;
  // ClampForever keeps the state playing on its last pose; the clip's own wrap mode is not
  // consulted.
  clipState_.wrapMode = s->loop ? WrapMode::Loop : WrapMode::ClampForever;
  clipState_.speed = s->speed;
  clipState_.set_normalizedTime(normalizedTime);
  clipState_.playing_ = true;
  clipState_.fromStart_ = true;
  if (playback_) detail::SampleClip(clipState_, WrapMode::Once, gameObject());
  return true;
}

float Animator::normalizedTime() const {
  return clipState_.clip_ ? clipState_.normalizedTime() : 0;
}

void Animator::UpdateNow(float delta) {
  if (!clipState_.playing_ || !clipState_.clip_) return;
  if (playback_) {
    detail::SampleClip(clipState_, WrapMode::Once, gameObject());
    return;
  }
  // A copy, since an event fired during the advance may call Play and change current_.
  std::string playing = current_;
  detail::AdvanceClip(clipState_, delta * speed, WrapMode::Once, gameObject());
  if (current_ != playing) return;  // an event switched states
  const StateInfo* s = FindState(current_);
  if (s && !s->loop && !s->next.empty() && clipState_.time >= clipState_.length()) {
    Play(s->next);
  }
}

// Without a default state, the state last played starts again from time 0.
void Animator::OnEnable() {
  if (!defaultState_.empty()) {
    Play(defaultState_);
  } else if (!current_.empty()) {
    Play(current_);
  }
}

void Animator::Update() {
  UpdateNow(Time::deltaTime());
}

}  // namespace engine
