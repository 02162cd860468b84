/*
 * Samples a counter when LastValue is called: Read picks the source by category and name, and the
 * value joins a bounded queue. Nothing is gathered between calls, so samples are as far apart as
 * the caller's reads.
 */
#include "engine/ProfilerRecorder.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/DrawList.h"
#include "engine/Engine.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator serves every allocation; malloc's own statistics read 0.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory category, std::string name,
                                            int capacity) {
  ProfilerRecorder r;
  r.category_ = category;
  r.name_ = std::move(name);
  // At least one, or the trimming in LastValue would empty the queue before back() is read.
  r.capacity_ = std::max(1, capacity);
  r.running_ = true;
  return r;
}

// Each call adds a sample, so two reads in one frame take two places. With capacity 2, readings 5,
// 6 and 7 leave 6 and 7.
int64_t ProfilerRecorder::LastValue() {
  if (!running_) return 0;
  samples_.push_back(Read());
  while (static_cast<int>(samples_.size()) > capacity_)
    samples_.pop_front();
  return samples_.back();
}

void ProfilerRecorder::Release() {
  running_ = false;
  samples_.clear();
}

int64_t ProfilerRecorder::Read() const {
  if (category_ == ProfilerCategory::Memory) {
    if (name_ == "System Used Memory") return ResidentBytes();
    if (name_ == "GC Reserved Memory") return HeapBytesInUse();
    return 0;
  }
  const Engine* engine = Engine::Current();
  if (!engine) return 0;
  const DrawList& list = engine->drawList();
  if (name_ == "Draw Calls Count") return static_cast<int64_t>(list.commands().size());
  if (name_ == "Vertices Count") return static_cast<int64_t>(list.vertices().size());
  if (name_ == "Triangles Count") return list.triangleCount();
  return 0;
}

int64_t ProfilerRecorder::ResidentBytes() {
  // statm's second number is the resident set in pages.
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long long size = 0, resident = 0;
  int got = std::fscanf(f, "%lld %lld", &size, &resident);
  std::fclose(f);
  if (got != 2) return 0;
  return static_cast<int64_t>(resident) * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

int64_t ProfilerRecorder::HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  struct mallinfo2 info = mallinfo2();
  // uordblks leaves out the large blocks malloc maps on their own, which hblkhd counts, so the sum
  // covers both.
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

}  // namespace engine
