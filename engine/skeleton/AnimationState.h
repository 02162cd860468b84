#pragma once
// AnimationState: plays a skeleton's animations on numbered tracks, queues them, mixes one into
// the next, and reports starts, ends, completions and named user events.
//
//   AnimationState state(stateData);
//   auto entry = state.SetAnimation(0, "open", false);
//   entry->onComplete = [](TrackEntry&) { ... };          // each time the animation ends a loop
//   state.onEvent = [](TrackEntry&, const SkeletonEvent& e) { if (e.name() == "alpha") ... };
//   state.AddEmptyAnimation(0, 0, 0);                      // back to the setup pose afterwards
//   ...each frame: state.Update(dt); state.Apply(skeleton); skeleton.UpdateWorldTransform();
//
// Tracks apply in order, higher tracks over lower ones. During a mix the pose goes from the old
// entry's to the new one's; what only the old one keys goes back to the pose below the track.
// Apply starts from the setup pose of the bones and slot colours; attachments are only changed by
// the animations that key them (and go back to the setup attachment when the entry that keyed them
// ends).
//
// Queueing: AddAnimation(track, name, loop, delay) plays after the last entry of the track. A
// delay > 0 counts seconds from that entry's start; a delay <= 0 starts it at that entry's end
// (its first loop) minus the new entry's mix duration, plus delay. On an empty track the delay
// counts from now.
//
// Callbacks (entry and state alike): onStart when an entry begins playing, onInterrupt when
// another replaces it, onComplete at the end of each loop (once for a non-looping entry, which
// then holds its last pose), onEnd when it stops being applied (after its mix out — at the next
// update when the new entry has no mix duration, at once when a queued entry without a mix takes
// over — or when cleared), onEvent for each event key passed. Events and completions come from
// Update, at the update in which the track time reaches them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Skeleton;

// Mix durations between animations, by name.
class AnimationStateData {
 public:
  explicit AnimationStateData(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  float defaultMix = 0;
  void SetMix(const std::string& from, const std::string& to, float seconds);
  float GetMix(const std::string& from, const std::string& to) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
};

class TrackEntry {
 public:
  const BoneAnimation& animation() const { return *animation_; }
  int trackIndex() const { return track_; }
  bool loop = false;
  float timeScale = 1;
  // How strongly this entry poses the skeleton over the tracks below (1 fully).
  float alpha = 1;
  // Seconds the mix into this entry takes (0: at once).
  float mixDuration = 0;
  // Seconds since it began (its own time scale applied).
  float trackTime() const { return trackTime_; }
  // Seconds into the animation: looped, or held at its end.
  float animationTime() const;
  float mixTime() const { return mixTime_; }
  bool isComplete() const { return completions_ > 0; }
  // Seconds until it starts, while it waits.
  float delay() const { return delay_; }
  TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
  TrackEntry* next() const { return next_.get(); }

  std::function<void(TrackEntry&)> onStart, onInterrupt, onEnd, onComplete;
  std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

 private:
  friend class AnimationState;
  std::shared_ptr<const BoneAnimation> animation_;
  int track_ = 0;
  float trackTime_ = 0;
  float delay_ = 0;    // on an empty track: seconds until it starts
  float startAt_ = 0;  // queued: the previous entry's track time at which it starts
  float mixTime_ = 0;
  int completions_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool eventsFromStart_ = true;  // the next update includes keys at time 0
  std::shared_ptr<TrackEntry> mixingFrom_;
  std::shared_ptr<TrackEntry> next_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const AnimationStateData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;
  ~AnimationState();

  const AnimationStateData& data() const { return *data_; }
  float timeScale = 1;

  // Plays the animation now on the track, replacing (and mixing from) what plays there and
  // dropping what was queued. Null (with an error line) for an unknown name.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop,
                                           float delay);
  // Mixes to the setup pose over mixDuration, now or queued.
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
  // Stops every track (onEnd for what played; the pose stays as it is).
  void ClearTracks();
  void ClearTrack(int track);
  // What plays on the track now; null for none.
  TrackEntry* GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  void Update(float deltaSeconds);
  void Apply(Skeleton& skeleton);

  std::function<void(TrackEntry&)> onStart, onInterrupt, onEnd, onComplete;
  std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

 private:
  std::shared_ptr<TrackEntry> NewEntry(int track, std::shared_ptr<const BoneAnimation> animation,
                                       bool loop, const TrackEntry* previous);
  std::shared_ptr<TrackEntry> Queue(int track, std::shared_ptr<TrackEntry> entry, float delay);
  void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
  void Advance(TrackEntry& entry, float delta, bool report);
  void AdvanceMixing(TrackEntry& entry, float delta);
  void ApplyEntry(Skeleton& skeleton, TrackEntry& entry, float alpha, bool attachments);
  void End(TrackEntry& entry);
  void DropQueue(TrackEntry& entry);
  void Notify(TrackEntry& entry, int kind);
  void NotifyEvent(TrackEntry& entry, const SkeletonEvent& event);
  std::shared_ptr<const BoneAnimation> FindAnimation(const std::string& name) const;
  TrackEntry* Last(int track) const;
  void EnsureTrack(int track);

  std::shared_ptr<const AnimationStateData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  // Slots whose attachment an ended entry keyed: back to their setup attachment at next Apply.
  std::vector<int> resetAttachments_;
  std::shared_ptr<const BoneAnimation> empty_;
  // Scratch for mixing: the pose below a mixing track.
  struct BonePose {
    float x, y, rotation, scaleX, scaleY;
  };
  std::vector<BonePose> base_;
  std::vector<Color> baseColors_;
};

}  // namespace engine
