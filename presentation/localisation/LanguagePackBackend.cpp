/*
 * Keeps the one installed client behind a mutex, in statics built on first use; Current returns a
 * shared copy, so a caller's client stays alive even if Install replaces it meanwhile.
 */
#include "presentation/localisation/LanguagePackBackend.h"

#include <mutex>

namespace TesselFramework {
namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::shared_ptr<LanguagePackBackend>& Installed() {
  static std::shared_ptr<LanguagePackBackend> backend;
  return backend;
}

}  // namespace

std::shared_ptr<LanguagePackBackend> LanguagePackBackend::Current() {
  std::lock_guard lock(Lock());
  return Installed();
}

void LanguagePackBackend::Install(std::shared_ptr<LanguagePackBackend> backend) {
  std::lock_guard lock(Lock());
  Installed() = std::move(backend);
}

}  // namespace TesselFramework
