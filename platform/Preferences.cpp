#include "platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "platform/SqliteLibrary.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// The type a value was set with; stored beside it.
enum class Kind : int {
  Int = 1,     // 32-bit integer
  Float = 2,   // single-precision float, stored as REAL
  String = 3,  // UTF-8 text
};

// Whether a failed open means the thing at the path can never be the store, so that setting it
// aside loses nothing: a file that is not a sound database, or something that is not a file.
// Permission and I/O errors say nothing about the content, so such a file is left alone.
bool IsDamage(int code, const fs::path& file) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return true;
    case SQLITE_CANTOPEN: {
      std::error_code ec;
      const fs::file_status status = fs::symlink_status(file, ec);
      return !ec && fs::exists(status) && !fs::is_regular_file(status);
    }
    default:
      return false;
  }
}

bool IsPermissionError(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// Moves the database and its log files out of the way: name.corrupt, name.corrupt.2 ...
bool SetAside(const fs::path& file) {
  std::error_code ec;
  fs::path target;
  for (int n = 1; n < 1000; ++n) {
    target = file;
    target += n == 1 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
    if (!fs::exists(target, ec)) break;
  }
  fs::rename(file, target, ec);
  if (ec) {
    base::DebugLogError("preferences: cannot set aside " + file.string() + ": " + ec.message());
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path from = file;
    from += suffix;
    if (!fs::exists(from, ec)) continue;
    fs::path to = target;
    to += suffix;
    fs::rename(from, to, ec);
    if (ec) fs::remove(from, ec);
  }
  base::DebugLogWarning("preferences: " + file.string() + " could not be read; set aside as " +
                        target.filename().string() + " and started afresh");
  return true;
}

// The library, once the store is open: every call through it runs on an open database, which
// only a loaded library gives.
const SqliteApi& Sql() {
  return *SqliteLibrary();
}

// What an error code means; the loader's reason when the library itself is missing.
std::string ErrorText(int code) {
  std::string why;
  const SqliteApi* sql = SqliteLibrary(&why);
  return sql != nullptr ? std::string(sql->errstr(code)) : why;
}

// Binds a text; never as NULL, even when the view has no storage (the empty key is a key).
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  Sql().bind_text(stmt, index, text.data() != nullptr ? text.data() : "",
                  static_cast<int>(text.size()), SQLITE_STATIC);
}

