#pragma once
// VideoClip: a short silent film, kept as one picture that holds its frames side by side, row
// after row (a frame sheet), with the frame size and rate beside it in "<name>.video.json":
//
//   {"sheet": "clip_en.png", "frameWidth": 180, "frameHeight": 320, "frameCount": 20,
//    "frameRate": 10, "loop": true}
//
// "sheet" is a file in the manifest's folder. The sheet is read when the clip is loaded and
// nothing is decoded while it plays, so a clip costs its sheet's pixels and no more.
#include <memory>
#include <string>

namespace engine {

class Texture;

class VideoClip {
 public:
  // Null, with *error naming the file and the fault, when the manifest or its sheet cannot be
  // read or the sheet is smaller than frameCount frames.
  static std::shared_ptr<VideoClip> Load(const std::string& manifestPath, std::string* error);
  // From a sheet already in memory (tests, generated clips); null under the same rules.
  static std::shared_ptr<VideoClip> FromSheet(std::shared_ptr<Texture> sheet, int frameWidth,
                                              int frameHeight, int frameCount, double frameRate,
                                              bool loop, std::string* error);

  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  int frameCount() const { return frameCount_; }
  double frameRate() const { return frameRate_; }
  bool loop() const { return loop_; }
  // Seconds from the first frame's start to the last frame's end.
  double length() const { return frameCount_ / frameRate_; }
  // The frame shown at time seconds after the start: wraps when the clip loops, else stays on
  // the last frame.
  int FrameAt(double seconds) const;

  // Draws frame index into target, stretched over all of it (each target pixel takes the frame
  // texel under its centre), and marks the target changed.
  void DrawFrame(int index, Texture& target) const;

 private:
  VideoClip() = default;
  std::shared_ptr<Texture> sheet_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  int frameCount_ = 0;
  int columns_ = 1;
  double frameRate_ = 1;
  bool loop_ = false;
};

}  // namespace engine
