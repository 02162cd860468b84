/*
 * Moves clips through time, sends the events each step passes and poses the object. Update calls
 * Step, which hands the playing state to detail::AdvanceClip; that returns false once the clip has
 * ended, and Step then clears playing_. In the looping modes a state's time runs on past the
 * clip's length and is folded back only for sampling. Play leaves at most one state playing and
 * sets fromStart_, so that an event at time 0 is sent by the next step.
 */
#include "engine/motion/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/motion/AnimationEvents.h"

namespace engine {
namespace detail {
namespace {

constexpr float kEpsilon = 1e-5f;
// More passes of a clip than this in one step are not walked one by one.
constexpr double kMaxLoopsPerStep = 1000;

// The state's own mode wins, then the clip's, then the component's; Default never comes out, as
// Once replaces it.
WrapMode ModeOf(const AnimationClipState& s, WrapMode fallback) {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (s.clip()->wrapMode != WrapMode::Default) return s.clip()->wrapMode;
  return fallback == WrapMode::Default ? WrapMode::Once : fallback;
}

// The clip time shown for an unwrapped time.
float Wrapped(float time, float length, WrapMode mode) {
  // Keeps fmod below from dividing by zero.
  if (length <= 0) return 0;
  switch (mode) {
    case WrapMode::Loop:
      // Length 2 and time 5 show 1; negative times show the start.
      return std::fmod(std::max(0.0f, time), length);
    case WrapMode::PingPong: {
      // One round trip is twice the length. With length 2, time 5 folds to 1 on the way forward,
      // and time 3 mirrors to 4 - 3 = 1 on the way back.
      float t = std::fmod(std::max(0.0f, time), 2 * length);
      return t <= length ? t : 2 * length - t;
    }
    default:
      return std::clamp(time, 0.0f, length);
  }
}

}  // namespace

void SampleClip(const AnimationClipState& state, WrapMode fallback, GameObject* root) {
  state.clip()->SampleAnimation(root, Wrapped(state.time, state.length(), ModeOf(state, fallback)));
}

bool AdvanceClip(AnimationClipState& state, float delta, WrapMode fallback, GameObject* root) {
  AnimationClip& clip = *state.clip();
  WrapMode mode = ModeOf(state, fallback);
  float length = clip.length;
  float last = state.time;
  float now = last + delta * state.speed;
  bool fromStart = state.fromStart_;
  state.fromStart_ = false;
  // An event handler may destroy the object, so target is tested again before each send and before
  // sampling.
  Ref<GameObject> target(root);

  // Events passed between last and now (forwards only), pass by pass of the clip.
  auto fire = [&](float from, bool inclusive, float to) {
    for (const AnimationEvent& e : clip.events()) {
      // The start of a range is normally left out, as the step before already sent events there:
      // steps 0.4 to 0.5 and 0.5 to 0.6 send an event at 0.5 once.
      bool after = inclusive ? e.time >= from - kEpsilon : e.time > from + kEpsilon;
      if (!after || e.time > to + kEpsilon) continue;
      if (!target) return false;
      AnimationEvents::Send(target.get(), e);
    }
    return true;
  };

  bool ended = false;
  // Running backwards skips this block, so it sends no events and never ends the clip. A first
  // step of zero length still enters, for events at time 0.
  if (now > last || (fromStart && now >= last)) {
    double loops = length > 0 ? (now - last) / length : 0;
    if ((mode == WrapMode::Loop || mode == WrapMode::PingPong) && loops > kMaxLoopsPerStep) {
      // Far more passes than a frame can show (a tiny length): no events.
    } else if (mode == WrapMode::Loop && length > 0) {
      // With length 1, going from 0.8 to 2.3 walks passes 0 to 2: 0.8 to 1, 0 to 1, then 0 to 0.3.
      // The epsilon counts a time just short of a boundary as the next pass.
      auto first = static_cast<int64_t>(std::floor((last + kEpsilon) / length));
      auto end = static_cast<int64_t>(std::floor((now + kEpsilon) / length));
      for (int64_t k = first; k <= end; ++k) {
        float base = static_cast<float>(k) * length;
        float from = k == first ? last - base : 0;
        bool inclusive = k != first || fromStart;
        float to = k == end ? now - base : length;
        // The object went away during an event: leave at once, without writing the time or
        // sampling.
        if (!fire(from, inclusive, std::min(to, length))) return true;
      }
    } else if (mode == WrapMode::PingPong && length > 0) {
      // Events on the forward passes only.
      auto first = static_cast<int64_t>(std::floor((last + kEpsilon) / length));
      auto end = static_cast<int64_t>(std::floor((now + kEpsilon) / length));
      for (int64_t k = first; k <= end; ++k) {
        // Odd passes run backwards. With length 1, going from 0.5 to 2.5 sends events for 0.5 to 1
        // and then 0 to 0.5.
        if (k % 2 != 0) continue;
        float base = static_cast<float>(k) * length;
        float from = k == first ? last - base : 0;
        bool inclusive = k != first || fromStart;
        float to = k == end ? now - base : length;
        if (!fire(from, inclusive, std::min(to, length))) return true;
      }
    } else {
      if (last < length + kEpsilon || fromStart) {
        if (!fire(last, fromStart, std::min(now, length))) return true;
      }
      // Time stops exactly at the length, so the final pose is still sampled below before the clip
      // is reported as ended.
      if (mode == WrapMode::Once && now >= length - kEpsilon) {
        now = length;
        ended = true;
      } else if (mode == WrapMode::ClampForever) {
        now = std::min(now, length);
      }
    }
  }
  state.time = now;
  // Sampled after the events, at the new time.
  if (target) SampleClip(state, fallback, target.get());
  return !ended;
}

}  // namespace detail

// --- Animation -------------------------------------------------------------------------------

Animation::Animation(const Animation& other)
    : Cloneable(other),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      clip_(other.clip_) {
  // Each state is made anew, so the copy shares the clips but has its own speed and wrap mode.
  // Time and playing_ are left out: the copy starts stopped.
  for (const auto& s : other.states_) {
    auto copy = std::make_unique<AnimationClipState>();
    copy->name_ = s->name_;
    copy->clip_ = s->clip_;
    copy->speed = s->speed;
    copy->wrapMode = s->wrapMode;
    states_.push_back(std::move(copy));
  }
}

AnimationClipState* Animation::Find(const std::string& name) {
  for (auto& s : states_) {
    if (s->name_ == name) return s.get();
  }
  return nullptr;
}

void Animation::set_clip(std::shared_ptr<AnimationClip> value) {
  clip_ = std::move(value);
  // Play() looks the default clip up by name, so there must be a state under that name.
  if (clip_ && !Find(clip_->name)) AddClip(clip_);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName) {
  if (!clip) return;
  std::string name = newName.empty() ? clip->name : newName;
  AnimationClipState* s = Find(name);
  if (!s) {
    // States are held by pointer, so those given out by GetState stay valid while the vector
    // grows, until RemoveClip.
    states_.push_back(std::make_unique<AnimationClipState>());
    s = states_.back().get();
    s->name_ = name;
  }
  // Adding under a name in use swaps the clip and rewinds it, but keeps the state's speed and wrap
  // mode.
  s->clip_ = std::move(clip);
  s->time = 0;
  s->playing_ = false;
}

void Animation::RemoveClip(const std::string& name) {
  states_.erase(std::remove_if(states_.begin(), states_.end(),
                               [&](const auto& s) { return s->name_ == name; }),
                states_.end());
}

AnimationClip* Animation::GetClip(const std::string& name) const {
  for (const auto& s : states_) {
    if (s->name_ == name) return s->clip_.get();
  }
  return nullptr;
}

AnimationClipState* Animation::GetState(const std::string& name) {
  return Find(name);
}

bool Animation::Play() {
  return clip_ && Play(clip_->name);
}

bool Animation::Play(const std::string& name) {
  AnimationClipState* s = Find(name);
  if (!s) return false;
  for (auto& other : states_) {
    if (other.get() != s) other->playing_ = false;
  }
  // A clip that is already playing goes on from where it is instead of restarting.
  if (!s->playing_) {
    s->playing_ = true;
    s->time = 0;
    s->fromStart_ = true;
  }
  return true;
}

// Rewinds the states without sampling, so the object keeps its last pose.
void Animation::Stop() {
  for (auto& s : states_) {
    s->playing_ = false;
    s->time = 0;
  }
}

void Animation::Stop(const std::string& name) {
  if (AnimationClipState* s = Find(name)) {
    s->playing_ = false;
    s->time = 0;
  }
}

bool Animation::IsPlaying(const std::string& name) const {
  for (const auto& s : states_) {
    if (s->name_ == name) return s->playing_;
  }
  return false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

// Poses the object at the current times without advancing or sending events.
void Animation::Sample() {
  for (auto& s : states_) {
    if (s->playing_) detail::SampleClip(*s, wrapMode, gameObject());
  }
}

void Animation::Step(float delta) {
  // Events may play or stop clips: walk a snapshot.
  std::vector<AnimationClipState*> playing;
  for (auto& s : states_) {
    if (s->playing_) playing.push_back(s.get());
  }
  for (AnimationClipState* s : playing) {
    // An earlier clip's events may have removed this state, so the pointer is only compared, not
    // followed, until it is found in states_.
    bool alive =
        std::any_of(states_.begin(), states_.end(), [&](const auto& p) { return p.get() == s; });
    if (!alive || !s->playing_) continue;
    if (!detail::AdvanceClip(*s, delta, wrapMode, gameObject())) s->playing_ = false;
  }
}

void Animation::OnEnable() {
  // A clip still marked as playing continues here, since Play does not rewind it.
  if (playAutomatically && clip_) Play();
}

void Animation::Update() {
  Step(Time::deltaTime());
}

}  // namespace engine