class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { Finalize(); }

  int Prepare(sqlite3* db, const char* sql) {
    Finalize();
    return Sql().prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  }
  sqlite3_stmt* get() const { return stmt_; }
  void Finalize() {
    if (stmt_ != nullptr) Sql().finalize(stmt_);
    stmt_ = nullptr;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the operation leaves, whatever path it takes.
class Use {
 public:
  explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~Use() {
    Sql().reset(stmt_);
    Sql().clear_bindings(stmt_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

}  // namespace

struct Preferences::Impl {
  std::mutex mutex;
  bool shared = false;  // the program's store: the file comes from Paths when it opens
  Preferences::AccessCheck accessCheck;
  fs::path file;
  sqlite3* db = nullptr;
  Statement get;
  Statement set;
  Statement has;
  Statement remove;
  Statement removeAll;

  ~Impl() { Close(); }

  void Close() {
    get.Finalize();
    set.Finalize();
    has.Finalize();
    remove.Finalize();
    removeAll.Finalize();
    if (db != nullptr) Sql().close(db);
    db = nullptr;
  }

  bool Exec(const char* sql) {
    char* message = nullptr;
    int rc = Sql().exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      base::DebugLogError(std::string("preferences: ") + sql + ": " +
                          (message != nullptr ? message : ErrorText(rc)));
    }
    Sql().free(message);
    return rc == SQLITE_OK;
  }

  // Opens and checks the database; returns the SQLite error code of the first failure.
  int TryOpen(const fs::path& path, bool inMemory) {
    Close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = Sql().open_v2(inMemory ? ":memory:" : path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
      Close();
      return rc;
    }
    Sql().extended_result_codes(db, 1);
    Sql().busy_timeout(db, 2000);
    auto step = [&](const char* sql, const char* expect) -> int {
      sqlite3_stmt* stmt = nullptr;
      int code = Sql().prepare_v2(db, sql, -1, &stmt, nullptr);
      if (code == SQLITE_OK) {
        code = Sql().step(stmt);
        if (code == SQLITE_ROW) {
          const char* text = reinterpret_cast<const char*>(Sql().column_text(stmt, 0));
          code = (expect == nullptr || (text != nullptr && std::string_view(text) == expect))
                     ? SQLITE_OK
                     : SQLITE_CORRUPT;
        } else if (code == SQLITE_DONE) {
          code = SQLITE_OK;
        }
      }
      Sql().finalize(stmt);
      return code;
    };
    if (!inMemory) {
      if ((rc = step("PRAGMA journal_mode=WAL", "wal")) != SQLITE_OK) return rc;
      if ((rc = step("PRAGMA synchronous=NORMAL", nullptr)) != SQLITE_OK) return rc;
    }
    rc = step(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
        "value) WITHOUT ROWID",
        nullptr);
    if (rc != SQLITE_OK) return rc;
    if ((rc = step("PRAGMA quick_check", "ok")) != SQLITE_OK) return rc;
    if ((rc = get.Prepare(db, "SELECT kind, value FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = set.Prepare(db,
                          "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)")) !=
            SQLITE_OK ||
        (rc = has.Prepare(db, "SELECT 1 FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = removeAll.Prepare(db, "DELETE FROM prefs")) != SQLITE_OK) {
      return rc;
    }
    return SQLITE_OK;
  }

  void Open(const fs::path& path) {
    file = path;
    if (std::string why; SqliteLibrary(&why) == nullptr) {
      base::DebugLogError("preferences: " + why + "; preferences are not kept in this run");
      return;
    }
    bool dirOk = Paths::EnsureDir(path.parent_path());
    std::error_code ec;
    // An empty file opens as a fresh database: the preferences it held are gone (a cut write, a
    // full disk), unless its write-ahead log still holds them.
    fs::path log = path;
    log += "-wal";
    if (dirOk && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec &&
        !(fs::exists(log, ec) && fs::file_size(log, ec) > 0)) {
      base::DebugLogError("preferences: " + path.string() +
                          " is empty; the preferences start afresh");
    }
    if (dirOk && fs::is_regular_file(path, ec)) {
      if (int error = accessCheck ? accessCheck(path) : 0; IsPermissionError(error)) {
        base::DebugLogError("preferences: cannot open " + path.string() + ": " +
                            std::strerror(error) +
                            "; preferences are kept in memory for this run and the file is left "
                            "as it is");
        TryOpen(path, true);
        return;
      }
    }
    int rc = dirOk ? TryOpen(path, false) : SQLITE_CANTOPEN;
    if (rc != SQLITE_OK && dirOk) {
      base::DebugLogError("preferences: cannot open " + path.string() + ": " + ErrorText(rc));
      Close();
      if (IsDamage(rc, path) && SetAside(path)) rc = TryOpen(path, false);
    }
    if (rc != SQLITE_OK) {
      base::DebugLogError("preferences: " + path.string() + " is not usable (" + ErrorText(rc) +
                          "); preferences are kept in memory for this run");
      rc = TryOpen(path, true);
    }
  }

  // Opens the program's store on first use. Call with the mutex held.
  bool Ready() {
    if (db == nullptr && shared) Open(Paths::DataDir() / kFileName);
    return db != nullptr && get.get() != nullptr;
  }

  void Report(int rc, const char* what) {
    base::DebugLogError(std::string("preferences: ") + what + " failed: " + Sql().errmsg(db) +
                        " (" + std::to_string(rc) + ")");
  }

  // Reads the value of a key when it has the wanted kind.
  template <class Read>
  bool Lookup(std::string_view key, Kind kind, Read read) {
    std::lock_guard lock(mutex);
    if (!Ready()) return false;
    sqlite3_stmt* stmt = get.get();
    Use use(stmt);
    BindText(stmt, 1, key);
    int rc = Sql().step(stmt);
    if (rc == SQLITE_ROW) {
      if (Sql().column_int(stmt, 0) != static_cast<int>(kind)) return false;
      read(stmt);
      return true;
    }
    if (rc != SQLITE_DONE) Report(rc, "read");
    return false;
  }

  template <class Bind>
  void Store(std::string_view key, Kind kind, Bind bind) {
    std::lock_guard lock(mutex);
    if (!Ready()) return;
    sqlite3_stmt* stmt = set.get();
    Use use(stmt);
    BindText(stmt, 1, key);
    Sql().bind_int(stmt, 2, static_cast<int>(kind));
    bind(stmt);
    int rc = Sql().step(stmt);
    if (rc != SQLITE_DONE) Report(rc, "write");
  }

  void Run(Statement& statement, std::optional<std::string_view> key, const char* what) {
    std::lock_guard lock(mutex);
    if (!Ready()) return;
    sqlite3_stmt* stmt = statement.get();
    Use use(stmt);
    if (key) BindText(stmt, 1, *key);
    int rc = Sql().step(stmt);
    if (rc != SQLITE_DONE) Report(rc, what);
  }
};

int Preferences::CheckAccess(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

Preferences::Preferences(fs::path file, AccessCheck check) : impl_(std::make_unique<Impl>()) {
  impl_->accessCheck = std::move(check);
  impl_->Open(file);
}

Preferences::Preferences(SharedTag) : impl_(std::make_unique<Impl>()) {
  impl_->shared = true;
  impl_->accessCheck = &CheckAccess;
}

Preferences::~Preferences() = default;

Preferences& Preferences::S() {
  static Preferences shared{SharedTag{}};
  return shared;
}

void Preferences::CloseShared() {
  Impl& impl = *S().impl_;
  std::lock_guard lock(impl.mutex);
  impl.Close();
  impl.file.clear();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  int value = defaultValue;
  impl_->Lookup(key, Kind::Int, [&](sqlite3_stmt* stmt) { value = Sql().column_int(stmt, 1); });
  return value;
}

void Preferences::SetInt(std::string_view key, int value) {
  impl_->Store(key, Kind::Int, [&](sqlite3_stmt* stmt) { Sql().bind_int(stmt, 3, value); });
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  float value = defaultValue;
  impl_->Lookup(key, Kind::Float, [&](sqlite3_stmt* stmt) {
    value = static_cast<float>(Sql().column_double(stmt, 1));
  });
  return value;
}

void Preferences::SetFloat(std::string_view key, float value) {
  impl_->Store(key, Kind::Float,
               [&](sqlite3_stmt* stmt) { Sql().bind_double(stmt, 3, static_cast<double>(value)); });
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  std::string value(defaultValue);
  impl_->Lookup(key, Kind::String, [&](sqlite3_stmt* stmt) {
    const auto* text = reinterpret_cast<const char*>(Sql().column_text(stmt, 1));
    int size = Sql().column_bytes(stmt, 1);
    value.assign(text != nullptr ? text : "", text != nullptr ? static_cast<size_t>(size) : 0);
  });
  return value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  impl_->Store(key, Kind::String, [&](sqlite3_stmt* stmt) { BindText(stmt, 3, value); });
}

bool Preferences::HasKey(std::string_view key) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->Ready()) return false;
  sqlite3_stmt* stmt = impl_->has.get();
  Use use(stmt);
  BindText(stmt, 1, key);
  int rc = Sql().step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->Report(rc, "read");
  return rc == SQLITE_ROW;
}

void Preferences::DeleteKey(std::string_view key) {
  impl_->Run(impl_->remove, key, "delete");
}

void Preferences::DeleteAll() {
  impl_->Run(impl_->removeAll, std::nullopt, "delete all");
}

void Preferences::Save() {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->Ready()) return;
  int logFrames = 0;
  int done = 0;
  int rc = Sql().wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &done);
  // An in-memory store has no log to write back.
  if (rc != SQLITE_OK && !(logFrames == -1 && done == -1)) impl_->Report(rc, "save");
}

fs::path Preferences::file() {
  std::lock_guard lock(impl_->mutex);
  return impl_->file;
}

}  // namespace platform
