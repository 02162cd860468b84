/*
 * Keeps one chain of entries per track: the current entry links forward through next_ to what is
 * queued and back through mixingFrom_ to what is fading out. Update moves the clocks, fires
 * callbacks and promotes queued entries; Apply then rebuilds the pose from those clocks, so Update
 * comes first in a frame. End retires a started entry and tells its listeners, while an entry that
 * never started is only marked ended. Callbacks may call back into the state, so Update checks
 * again and again whether an entry still holds its track.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/DebugLog.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// Frame times are floats: a key or an end counts as reached this close to it.
constexpr float kEpsilon = 1e-5f;
// More loops than this passed in one update are not walked one by one.
constexpr double kMaxLoopsPerUpdate = 1000;

enum Kind { kStart, kInterrupt, kEnd, kComplete };

// Logs and swallows whatever a callback throws, so that a failing listener cannot leave the caller
// halfway through relinking a track. The second handler is for thrown values not derived from
// std::exception, which carry no message to print.
template <class F>
void Guard(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("Exception in an animation ") + what +
                        " callback: " + e.what());
  } catch (...) {
    base::DebugLogError(std::string("Exception in an animation ") + what + " callback");
  }
}

}  // namespace

// --- AnimationStateData ----------------------------------------------------------------------

void AnimationStateData::SetMix(const std::string& from, const std::string& to, float seconds) {
  // Mixes have a direction: a time set from one animation to another says nothing about the way
  // back, which uses defaultMix unless it is set too. Negative times are stored as 0.
  mixes_[{from, to}] = std::max(0.0f, seconds);
}

float AnimationStateData::GetMix(const std::string& from, const std::string& to) const {
  auto it = mixes_.find({from, to});
  return it == mixes_.end() ? defaultMix : it->second;
}

// --- TrackEntry ------------------------------------------------------------------------------

float TrackEntry::animationTime() const {
  // With a duration of 2 and a track time of 5, a looping entry shows second 1 and a non-looping
  // one stays at 2. Zero length is handled first because fmod by 0 gives NaN.
  float d = animation_->duration;
  if (d <= 0) return 0;
  if (loop) return std::fmod(trackTime_, d);
  return std::min(trackTime_, d);
}

// --- AnimationState --------------------------------------------------------------------------

AnimationState::AnimationState(std::shared_ptr<const AnimationStateData> data)
    : data_(std::move(data)),
      empty_(std::shared_ptr<const BoneAnimation>(&BoneAnimation::Empty(),
                                                  [](const BoneAnimation*) {})) {}

// Callers share ownership of entries, and a callback that captures its own entry would keep it
// alive for good. The walk therefore clears the functions along both links of each entry, the
// fading and the queued side.
AnimationState::~AnimationState() {
  // No callbacks now; break the cycles callbacks may hold.
  std::function<void(std::shared_ptr<TrackEntry>&)> drop = [&](std::shared_ptr<TrackEntry>& e) {
    if (!e) return;
    e->onStart = e->onInterrupt = e->onEnd = e->onComplete = nullptr;
    e->onEvent = nullptr;
    drop(e->mixingFrom_);
    drop(e->next_);
  };
  for (auto& t : tracks_)
    drop(t);
}

std::shared_ptr<const BoneAnimation> AnimationState::FindAnimation(const std::string& name) const {
  std::shared_ptr<BoneAnimation> a = data_->skeletonData()->FindAnimation(name);
  if (!a) {
    base::DebugLogError("Skeleton '" + data_->skeletonData()->name + "': no animation named '" +
                        name + "'");
  }
  return a;
}

void AnimationState::EnsureTrack(int track) {
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
}

// The result may be an entry that still waits out its delay on an otherwise empty track, so
// non-null does not mean started.
TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)].get();
}

TrackEntry* AnimationState::Last(int track) const {
  TrackEntry* e = GetCurrent(track);
  while (e && e->next_)
    e = e->next_.get();
  return e;
}

// previous is the entry this one will follow: the current one for SetAnimation, the last queued
// one for AddAnimation. With null the table is not consulted, and the callers for empty animations
// set the mix duration themselves.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track,
                                                     std::shared_ptr<const BoneAnimation> animation,
                                                     bool loop, const TrackEntry* previous) {
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = std::move(animation);
  e->track_ = track;
  e->loop = loop;
  if (previous) e->mixDuration = data_->GetMix(previous->animation().name, e->animation_->name);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name,
                                                         bool loop) {
  if (track < 0) return nullptr;
  // The name is resolved before the track is touched, so an unknown name leaves what plays and
  // what is queued as they were.
  std::shared_ptr<const BoneAnimation> animation = FindAnimation(name);
  if (!animation) return nullptr;
  EnsureTrack(track);
  auto entry = NewEntry(track, animation, loop, GetCurrent(track));
  SetCurrent(track, entry);
  return entry;
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
  EnsureTrack(track);
  std::shared_ptr<TrackEntry> current = tracks_[static_cast<size_t>(track)];
  // The slot is written before any callback runs, so that a listener asking for the current entry
  // gets the new one. If onInterrupt puts yet another entry here, the comparison further down
  // notices it and this entry's onStart is not sent.
  tracks_[static_cast<size_t>(track)] = entry;
  if (current) {
    DropQueue(*current);
    if (!current->started_) {
      // Never played: replaced outright, keeping what it was mixing from.
      current->ended_ = true;
      entry->mixingFrom_ = std::move(current->mixingFrom_);
    } else {
      // Mixed out over entry's mix duration (which the caller may still change); without one it
      // ends at the next update.
      Notify(*current, kInterrupt);
      entry->mixingFrom_ = current;
    }
  }
  if (tracks_[static_cast<size_t>(track)] != entry) return;  // a callback replaced it
  entry->started_ = true;
  Notify(*entry, kStart);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name,
                                                         bool loop, float delay) {
  if (track < 0) return nullptr;
  std::shared_ptr<const BoneAnimation> animation = FindAnimation(name);
  if (!animation) return nullptr;
  EnsureTrack(track);
  TrackEntry* last = Last(track);
  return Queue(track, NewEntry(track, animation, loop, last), delay);
}

std::shared_ptr<TrackEntry> AnimationState::Queue(int track, std::shared_ptr<TrackEntry> entry,
                                                  float delay) {
  TrackEntry* last = Last(track);
  // The first entry of an empty track takes the slot at once but stays unstarted while its delay
  // runs. Without a delay it starts inside this call, so an onStart set on the returned entry
  // comes too late; the state's own onStart is called.
  if (!last) {
    tracks_[static_cast<size_t>(track)] = entry;
    entry->delay_ = std::max(0.0f, delay);
    if (entry->delay_ <= 0) {
      entry->started_ = true;
      Notify(*entry, kStart);
    }
    return entry;
  }
  // After a 2 second animation, with a mix of 0.5, a delay of 0 starts the entry at 1.5 and a
  // delay of -0.25 at 1.25. The result is not allowed below 0.
  if (delay <= 0) delay = std::max(0.0f, last->animation().duration - entry->mixDuration + delay);
  entry->startAt_ = delay;
  last->next_ = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  if (track < 0) return nullptr;
  EnsureTrack(track);
  auto entry = NewEntry(track, empty_, false, nullptr);
  entry->mixDuration = std::max(0.0f, mixDuration);
  SetCurrent(track, entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration,
                                                              float delay) {
  if (track < 0) return nullptr;
  EnsureTrack(track);
  auto entry = NewEntry(track, empty_, false, nullptr);
  entry->mixDuration = std::max(0.0f, mixDuration);
  return Queue(track, entry, delay);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  // The slot is emptied before End runs, so an onEnd callback sees a free track, and an animation
  // it sets there is not overwritten by this call.
  std::shared_ptr<TrackEntry> e = std::move(tracks_[static_cast<size_t>(track)]);
  if (!e) return;
  // A waiting entry never sent onStart, so it gets no onEnd either.
  if (!e->started_) {
    e->ended_ = true;
    DropQueue(*e);
    if (e->mixingFrom_) End(*e->mixingFrom_);
    return;
  }
  End(*e);
}

void AnimationState::ClearTracks() {
  // Goes by index because an onEnd callback may add tracks and reallocate the vector, which would
  // invalidate iterators.
  for (size_t i = 0; i < tracks_.size(); ++i)
    ClearTrack(static_cast<int>(i));
  tracks_.clear();
}

// Queued entries have not begun, so they get no callbacks. Moving each link out in a loop frees a
// long queue one entry at a time rather than through nested destructors.
void AnimationState::DropQueue(TrackEntry& entry) {
  std::shared_ptr<TrackEntry> n = std::move(entry.next_);
  while (n) {
    n->ended_ = true;
    n = std::move(n->next_);
  }
}

// The caller must hold a shared_ptr to entry throughout, since callbacks may drop the other
// references. ended_ is set first, so that a callback clearing the track again cannot report the
// same entry twice.
void AnimationState::End(TrackEntry& entry) {
  if (entry.ended_) return;
  entry.ended_ = true;
  for (const AttachmentTimeline& tl : entry.animation_->attachments)
    resetAttachments_.push_back(tl.slot);
  DropQueue(entry);
  // Sources end before the entry itself: if A was still fading into B when C took over, clearing
  // the track reports A, then B, then C.
  if (entry.mixingFrom_) {
    std::shared_ptr<TrackEntry> from = std::move(entry.mixingFrom_);
    End(*from);
  }
  Notify(entry, kEnd);
  // Nothing is reported after onEnd, so the captures are released here; an entry captured by its
  // own callback can then be freed.
  entry.onStart = entry.onInterrupt = entry.onEnd = entry.onComplete = nullptr;
  entry.onEvent = nullptr;
}

// The entry's listener runs before the state's. Both are copied before either runs, so a
// replacement made inside a callback counts from the next notification on.
void AnimationState::Notify(TrackEntry& entry, int kind) {
  auto call = [&](const std::function<void(TrackEntry&)>& fn, const char* what) {
    if (fn) Guard(what, [&] { fn(entry); });
  };
  // Copies: a callback may replace the functions.
  switch (kind) {
    case kStart: {
      auto a = entry.onStart, b = onStart;
      call(a, "start");
      call(b, "start");
      break;
    }
    case kInterrupt: {
      auto a = entry.onInterrupt, b = onInterrupt;
      call(a, "interrupt");
      call(b, "interrupt");
      break;
    }
    case kEnd: {
      auto a = entry.onEnd, b = onEnd;
      call(a, "end");
      call(b, "end");
      break;
    }
    default: {
      auto a = entry.onComplete, b = onComplete;
      call(a, "complete");
      call(b, "complete");
      break;
    }
  }
}

void AnimationState::NotifyEvent(TrackEntry& entry, const SkeletonEvent& event) {
  auto a = entry.onEvent;
  auto b = onEvent;
  if (a) Guard("event", [&] { a(entry, event); });
  if (b) Guard("event", [&] { b(entry, event); });
}

// Moves the entry's clock and, when report is set, sends the events and completions passed on the
// way. Entries being mixed out are advanced without report, so they move on silently.
void AnimationState::Advance(TrackEntry& entry, float delta, bool report) {
  float last = entry.trackTime_;
  float now = last + delta;
  entry.trackTime_ = now;
  if (!report) return;
  bool fromStart = entry.eventsFromStart_;
  entry.eventsFromStart_ = false;
  // A callback may end or replace the entry; checking this after each event keeps a replaced entry
  // from sending more.
  auto alive = [&] { return !entry.ended_ && GetCurrent(entry.track_) == &entry; };
  const BoneAnimation& a = *entry.animation_;
  float d = a.duration;
  // Takes keys after from, up to and including to, so a key on the border of two updates fires
  // once: one at 0.5 fires in the step from 0.4 to 0.5, not in the step from 0.5 to 0.6. inclusive
  // also admits a key at from itself, which keys at time 0 need.
  auto fire = [&](float from, bool inclusive, float to) {
    for (const EventKey& k : a.events) {
      bool after = inclusive ? k.time >= from - kEpsilon : k.time > from + kEpsilon;
      if (!after || k.time > to + kEpsilon) continue;
      NotifyEvent(entry, k.event);
      if (!alive()) return false;
    }
    return true;
  };
  if (d <= 0) {
    if (!fire(0, true, 0)) return;
    if (entry.completions_ == 0) {
      ++entry.completions_;
      Notify(entry, kComplete);
    }
    return;
  }
  if (!entry.loop) {
    // Past the end there is nothing left to report, but the clock keeps running because queued
    // entries are timed by it.
    if (last >= d + kEpsilon) return;
    if (!fire(last, fromStart, std::min(now, d))) return;
    if (entry.completions_ == 0 && now >= d - kEpsilon) {
      ++entry.completions_;
      Notify(entry, kComplete);
    }
    return;
  }
  double first = std::floor((last + kEpsilon) / d);
  double end = std::floor((now + kEpsilon) / d);
  if (fromStart) first = 0;
  if (end - first > kMaxLoopsPerUpdate) {
    // Far more loops than an update can show (a tiny duration): one completion, no events.
    ++entry.completions_;
    Notify(entry, kComplete);
    return;
  }
  auto firstLoop = static_cast<int64_t>(first);
  auto lastLoop = static_cast<int64_t>(end);
  // A 1 second loop going from 0.8 to 2.3 is walked as 0.8 to 1, then 0 to 1, then 0 to 0.3, with
  // a completion after each of the first two.
  for (int64_t k = firstLoop; k <= lastLoop; ++k) {
    float base = static_cast<float>(k) * d;
    float from = k == firstLoop ? last - base : 0;
    bool inclusive = k != firstLoop || fromStart;
    float to = k == lastLoop ? now - base : d;
    if (k == firstLoop && from >= d - kEpsilon && k < lastLoop) continue;
    if (!fire(from, inclusive, std::min(to, d))) return;
    if (k < lastLoop) {
      ++entry.completions_;
      Notify(entry, kComplete);
      if (!alive()) return;
    }
  }
}

// The mix runs on the state's time, while each fading entry's animation also follows its own time
// scale. The recursion reaches older mixes first, and each link ends when its own duration is
// over.
void AnimationState::AdvanceMixing(TrackEntry& entry, float delta) {
  TrackEntry* from = entry.mixingFrom_.get();
  if (!from) return;
  Advance(*from, delta * from->timeScale, false);
  AdvanceMixing(*from, delta);
  entry.mixTime_ += delta;
  // mixingFrom_ is tested again because an onEnd sent from further down the chain may have cleared
  // this track.
  if (entry.mixTime_ >= entry.mixDuration - kEpsilon && entry.mixingFrom_) {
    std::shared_ptr<TrackEntry> done = std::move(entry.mixingFrom_);
    End(*done);
  }
}

void AnimationState::Update(float deltaSeconds) {
  float delta = deltaSeconds * timeScale;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> e = tracks_[i];
    if (!e) continue;
    float d = delta * e->timeScale;
    if (!e->started_) {
      e->delay_ -= d;
      if (e->delay_ > kEpsilon) continue;
      // Time beyond the delay is played at once: with 0.02 left and a step of 0.05, the entry
      // starts 0.03 in.
      d = std::max(0.0f, -e->delay_);
      e->delay_ = 0;
      e->started_ = true;
      Notify(*e, kStart);
      if (tracks_[i] != e) continue;
    }
    Advance(*e, d, true);
    if (i >= tracks_.size() || tracks_[i] != e) continue;
    AdvanceMixing(*e, delta);
    // Queued entries whose time has come.
    while (i < tracks_.size() && tracks_[i] == e && e->next_ &&
           e->trackTime_ >= e->next_->startAt_ - kEpsilon) {
      std::shared_ptr<TrackEntry> next = e->next_;
      // Dividing by the old entry's scale turns the excess back into the state's time, to which
      // the new entry's scale is then applied. At scale 2, 0.2 too far is 0.1 over, which a new
      // entry at scale 0.5 plays as 0.05.
      float over = e->timeScale > 0 ? (e->trackTime_ - next->startAt_) / e->timeScale : 0;
      over = std::max(0.0f, over);
      e->next_ = nullptr;  // so that replacing e keeps what is queued after next
      SetCurrent(static_cast<int>(i), next);
      if (tracks_[i] != next) break;
      // Without a mix the old entry ends here, so that its onEnd comes before the new entry's
      // first events.
      if (next->mixDuration <= 0 && next->mixingFrom_) {
        std::shared_ptr<TrackEntry> done = std::move(next->mixingFrom_);
        End(*done);
        if (tracks_[i] != next) break;
      }
      Advance(*next, over * next->timeScale, true);
      if (tracks_[i] != next) break;
      if (next->mixingFrom_) {
        next->mixTime_ = over;
        if (next->mixTime_ >= next->mixDuration - kEpsilon) {
          std::shared_ptr<TrackEntry> done = std::move(next->mixingFrom_);
          End(*done);
        }
      }
      // One long step can pass several short queued entries, each handing its excess to the next.
      e = next;
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) {
  skeleton.SetBonesToSetupPose();
  skeleton.SetSlotColorsToSetupPose();
  // Resetting before the tracks apply leaves the last word to a playing entry that keys the same
  // slot.
  if (!resetAttachments_.empty()) {
    const auto& slots = skeleton.data().slots;
    for (int slot : resetAttachments_) {
      if (slot >= 0 && static_cast<size_t>(slot) < slots.size()) {
        skeleton.ShowAttachment(slot, slots[static_cast<size_t>(slot)].attachment);
      }
    }
    resetAttachments_.clear();
  }
  for (auto& e : tracks_) {
    if (e && e->started_) ApplyEntry(skeleton, *e, e->alpha, true);
  }
}

// Poses the older entry first, lays this one over it with weight alpha times mix, and then draws
// whatever this one does not key back towards the pose found on entry, by the same weight.
void AnimationState::ApplyEntry(Skeleton& skeleton, TrackEntry& entry, float alpha,
                                bool attachments) {
  if (!entry.mixingFrom_) {
    entry.animation_->Apply(skeleton, entry.animationTime(), alpha, attachments);
    return;
  }
  float mix = entry.mixDuration > 0 ? std::min(1.0f, entry.mixTime_ / entry.mixDuration) : 1.0f;
  // The pose below this track, which what only the older entries key fades back to.
  size_t mark = base_.size();
  // Nested calls append their own snapshots and cut the buffers back to their marks on return, so
  // the two vectors work as stacks and deeper mixes leave this level's pose intact.
  for (const Bone& b : skeleton.bones())
    base_.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
  size_t colorMark = baseColors_.size();
  for (const Slot& sl : skeleton.slots())
    baseColors_.push_back(sl.color);

  // The entry mixed out keeps its attachments for the first half of the mix.
  ApplyEntry(skeleton, *entry.mixingFrom_, alpha, attachments && mix < 0.5f);
  const BoneAnimation& a = *entry.animation_;
  // Attachments switch rather than blend, so at most one side of a mix may change them; at exactly
  // 0.5 it is the newer entry.
  a.Apply(skeleton, entry.animationTime(), alpha * mix, attachments && mix >= 0.5f);

  // If the pose below has x at 0, the old entry moved it to 10 and back is 0.3, an x the new entry
  // does not key ends at 7.
  float back = alpha * mix;
  auto& bones = skeleton.bones();
  for (size_t i = 0; i < bones.size(); ++i) {
    Bone& b = bones[i];
    const BonePose& p = base_[mark + i];
    auto bone = static_cast<int>(i);
    if (!a.KeysBone(bone, BoneProperty::Translate)) {
      b.x += (p.x - b.x) * back;
      b.y += (p.y - b.y) * back;
    }
    if (!a.KeysBone(bone, BoneProperty::Rotate)) {
      // remainder picks the shorter turn: from 350 back to 10 the difference of -340 becomes 20.
      b.rotation += std::remainder(p.rotation - b.rotation, 360.0f) * back;
    }
    if (!a.KeysBone(bone, BoneProperty::Scale)) {
      b.scaleX += (p.scaleX - b.scaleX) * back;
      b.scaleY += (p.scaleY - b.scaleY) * back;
    }
  }
  auto& slots = skeleton.slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    if (a.KeysColorOf(static_cast<int>(i))) continue;
    const Color& c = baseColors_[colorMark + i];
    Color& now = slots[i].color;
    now = {now.r + (c.r - now.r) * back, now.g + (c.g - now.g) * back, now.b + (c.b - now.b) * back,
           now.a + (c.a - now.a) * back};
  }
  base_.resize(mark);
  baseColors_.resize(colorMark);
}

}  // namespace engine
