/*
 * Advances a play position by the unscaled frame time and turns it into a frame index through the
 * clip. Play and Advance check for a clip and a target before calling ShowFrame, which uses both
 * unchecked.
 */
#include "engine/video/VideoPlayer.h"

#include <utility>

#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/video/VideoClip.h"

namespace engine {

void VideoPlayer::set_clip(std::shared_ptr<VideoClip> value) {
  if (value == clip_) return;
  Stop();
  clip_ = std::move(value);
}

void VideoPlayer::set_targetTexture(std::shared_ptr<Texture> value) {
  target_ = std::move(value);
  // Forgets the drawn index, so the next ShowFrame fills the new texture even if the frame number
  // is unchanged.
  shownFrame_ = -1;
}

void VideoPlayer::Play() {
  if (!clip_ || !target_) return;
  playing_ = true;
  ShowFrame(clip_->FrameAt(time_));
}

void VideoPlayer::Pause() {
  playing_ = false;
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::Advance(double seconds) {
  if (!playing_ || !clip_ || !target_) return;
  time_ += seconds;
  // FrameAt would hold the last frame anyway; this branch also ends playback.
  if (!clip_->loop() && time_ >= clip_->length()) {
    ShowFrame(clip_->frameCount() - 1);
    playing_ = false;
    return;
  }
  ShowFrame(clip_->FrameAt(time_));
}

void VideoPlayer::Update() {
  Advance(Time::unscaledDeltaTime());
}

void VideoPlayer::ShowFrame(int index) {
  if (index == shownFrame_) return;
  clip_->DrawFrame(index, *target_);
  shownFrame_ = index;
}

}  // namespace engine
