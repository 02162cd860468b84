#include "platform/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReleaseFreeHeapPages() {
#if defined(__GLIBC__)
  // 0: keep no extra free memory at the top of the main heap; every pool's whole free pages go.
  malloc_trim(0);
#endif
}

}  // namespace platform
