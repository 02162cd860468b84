/*
 * Maps an off-screen surface's pixels on allocation and unmaps them when their owner goes.
 */
#include "engine/OffscreenPixels.h"

#include <sys/mman.h>

namespace engine {

std::unique_ptr<OffscreenPixels> OffscreenPixels::Allocate(size_t bytes) {
  // mmap refuses a length of zero, so an empty request still maps a page.
  if (bytes == 0) bytes = 1;
  void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (data == MAP_FAILED) return nullptr;
  return std::unique_ptr<OffscreenPixels>(new OffscreenPixels(data, bytes));
}

OffscreenPixels::~OffscreenPixels() {
  munmap(data_, bytes_);
}

}  // namespace engine
