#include "platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {
namespace {

// The library's name with the interface version these calls are written for.
constexpr const char* kLibraryName = "libcurl.so.4";

struct Loaded {
  CurlApi api{};
  bool ok = false;
  std::string error;
};

template <class F>
bool Bind(void* library, const char* name, F& out, std::string& error) {
  out = reinterpret_cast<F>(dlsym(library, name));
  if (out == nullptr && error.empty()) error = std::string(kLibraryName) + " lacks " + name;
  return out != nullptr;
}

Loaded Load() {
  Loaded l;
  // Kept for the whole run: transfers and their callbacks may run until the program ends.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    l.error = std::string("the HTTP library cannot be loaded: ") + (reason ? reason : kLibraryName);
    return l;
  }
  CurlApi& a = l.api;
  std::string& e = l.error;
  decltype(&::curl_global_init) globalInit = nullptr;
  bool all = Bind(library, "curl_global_init", globalInit, e) &
             Bind(library, "curl_easy_init", a.easy_init, e) &
             Bind(library, "curl_easy_setopt", a.easy_setopt, e) &
             Bind(library, "curl_easy_getinfo", a.easy_getinfo, e) &
             Bind(library, "curl_easy_cleanup", a.easy_cleanup, e) &
             Bind(library, "curl_easy_strerror", a.easy_strerror, e) &
             Bind(library, "curl_multi_init", a.multi_init, e) &
             Bind(library, "curl_multi_add_handle", a.multi_add_handle, e) &
             Bind(library, "curl_multi_remove_handle", a.multi_remove_handle, e) &
             Bind(library, "curl_multi_perform", a.multi_perform, e) &
             Bind(library, "curl_multi_poll", a.multi_poll, e) &
             Bind(library, "curl_multi_wakeup", a.multi_wakeup, e) &
             Bind(library, "curl_multi_info_read", a.multi_info_read, e) &
             Bind(library, "curl_multi_strerror", a.multi_strerror, e) &
             Bind(library, "curl_multi_cleanup", a.multi_cleanup, e) &
             Bind(library, "curl_slist_append", a.slist_append, e) &
             Bind(library, "curl_slist_free_all", a.slist_free_all, e) &
             Bind(library, "curl_url", a.url, e) & Bind(library, "curl_url_set", a.url_set, e) &
             Bind(library, "curl_url_get", a.url_get, e) &
             Bind(library, "curl_url_strerror", a.url_strerror, e) &
             Bind(library, "curl_url_cleanup", a.url_cleanup, e) &
             Bind(library, "curl_free", a.free, e);
  if (!all) return l;
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    l.error = "the HTTP library failed to initialise";
    return l;
  }
  l.ok = true;
  return l;
}

const Loaded& Library() {
  static const Loaded loaded = Load();  // once, thread-safe
  return loaded;
}

}  // namespace

const CurlApi* CurlLibrary() {
  const Loaded& l = Library();
  return l.ok ? &l.api : nullptr;
}

std::string CurlLibraryError() {
  return Library().error;
}

}  // namespace platform
