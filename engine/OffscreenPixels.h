#pragma once
// The pixel memory of an off-screen surface, taken straight from the kernel rather than from the
// heap. A headless frame is a 1080 x 1920 surface (8 MB). SDL's own allocation fills it with
// zeros page by page, and handing out those two thousand pages one fault at a time is the largest
// single cost of the start; the first frame then fills it again. Fresh anonymous pages are
// already zero, and the kernel maps them all in one pass when asked to at the mapping.
#include <cstddef>
#include <memory>

namespace engine {

class OffscreenPixels {
 public:
  // Zeroed memory of at least bytes, page aligned; null when the system has none.
  static std::unique_ptr<OffscreenPixels> Allocate(size_t bytes);
  ~OffscreenPixels();

  OffscreenPixels(const OffscreenPixels&) = delete;
  OffscreenPixels& operator=(const OffscreenPixels&) = delete;

  void* data() const { return data_; }

 private:
  OffscreenPixels(void* data, size_t bytes) : data_(data), bytes_(bytes) {}

  void* data_;
  size_t bytes_;
};

}  // namespace engine
