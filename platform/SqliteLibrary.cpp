/*
 * Fills a table of SQLite functions from the system's library on the first call and hands out that
 * same table, or null with the reason, on every later one.
 */
#include "platform/SqliteLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

const SqliteApi* SqliteLibrary(std::string* why) {
  // Kept for the whole run: the shared store stays open until the program ends.
  static const LibraryApi<SqliteApi> library("libsqlite3.so.0", [](SharedLibrary& s, SqliteApi& a) {
#define BIND(field) s.Bind("sqlite3_" #field, a.field)
    // A single & evaluates every lookup, where && would stop at the first missing function.
    return BIND(open_v2) & BIND(close) & BIND(exec) & BIND(free) & BIND(errstr) & BIND(errmsg) &
           BIND(extended_result_codes) & BIND(busy_timeout) & BIND(wal_checkpoint_v2) &
           BIND(prepare_v2) & BIND(prepare_v3) & BIND(step) & BIND(reset) & BIND(clear_bindings) &
           BIND(finalize) & BIND(bind_int) & BIND(bind_double) & BIND(bind_text) &
           BIND(column_int) & BIND(column_double) & BIND(column_text) & BIND(column_bytes);
#undef BIND
  });
  return library.get(why);
}

}  // namespace platform
