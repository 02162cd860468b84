#pragma once
// VideoPlayer: plays a VideoClip into a target texture (which a RawImage shows), on real time:
// a film runs on while the game's time is slowed or stopped. Only the frames that change are
// drawn. Without a clip or a target, Play does nothing.
//
//   std::vector<uint8_t> black(720 * 1280 * 4);
//   auto target = Texture::FromPixels(720, 1280, black.data());
//   player->set_clip(clip);
//   player->set_targetTexture(target);
//   rawImage->set_texture(target);
//   player->Play();
//   ...
//   player->Stop();   // back to the start; the last frame drawn stays in the target
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {

class Texture;
class VideoClip;

class VideoPlayer : public Cloneable<VideoPlayer, Behaviour> {
 public:
  static constexpr std::string_view kComponentName = "VideoPlayer";

  const std::shared_ptr<VideoClip>& clip() const { return clip_; }
  // A new clip stops the one playing.
  void set_clip(std::shared_ptr<VideoClip> value);
  const std::shared_ptr<Texture>& targetTexture() const { return target_; }
  void set_targetTexture(std::shared_ptr<Texture> value);

  // Starts from the current time (the start after Stop) and draws the first frame at once.
  void Play();
  // Holds the current frame; Play goes on from it.
  void Pause();
  // Stops and goes back to the start.
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds played since the start.
  double time() const { return time_; }
  // The frame last drawn into the target, -1 before the first.
  int frame() const { return shownFrame_; }

  // Moves the film on by seconds (the frame loop calls it with the real frame time).
  void Advance(double seconds);

 protected:
  void Update() override;
  void OnDisable() override { Pause(); }

 private:
  void ShowFrame(int index);

  std::shared_ptr<VideoClip> clip_;
  std::shared_ptr<Texture> target_;
  bool playing_ = false;
  double time_ = 0;
  int shownFrame_ = -1;
};

}  // namespace engine
