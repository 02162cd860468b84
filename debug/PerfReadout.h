#pragma once
// PerfReadout: the testers' live performance text, rebuilt every frame (the cheat overlay draws
// it with the immediate-mode GUI).
//
//   readout.Frame({.frameSeconds = dt, .drawCalls = dc, ...});
//   readout.statsText();   // "FPS: 59.9\nDraw Calls: 12.0\nVertices: 480\n..."
//
// The rate is counted over 30 frames: frames 1 to 29 show 0.0 (in red, being under 20), the
// 30th the number of frames divided by their summed time (kept only when non-zero), and the
// count starts again. A draw, vertex or triangle count of 0 keeps the one shown before (the
// counter had nothing that frame). Lines, in order:
//   "FPS: {0:F1}\n"          red (<color=red>..</color>) below 20
//   "Draw Calls: {0:F1}\n"   red above 100
//   "Vertices: {0}\n", "Triangles: {0}\n"
//   "GC Memory: {0} MB\n", "System Memory: {0} MB\n"   bytes / 1048576, whole megabytes
#include <cstdint>
#include <string>

namespace MainGame {

class PerfReadout {
 public:
  struct Sample {
    float frameSeconds = 0;
    int64_t drawCalls = 0;
    int64_t vertices = 0;
    int64_t triangles = 0;
    int64_t gcBytes = 0;
    int64_t systemBytes = 0;
  };
  static constexpr int kFramesPerRate = 30;

  PerfReadout() { _sb.reserve(500); }
  void Frame(const Sample& sample);
  const std::string& statsText() const { return _sb; }
  float fps() const { return _lastFps; }

 private:
  int count = 0;
  float deltaTime = 0;
  float _lastFps = 0;
  int64_t _lastDc = 0, _lastVc = 0, _lastTc = 0;
  std::string _sb;
};

}  // namespace MainGame
