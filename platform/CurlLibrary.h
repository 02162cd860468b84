#pragma once
// The HTTP library, loaded when it is first needed rather than at start: it brings a long chain of
// shared objects (TLS, compression, name resolution) that the first frame has no use for, so
// the program starts without them. The first request or address check loads it, once, for the
// whole run, and initialises it.
//
//   const CurlApi* curl = CurlLibrary();
//   if (!curl) return Fail(CurlLibraryError());
//   CURL* easy = curl->easy_init();
//
// Without the library (not installed) every request and address check fails with the loader's
// reason and the game plays offline. Only the few calls the platform layer makes are here.
#include <curl/curl.h>

#include <string>

namespace platform {

struct CurlApi {
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_poll) multi_poll;
  decltype(&::curl_multi_wakeup) multi_wakeup;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_multi_strerror) multi_strerror;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_url) url;
  decltype(&::curl_url_set) url_set;
  decltype(&::curl_url_get) url_get;
  decltype(&::curl_url_strerror) url_strerror;
  decltype(&::curl_url_cleanup) url_cleanup;
  decltype(&::curl_free) free;
};

// The loaded library; null when it cannot be loaded. Safe on any thread.
const CurlApi* CurlLibrary();
// Why it could not be loaded ("" when it was).
std::string CurlLibraryError();

}  // namespace platform
