/*
 * Turns each event into one compact JSON object and appends it to the sink's file, which is opened
 * and closed again within every call.
 */
#include "services/AnalyticsFileSink.h"

#include <fstream>
#include <string>

#include "base/DebugLog.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

namespace MainGame {

std::filesystem::path AnalyticsFileSink::DefaultFile() {
  return platform::Paths::DataDir() / kFileName;
}

void AnalyticsFileSink::Write(std::string_view eventName, const base::Json& params,
                              EventPlatform plat) {
  base::Json line = base::Json::object();
  line["name"] = std::string(eventName);
  // Parameters that are not an object, null included, are stored as {}.
  line["params"] = params.is_object() ? params : base::Json::object();
  line["time"] = platform::Clock::NowUnixMs();
  line["platform"] = static_cast<int>(plat);
  // Replacement characters keep a line valid JSON even for a name that is not UTF-8.
  const std::string text = line.dump(-1, ' ', false, base::Json::error_handler_t::replace) + "\n";
  std::ofstream out(m_File, std::ios::binary | std::ios::app);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (out) out.flush();
  // One test covers a failed open, write or flush, since the stream keeps its error state. The
  // flag then silences later failures of this sink.
  if (!out && !m_FailureLogged) {
    m_FailureLogged = true;
    base::DebugLogError("analytics: cannot write " + m_File.string());
  }
}

}  // namespace MainGame
