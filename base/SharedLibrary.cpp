/*
 * Opens a shared library by name and looks up its symbols, keeping the first error's text.
 */
#include "base/SharedLibrary.h"

#include <dlfcn.h>

namespace base {

SharedLibrary::SharedLibrary(std::string name) : name_(std::move(name)) {
  // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the opening.
  handle_ = dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    error_ = reason ? reason : name_ + " cannot be opened";
  }
}

void* SharedLibrary::Find(const char* symbol) {
  if (handle_ == nullptr) return nullptr;
  void* found = dlsym(handle_, symbol);
  if (found == nullptr && error_.empty()) error_ = name_ + " lacks " + symbol;
  return found;
}

}  // namespace base
