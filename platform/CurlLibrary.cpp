#include "platform/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {
namespace {

// The callers' table, with the one call made once at load beside it.
struct CurlTable {
  CurlApi api;
  decltype(&::curl_global_init) global_init;
};

struct Loaded {
  const CurlApi* api = nullptr;
  std::string error;
};

Loaded Load() {
  // Kept for the whole run: transfers and their callbacks may run until the program ends. The
  // library's name carries the interface version these calls are written for.
  static const LibraryApi<CurlTable> library("libcurl.so.4", [](SharedLibrary& s, CurlTable& t) {
    CurlApi& a = t.api;
#define BIND(field) s.Bind("curl_" #field, a.field)
    return s.Bind("curl_global_init", t.global_init) & BIND(easy_init) & BIND(easy_setopt) &
           BIND(easy_getinfo) & BIND(easy_cleanup) & BIND(easy_strerror) & BIND(multi_init) &
           BIND(multi_add_handle) & BIND(multi_remove_handle) & BIND(multi_perform) &
           BIND(multi_poll) & BIND(multi_wakeup) & BIND(multi_info_read) & BIND(multi_strerror) &
           BIND(multi_cleanup) & BIND(slist_append) & BIND(slist_free_all) & BIND(url) &
           BIND(url_set) & BIND(url_get) & BIND(url_strerror) & BIND(url_cleanup) & BIND(free);
#undef BIND
  });
  Loaded l;
  std::string why;
  const CurlTable* table = library.get(&why);
  if (!table) {
    l.error = "the HTTP library cannot be loaded: " + why;
    return l;
  }
  if (table->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    l.error = "the HTTP library failed to initialise";
    return l;
  }
  l.api = &table->api;
  return l;
}

const Loaded& Library() {
  static const Loaded loaded = Load();  // once, thread-safe
  return loaded;
}

}  // namespace

const CurlApi* CurlLibrary() {
  return Library().api;
}

std::string CurlLibraryError() {
  return Library().error;
}

}  // namespace platform
