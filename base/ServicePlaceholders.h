#pragma once
// The list of placeholders: a service whose subsystem is not built yet is wired to a placeholder
// class that answers the way the game plays on without it (nothing shown, nothing sent, a dialog
// "not shown" at once, never a wait for a callback that cannot come). Each placeholder says so
// here, so the start-up log and the state dump list every placeholder still in use, and the list
// shrinks as the subsystems land.
//
//   base::ServicePlaceholders::Wired("TournamentMgr");   // the composition root, once
//   base::ServicePlaceholders::Used("TournamentMgr");    // the placeholder, on every call
//
// Used logs "placeholder in use: <name>" the first time a name is used in a run. Main thread
// only.
#include <string>
#include <string_view>
#include <vector>

namespace base {

class ServicePlaceholders {
 public:
  // Records that the program wired a placeholder of that name.
  static void Wired(std::string_view name);
  // Records a call to the placeholder; the first one of a run logs its name.
  static void Used(std::string_view name);
  // Every placeholder wired, and those used so far, each sorted by name.
  static std::vector<std::string> WiredNames();
  static std::vector<std::string> UsedNames();
  // Forgets both lists (tests).
  static void Reset();
};

}  // namespace base
