#pragma once
// The key-value preference store: ints, floats and strings under text keys.
//
// Kept in an SQLite database (write-ahead log) in the data folder. Every Set is its own committed
// transaction, so a crash or a kill loses nothing that was set before it and never leaves the
// store half written; Save additionally forces the data to the disk. A value keeps the type it
// was set with: reading it as another type gives the default.
//
// A file that opens but is not a sound database (corrupted, not a database), or something that is
// not a file at all (a folder), is set aside under the same name with a ".corrupt" suffix and a
// fresh one is created; the game goes on. An empty file (without a write-ahead log that holds the
// data) is used as a fresh database, with an error line naming it. A file that the program may not
// open (permissions, a read-only disk) or cannot read (an I/O error) is left as it is: the store
// lives in memory for the run, with an error line, and the settings are back once the file can be
// opened again. So does every other failure, even of the fresh database.
//
// Safe to call from any thread; the game uses it from the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
 public:
  // Why an existing file cannot be opened for reading and writing, as an errno value (0: it
  // can). Tests replace it to stand for a permission error, which the superuser never meets.
  using AccessCheck = std::function<int(const std::filesystem::path& file)>;
  static int CheckAccess(const std::filesystem::path& file);

  // A store in the given file; the folder is created when missing.
  explicit Preferences(std::filesystem::path file, AccessCheck check = &CheckAccess);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // The program's store, "preferences.sqlite" in Paths::DataDir(), opened on first use.
  static Preferences& S();
  // Closes the program's store; its next use opens the file of the data folder set then. Tests
  // use it after changing the data folder.
  static void CloseShared();
  static constexpr const char* kFileName = "preferences.sqlite";

  int GetInt(std::string_view key, int defaultValue = 0);
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes everything to the disk (the sets are already safe from a crash of the program; this
  // makes them safe from a crash of the machine).
  void Save();

  // The database file in use (empty while the shared store is not open yet).
  std::filesystem::path file();

 private:
  struct SharedTag {};
  explicit Preferences(SharedTag);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
