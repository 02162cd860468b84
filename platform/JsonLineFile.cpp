#include "platform/JsonLineFile.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "base/DebugLog.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// The longest line a stand-in writes is far shorter: a longer last line is damage too.
constexpr std::streamoff kTailBytes = 64 * 1024;

// Why the file's end is not a whole JSON line (empty: it is, or there is no file). Only the end
// matters: the next line goes after it.
std::string DamageAtTheEnd(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  const std::streamoff start = std::max<std::streamoff>(0, size - kTailBytes);
  std::string tail(static_cast<size_t>(size - start), '\0');
  in.seekg(start);
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  if (!in) return "it cannot be read";
  if (tail.back() != '\n') return "its last line is cut off";
  tail.pop_back();
  const size_t newline = tail.rfind('\n');
  if (newline == std::string::npos && start > 0) return "its last line is too long";
  const std::string_view last =
      std::string_view(tail).substr(newline == std::string::npos ? 0 : newline + 1);
  const std::optional<base::Json> line = base::ParseJson(last);
  if (!line || !line->is_object()) return "its last line is not an event";
  return {};
}

}  // namespace

// A damaged file (a crash cut its last line, something else wrote into it) is kept aside as
// "<file>.bad", so that the new lines start a file of whole lines.
void JsonLineFile::CheckFile() {
  m_Checked = true;
  const std::string damage = DamageAtTheEnd(m_File);
  if (damage.empty()) return;
  std::filesystem::path aside = m_File;
  aside += ".bad";
  std::error_code ec;
  std::filesystem::rename(m_File, aside, ec);
  if (ec) {
    base::DebugLogError(m_Label + ": " + m_File.string() + " is damaged (" + damage +
                        ") and cannot be set aside: " + ec.message());
  } else {
    base::DebugLogError(m_Label + ": " + m_File.string() + " is damaged (" + damage +
                        "); kept as " + aside.string() + ", a new file is started");
  }
}

JsonLineFile& JsonLineFile::InDataDir(const std::string& fileName, const std::string& label) {
  static std::mutex mutex;
  static std::map<std::filesystem::path, std::unique_ptr<JsonLineFile>> files;
  const std::filesystem::path path = Paths::DataDir() / fileName;
  std::lock_guard lock(mutex);
  std::unique_ptr<JsonLineFile>& file = files[path];
  if (!file) file = std::make_unique<JsonLineFile>(path, label);
  return *file;
}

void JsonLineFile::Append(const base::Json& line) {
  // Replacement characters keep a line valid JSON even for a text that is not UTF-8.
  const std::string text = line.dump(-1, ' ', false, base::Json::error_handler_t::replace) + "\n";
  std::lock_guard lock(m_Mutex);
  if (!m_Checked) CheckFile();
  std::ofstream out(m_File, std::ios::binary | std::ios::app);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (out) out.flush();
  if (!out && !m_FailureLogged) {
    m_FailureLogged = true;
    base::DebugLogError(m_Label + ": cannot write " + m_File.string());
  }
}

}  // namespace platform
