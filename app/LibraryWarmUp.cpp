/*
 * Runs base::PrepareCryptoLibrary on a thread started by the constructor and joined by the
 * destructor.
 */
#include "app/LibraryWarmUp.h"

#include "base/CryptoLibrary.h"

namespace app {

LibraryWarmUp::LibraryWarmUp() : thread_([] { base::PrepareCryptoLibrary(); }) {}

LibraryWarmUp::~LibraryWarmUp() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace app
