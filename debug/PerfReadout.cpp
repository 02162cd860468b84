/*
 * Turns one sample per frame into display text, carrying the last non-zero rate and counts over
 * from earlier frames.
 */
#include "debug/PerfReadout.h"

#include "base/NumberText.h"

namespace MainGame {

void PerfReadout::Frame(const Sample& s) {
  ++count;
  deltaTime += s.frameSeconds;
  if (count >= kFramesPerRate) {
    // Thirty frames of 0.02 s sum to 0.6 s and give 50; a sum of zero gives 0, which leaves the
    // previous rate on show.
    float rate = deltaTime > 0 ? static_cast<float>(count) / deltaTime : 0;
    if (rate != 0) _lastFps = rate;
    count = 0;
    deltaTime = 0;
  }
  if (s.drawCalls != 0) _lastDc = s.drawCalls;
  if (s.vertices != 0) _lastVc = s.vertices;
  if (s.triangles != 0) _lastTc = s.triangles;

  constexpr int64_t kMegabyte = 1048576;
  _sb.clear();
  std::string fps = base::FormatNumber(_lastFps, "F1");
  if (_lastFps < 20) {
    _sb += "FPS: <color=red>" + fps + "</color>\n";
  } else {
    _sb += "FPS: " + fps + "\n";
  }
  std::string dc = base::FormatNumber(static_cast<double>(_lastDc), "F1");
  if (_lastDc > 100) {
    _sb += "Draw Calls: <color=red>" + dc + "</color>\n";
  } else {
    _sb += "Draw Calls: " + dc + "\n";
  }
  _sb += "Vertices: " + std::to_string(_lastVc) + "\n";
  _sb += "Triangles: " + std::to_string(_lastTc) + "\n";
  // Integer division drops the fraction: 1572864 bytes show as 1 MB.
  _sb += "GC Memory: " + std::to_string(s.gcBytes / kMegabyte) + " MB\n";
  _sb += "System Memory: " + std::to_string(s.systemBytes / kMegabyte) + " MB\n";
}

}  // namespace MainGame
