#pragma once
// The database library that keeps the preferences, loaded when the preferences are first read or
// written rather than at exec: the first frame reads none, so the program starts without it.
// Without the library (not installed) the preferences open nothing: reads give their defaults,
// writes are dropped, and the log says why once.
#include <sqlite3.h>

#include <string>

namespace platform {

struct SqliteApi {
  decltype(&::sqlite3_open_v2) open_v2;
  decltype(&::sqlite3_close) close;
  decltype(&::sqlite3_exec) exec;
  decltype(&::sqlite3_free) free;
  decltype(&::sqlite3_errstr) errstr;
  decltype(&::sqlite3_errmsg) errmsg;
  decltype(&::sqlite3_extended_result_codes) extended_result_codes;
  decltype(&::sqlite3_busy_timeout) busy_timeout;
  decltype(&::sqlite3_wal_checkpoint_v2) wal_checkpoint_v2;
  decltype(&::sqlite3_prepare_v2) prepare_v2;
  decltype(&::sqlite3_prepare_v3) prepare_v3;
  decltype(&::sqlite3_step) step;
  decltype(&::sqlite3_reset) reset;
  decltype(&::sqlite3_clear_bindings) clear_bindings;
  decltype(&::sqlite3_finalize) finalize;
  decltype(&::sqlite3_bind_int) bind_int;
  decltype(&::sqlite3_bind_double) bind_double;
  decltype(&::sqlite3_bind_text) bind_text;
  decltype(&::sqlite3_column_int) column_int;
  decltype(&::sqlite3_column_double) column_double;
  decltype(&::sqlite3_column_text) column_text;
  decltype(&::sqlite3_column_bytes) column_bytes;
};

// The loaded library; null (the reason in *why) when it cannot be loaded. Safe on any thread.
const SqliteApi* SqliteLibrary(std::string* why = nullptr);

}  // namespace platform
