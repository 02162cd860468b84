#pragma once
// An append-only file of JSON lines, one object per line, that players and tests can read: the
// outside services' stand-ins write what the game asks of them to such files in the data folder.
//
//   JsonLineFile file(Paths::DataDir() / "social.jsonl", "social");
//   file.Append({{"call", "ActivateApp"}, {"time", Clock::NowUnixMs()}});
//
// A line is written whole or not at all; a file that cannot be written logs once ("<label>:
// cannot write <file>") and the game goes on. Before its first line the file's end is checked: a
// file whose last line is cut off or is no JSON object is kept aside as "<file>.bad" (logged with
// both names) and a new file is started. Safe on any thread.
#include <filesystem>
#include <mutex>
#include <string>

#include "base/Json.h"

namespace platform {

class JsonLineFile {
 public:
  JsonLineFile(std::filesystem::path file, std::string label)
      : m_File(std::move(file)), m_Label(std::move(label)) {}

  // The file of that name in the current data folder, one per path for the whole run (so a test
  // that moves the data folder gets a fresh one).
  static JsonLineFile& InDataDir(const std::string& fileName, const std::string& label);

  void Append(const base::Json& line);
  const std::filesystem::path& file() const { return m_File; }

 private:
  void CheckFile();

  std::filesystem::path m_File;
  std::string m_Label;
  std::mutex m_Mutex;
  bool m_Checked = false;
  bool m_FailureLogged = false;
};

}  // namespace platform
