#pragma once
// ProfilerRecorder: a named performance counter, read by the testers' readout.
//
//   auto dc = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Draw Calls Count");
//   dc.LastValue();   // the newest sample; 0 for a name this engine does not count
//
// The counters, by name:
//   Memory  "System Used Memory"   the process's resident size, bytes
//           "GC Reserved Memory"   the allocator's bytes in use (the heap the game allocates on)
//   Render  "Draw Calls Count"     commands of the last drawn frame's draw list
//           "Vertices Count"       its vertices
//           "Triangles Count"      its triangles
// A render counter reads the current engine's last draw list at the moment it is asked, so in an
// update it reports the frame before; without an engine it reads 0. A memory counter samples the
// process when asked. Samples are kept up to the capacity given (at least one); Release forgets
// them and stops the recorder (LastValue 0, valid() false).
#include <cstdint>
#include <deque>
#include <string>

namespace engine {

enum class ProfilerCategory : int {
  Memory = 0,  // process and heap sizes
  Render = 1,  // the drawn frame
};

class ProfilerRecorder {
 public:
  ProfilerRecorder() = default;
  static ProfilerRecorder StartNew(ProfilerCategory category, std::string name, int capacity = 1);

  // Takes a fresh sample (keeping at most the capacity) and returns it.
  int64_t LastValue();
  // The samples kept, oldest first.
  const std::deque<int64_t>& samples() const { return samples_; }
  int capacity() const { return capacity_; }
  bool valid() const { return running_; }
  void Release();

  const std::string& name() const { return name_; }

  // The raw readings behind the counters.
  static int64_t ResidentBytes();
  static int64_t HeapBytesInUse();

 private:
  int64_t Read() const;

  ProfilerCategory category_ = ProfilerCategory::Memory;
  std::string name_;
  int capacity_ = 1;
  bool running_ = false;
  std::deque<int64_t> samples_;
};

}  // namespace engine
