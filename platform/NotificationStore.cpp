/*
 * Keeps a list of scheduled notifications in memory and mirrors it to a JSON file. Each query or
 * change takes the mutex, loads the file if that has not happened yet, and then works on the list;
 * a change writes the whole list back before it returns. The Impl helpers take no lock themselves,
 * so they must run with the mutex held.
 */
#include "platform/NotificationStore.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "base/DebugLog.h"
#include "base/JsonNesting.h"
#include "platform/Paths.h"

namespace platform {
namespace fs = std::filesystem;

struct NotificationStore::Impl {
  std::mutex mutex;
  bool shared = false;
  bool loaded = false;
  fs::path file;
  std::vector<Notification> entries;

  // The flag is set before the file is read, so a missing or unreadable file counts as an empty
  // list and is not tried again on every call. The shared store works out its path here rather
  // than at construction, so a data folder set before the first use still counts.
  void EnsureLoaded() {
    if (loaded) return;
    if (shared) file = Paths::DataDir() / kFileName;
    loaded = true;
    entries.clear();
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
      std::string why;
      nlohmann::json json = base::ParseJsonText<nlohmann::json>(text.view(), &why);
      // Throwing here sends a syntax error down the same path as a missing or mistyped id or time,
      // and the handler then drops the entries read so far.
      if (json.is_discarded()) throw std::invalid_argument(why);
      for (const nlohmann::json& item : json) {
        Notification n;
        n.id = item.at("id").get<int>();
        n.timeUnixMs = item.at("time").get<int64_t>();
        n.title = item.value("title", "");
        n.body = item.value("body", "");
        // Going through Put sorts a file edited by hand and lets the last of several entries with
        // one id win.
        Put(n);
      }
    } catch (const std::exception& e) {
      entries.clear();
      base::DebugLogError("notifications: " + file.string() + " does not parse (" + e.what() +
                          "); it is replaced at the next change");
    }
  }

  // The old entry goes first because a new time can mean a new position. With id 1 at 100 and id 2
  // at 300, putting id 1 at 400 leaves the order 2, 1.
  void Put(const Notification& n) {
    std::erase_if(entries, [&](const Notification& e) { return e.id == n.id; });
    auto at = std::upper_bound(entries.begin(), entries.end(), n, [](const auto& a, const auto& b) {
      return a.timeUnixMs != b.timeUnixMs ? a.timeUnixMs < b.timeUnixMs : a.id < b.id;
    });
    entries.insert(at, n);
  }

  void Write() {
    nlohmann::json json = nlohmann::json::array();
    for (const Notification& n : entries) {
      json.push_back({{"id", n.id}, {"time", n.timeUnixMs}, {"title", n.title}, {"body", n.body}});
    }
    // Invalid UTF-8 in a title is written replaced rather than failing the whole file.
    std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The temporary file sits in the same folder, so the rename replaces the old file in one step
    // and a failed write leaves that file as it was.
    fs::path temp = file;
    temp += ".tmp";
    bool ok = Paths::EnsureDir(file.parent_path());
    if (ok) {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << text;
      ok = static_cast<bool>(out.flush());
    }
    std::error_code ec;
    if (ok) fs::rename(temp, file, ec);
    // A failure is only logged: the list in memory keeps the change, and the next write includes
    // it.
    if (!ok || ec) {
      fs::remove(temp, ec);
      base::DebugLogError("notifications: cannot write " + file.string());
    }
  }
};

NotificationStore::NotificationStore(fs::path file) : impl_(std::make_unique<Impl>()) {
  impl_->file = std::move(file);
}

NotificationStore::NotificationStore(SharedTag) : impl_(std::make_unique<Impl>()) {
  impl_->shared = true;
}

NotificationStore::~NotificationStore() = default;

NotificationStore& NotificationStore::S() {
  static NotificationStore shared{SharedTag{}};
  return shared;
}

void NotificationStore::CloseShared() {
  // The path can stay, since the next load of the shared store sets it again.
  Impl& impl = *S().impl_;
  std::lock_guard lock(impl.mutex);
  impl.loaded = false;
  impl.entries.clear();
}

void NotificationStore::Schedule(const Notification& notification) {
  std::lock_guard lock(impl_->mutex);
  impl_->EnsureLoaded();
  impl_->Put(notification);
  impl_->Write();
}

bool NotificationStore::Cancel(int id) {
  std::lock_guard lock(impl_->mutex);
  impl_->EnsureLoaded();
  size_t removed = std::erase_if(impl_->entries, [&](const Notification& n) { return n.id == id; });
  // An unknown id leaves the file untouched.
  if (removed > 0) impl_->Write();
  return removed > 0;
}

void NotificationStore::CancelAll() {
  std::lock_guard lock(impl_->mutex);
  impl_->EnsureLoaded();
  impl_->entries.clear();
  impl_->Write();
}

std::vector<Notification> NotificationStore::All() {
  std::lock_guard lock(impl_->mutex);
  impl_->EnsureLoaded();
  return impl_->entries;
}

std::optional<Notification> NotificationStore::Find(int id) {
  std::lock_guard lock(impl_->mutex);
  impl_->EnsureLoaded();
  for (const Notification& n : impl_->entries) {
    if (n.id == id) return n;
  }
  return std::nullopt;
}

fs::path NotificationStore::file() {
  std::lock_guard lock(impl_->mutex);
  // Loading comes first because the shared store has no path until then.
  impl_->EnsureLoaded();
  return impl_->file;
}

}  // namespace platform
