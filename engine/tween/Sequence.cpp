// Sequences: tweens, intervals and callbacks on one timeline (SequenceCore and its handle).
#include <algorithm>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace detail {

bool SequenceCore::Editable() const {
  if (killed) return false;
  if (started || delayElapsed > 0) {
    TweenLog(TweenLogLevel::Warnings, "A sequence cannot change once it has started");
    return false;
  }
  return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!Editable()) return false;
  if (!tween || tween->killed) {
    TweenLog(TweenLogLevel::Warnings, "A killed or empty tween cannot join a sequence");
    return false;
  }
  if (tween->parent || tween->started || tween->delayElapsed > 0 || tween->position > 0) {
    TweenLog(TweenLogLevel::Warnings,
             "A tween that has started or sits in a sequence cannot join another");
    return false;
  }
  for (const TweenCore* p = this; p; p = p->parent) {
    if (p == tween.get()) {
      TweenLog(TweenLogLevel::Warnings, "A sequence cannot hold itself");
      return false;
    }
  }
  if (tween->loops < 0) {
    TweenLog(TweenLogLevel::Warnings, "An endless tween inside a sequence plays once");
  }
  at = std::max(0.0, at);
  tween->parent = this;
  tween->registered = false;  // the runner drops it; this sequence drives it now
  Item item{at, tween, nullptr};
  // upper_bound puts the item after those with the same start, so the list stays sorted and equal
  // starts keep the order they were added in. MoveTo stops at the first later start and depends on
  // this.
  auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                              [](double t, const Item& i) { return t < i.start; });
  items_.insert(pos, std::move(item));
  // Join uses this. Appending tweens of 1 s and 2 s puts them at 0 and 1 with the end at 3; a Join
  // then starts at 1, beside the second.
  lastStart_ = at;
  Recompute();
  return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!Editable()) return false;
  at = std::max(0.0, at);
  Item item{at, nullptr, std::move(callback)};
  auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                              [](double t, const Item& i) { return t < i.start; });
  items_.insert(pos, std::move(item));
  lastStart_ = at;
  // Recompute measures only tweens and intervalEnd_, so a callback past the end must push
  // intervalEnd_ out or the timeline would stop before reaching it.
  intervalEnd_ = std::max(intervalEnd_, at);
  Recompute();
  return true;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!Editable()) return false;
  seconds = std::max(0.0, seconds);
  // The next Join starts where the gap begins; the next Append starts after it.
  lastStart_ = end_;
  intervalEnd_ = end_ + seconds;
  Recompute();
  return true;
}

bool SequenceCore::PrependInterval(double seconds) {
  if (!Editable()) return false;
  seconds = std::max(0.0, seconds);
  for (Item& item : items_)
    item.start += seconds;
  intervalEnd_ += seconds;
  lastStart_ = 0;
  // An empty sequence's interval still counts.
  intervalEnd_ = std::max(intervalEnd_, seconds);
  Recompute();
  return true;
}

// Must run after any change to items, delays or loops. The new length is passed up through the
// parents, since a longer nested sequence can lengthen the one around it; the starts of the other
// items there stay as they are.
void SequenceCore::Recompute() {
  double e = intervalEnd_;
  for (const Item& item : items_) {
    if (item.tween) e = std::max(e, item.start + item.tween->fullDuration());
  }
  end_ = e;
  duration = static_cast<float>(e);
  if (parent) parent->Recompute();
}

bool SequenceCore::HasTarget(const Object* object) const {
  if (TweenCore::HasTarget(object)) return true;
  for (const Item& item : items_) {
    if (item.tween && item.tween->HasTarget(object)) return true;
  }
  return false;
}

void SequenceCore::KillChildren() {
  for (Item& item : items_) {
    if (item.tween) item.tween->MarkKilled(true);
  }
}

void SequenceCore::ResetForReuse() {
  TweenCore::ResetForReuse();
  for (Item& item : items_) {
    // A handle may keep a tween alive after its sequence lets go, and its raw parent pointer would
    // then lead to a reused sequence.
    if (item.tween) item.tween->parent = nullptr;
  }
  items_.clear();
  end_ = 0;
  intervalEnd_ = 0;
  lastStart_ = 0;
  lastTime_ = -1;
}

// Turns loop progress into seconds on the timeline. The clamp matters for eases that overshoot:
// with an end of 4, an eased 1.1 gives 4, not 4.4.
void SequenceCore::ApplyLoop(float linear, int /*loopIndex*/, bool fireCallbacks) {
  double t = 0;
  if (end_ > 0) t = std::clamp(static_cast<double>(EaseValue(linear)), 0.0, 1.0) * end_;
  MoveTo(t, fireCallbacks);
}

// Rewinds without callbacks, then sets lastTime_ below zero so that a callback at time 0 counts as
// not yet passed in the next loop.
void SequenceCore::OnLoopRestart() {
  MoveTo(0, false);
  lastTime_ = -1;
}

void SequenceCore::MoveTo(double time, bool fireCallbacks) {
  auto keep = shared_from_this();
  if (time >= lastTime_) {
    // Forwards, in timeline order: each tween reached moves to its local time; callbacks passed
    // run once.
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (item.start > time) break;
      if (!item.tween) {
        // Runs when the start lies after lastTime_ and not after time: moving from 1 to 2 runs a
        // callback at 2, and the next forward move does not run it again.
        if (fireCallbacks && item.start > lastTime_) Call(item.callback, "sequence");
        if (killed) return;
        continue;
      }
      TweenCore& child = *item.tween;
      if (child.killed || child.targetLost) continue;
      double local = std::min(time - item.start, child.fullDuration());
      // A finished tween gets the same clamped local time on each move; skipping it keeps its end
      // value from being written again.
      if (child.started && local == child.lastLocal) continue;
      child.GotoLocal(local, fireCallbacks);
      if (killed) return;
    }
  } else {
    // Backwards (a Yoyo loop, or a rewind), latest first, so that tweens of the same value
    // end on the earliest one's values.
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (!item.tween) continue;
      TweenCore& child = *item.tween;
      if (child.killed || child.targetLost || !child.started) continue;
      // Moving back to 1 gives a tween that starts at 2 a local time of 0, which returns it to its
      // first value.
      double local = std::clamp(time - item.start, 0.0, child.fullDuration());
      if (local == child.lastLocal) continue;
      child.GotoLocal(local, fireCallbacks);
      if (killed) return;
    }
  }
  lastTime_ = time;
}

}  // namespace detail

// --- handle ----------------------------------------------------------------------------------

using detail::SequenceCore;

namespace {

SequenceCore* AsSequence(detail::TweenCore* core) {
  return dynamic_cast<SequenceCore*>(core);
}

}  // namespace

Sequence::Sequence(std::shared_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = AsSequence(live())) {
    // A handle whose core has been reused must not pass that core on, so it sends null, which
    // Insert rejects with a warning.
    s->Insert(s->end(), tween.live() ? tween.core() : nullptr);
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = AsSequence(live())) {
    s->Insert(s->lastStart(), tween.live() ? tween.core() : nullptr);
  }
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto* s = AsSequence(live())) {
    s->Insert(atSeconds, tween.live() ? tween.core() : nullptr);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = AsSequence(live())) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = AsSequence(live())) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // At the end it sorts after the items already there, so tweens ending at that moment reach their
  // last values before it runs.
  if (auto* s = AsSequence(live())) s->InsertCallback(s->end(), std::move(callback));
  return *this;
}

}  // namespace engine
