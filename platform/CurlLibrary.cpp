#include "platform/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {
namespace {

// The library's name with the interface version these calls are written for.
constexpr const char* kLibraryName = "libcurl.so.4";

struct Loaded {
  CurlApi api{};
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded l;
  // Kept for the whole run: transfers and their callbacks may run until the program ends.
  static SharedLibrary library(kLibraryName);
  CurlApi& a = l.api;
  SharedLibrary& s = library;
  decltype(&::curl_global_init) globalInit = nullptr;
  bool all =
      s.Bind("curl_global_init", globalInit) & s.Bind("curl_easy_init", a.easy_init) &
      s.Bind("curl_easy_setopt", a.easy_setopt) & s.Bind("curl_easy_getinfo", a.easy_getinfo) &
      s.Bind("curl_easy_cleanup", a.easy_cleanup) & s.Bind("curl_easy_strerror", a.easy_strerror) &
      s.Bind("curl_multi_init", a.multi_init) &
      s.Bind("curl_multi_add_handle", a.multi_add_handle) &
      s.Bind("curl_multi_remove_handle", a.multi_remove_handle) &
      s.Bind("curl_multi_perform", a.multi_perform) & s.Bind("curl_multi_poll", a.multi_poll) &
      s.Bind("curl_multi_wakeup", a.multi_wakeup) &
      s.Bind("curl_multi_info_read", a.multi_info_read) &
      s.Bind("curl_multi_strerror", a.multi_strerror) &
      s.Bind("curl_multi_cleanup", a.multi_cleanup) & s.Bind("curl_slist_append", a.slist_append) &
      s.Bind("curl_slist_free_all", a.slist_free_all) & s.Bind("curl_url", a.url) &
      s.Bind("curl_url_set", a.url_set) & s.Bind("curl_url_get", a.url_get) &
      s.Bind("curl_url_strerror", a.url_strerror) & s.Bind("curl_url_cleanup", a.url_cleanup) &
      s.Bind("curl_free", a.free);
  if (!all) {
    l.error = "the HTTP library cannot be loaded: " + s.error();
    return l;
  }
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
