/*
 * Turns reported events into a list of strings: construction installs a callback through
 * ServiceHooks that appends to the list, and destruction clears the hooks.
 */
#pragma once
// Collects the analytics events that the framework reports while the object lives.
#include <string>
#include <vector>

#include "framework/app/ServiceHooks.h"

namespace TesselFramework::testing {

class EventCapture {
 public:
  EventCapture() {
    ServiceHooks::Install(nullptr, nullptr,
                          [this](const std::string& name, const std::string& arg,
                                 const std::string& value, int plat, bool single) {
                            // An event json_error with argument err, plat 1 and single false ends
                            // in ",1"; with single true it would end in ",1,once".
                            events_.push_back(name + "," + arg + "=" + value + "," +
                                              std::to_string(plat) + (single ? ",once" : ""));
                          });
  }
  ~EventCapture() { ServiceHooks::Clear(); }
  // The installed callback holds this object's address, so a copy would receive no events and its
  // destructor would clear the hooks under the original.
  EventCapture(const EventCapture&) = delete;
  EventCapture& operator=(const EventCapture&) = delete;

  // Each event as "name,arg=value,plat".
  const std::vector<std::string>& events() const { return events_; }
  // Drops what was recorded so far; the callback stays installed and goes on recording.
  void Clear() { events_.clear(); }

 private:
  std::vector<std::string> events_;
};

}  // namespace TesselFramework::testing
