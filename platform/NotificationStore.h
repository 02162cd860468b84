#pragma once
// Local notifications scheduled by the game.
//
// The desktop posts nothing; it records each scheduled notification in "notifications.json" in
// the data folder, so that the game's alarms can be inspected and tested:
//
//   [ {"id": 10010, "time": 1766048400000, "title": "...", "body": "..."}, ... ]
//
// time is the moment it is due, in milliseconds since 1970 (UTC). One entry per id; the list is
// ordered by time, then id. The file is rewritten (through a temporary file and a rename) on every
// change. A file that does not parse is logged and replaced at the next change.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Notification {
  int id = 0;
  int64_t timeUnixMs = 0;
  std::string title;
  std::string body;
  bool operator==(const Notification&) const = default;
};

class NotificationStore {
 public:
  explicit NotificationStore(std::filesystem::path file);
  ~NotificationStore();
  NotificationStore(const NotificationStore&) = delete;
  NotificationStore& operator=(const NotificationStore&) = delete;

  // The program's store in Paths::DataDir(), read on first use.
  static NotificationStore& S();
  // Forgets the program's store; its next use reads the file of the data folder set then.
  static void CloseShared();
  static constexpr const char* kFileName = "notifications.json";

  // Adds the notification, replacing one with the same id.
  void Schedule(const Notification& notification);
  // False when no notification had that id.
  bool Cancel(int id);
  void CancelAll();
  std::vector<Notification> All();
  std::optional<Notification> Find(int id);

  std::filesystem::path file();

 private:
  struct SharedTag {};
  explicit NotificationStore(SharedTag);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
