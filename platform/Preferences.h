#pragma once
// The key-value preference store: ints, floats and strings under text keys.
//
// Kept in an SQLite database (write-ahead log) in the data folder. Every Set is its own committed
// transaction, so a crash or a kill loses nothing that was set before it and never leaves the
// store half written; Save additionally forces the data to the disk. A value keeps the type it
// was set with: reading it as another type gives the default.
//
// A database that cannot be read (corrupted, not a database, unreadable) is set aside under the
// same name with a ".corrupt" suffix and a fresh one is created; the game goes on. When even that
// fails the store lives in memory for the run, with an error line.
//
// Safe to call from any thread; the game uses it from the main thread.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
 public:
  // A store in the given file; the folder is created when missing.
  explicit Preferences(std::filesystem::path file);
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
