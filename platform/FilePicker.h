#pragma once
// FilePicker: the system's file picker and export dialog, as the testers' save tools use them.
//
// The desktop has no picker the game can open for a tester, so the answer is set beforehand:
// the command line's --pick-file FILE (or a test) names the file every pick returns; without one
// a pick is cancelled. A pick answers at once, on the calling thread, so the picker is never busy
// when asked again. An export copies the file into the data folder's "export/" and answers
// "True" ("False" when the copy failed). Permission requests are granted (answer 1).
//
//   FilePicker::PickFile({"zip"}, [](std::vector<std::string> picked) { ... });  // empty: cancel
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FilePicker {
 public:
  using Picked = std::function<void(std::vector<std::string> paths)>;

  // What every pick returns from now on; none cancels every pick.
  static void SetAnswer(std::optional<std::string> path);
  static std::optional<std::string> answer();

  static bool IsFilePickerBusy() { return false; }
  // fileTypes are extensions ("zip"); a picked file of another extension counts as cancelled.
  static void PickFile(const std::vector<std::string>& fileTypes, const Picked& done);
  static void PickFiles(const std::vector<std::string>& fileTypes, const Picked& done);
  // Answers "True" or "False".
  static void ExportFile(const std::string& path, const std::function<void(std::string)>& done);
  static void RequestPermission(bool readPermissionOnly, const std::function<void(int)>& done);

  // The folder exports go to: the data folder's "export/".
  static std::string ExportFolder();
};

}  // namespace platform
