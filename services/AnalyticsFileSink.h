#pragma once
// The desktop's analytics service: each event that EventReportMgr sends is appended as one JSON
// line to "analytics.jsonl" in the data folder, so players and tests can read what the game
// reported:
//
//   {"name":"swipe_bonus_word","params":{"level":12},"time":1798502400000,"platform":1}
//
// `params` holds the event's one parameter (an integer or a number as a JSON number, a text as a
// string) and is {} for an event without one; `time` is the platform clock's wall time in ms
// since 1970 UTC; `platform` the service asked for (0 every service, 1 the main analytics
// service, 2 the social network, 3 attribution). A line is written whole or not at all; a file
// that cannot be written logs once and the game goes on. Before its first line the sink checks
// the end of the file it finds: a file whose last line is cut off or is no event is kept aside as
// "analytics.jsonl.bad" (logged with both names) and a new file is started. Main thread only.
#include <filesystem>
#include <string_view>

#include "base/Json.h"
#include "services/EventPlatform.h"

namespace MainGame {

class AnalyticsFileSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // The file in the data folder at the time of the call.
  static std::filesystem::path DefaultFile();

  explicit AnalyticsFileSink(std::filesystem::path file) : m_File(std::move(file)) {}

  void Write(std::string_view eventName, const base::Json& params, EventPlatform plat);
  const std::filesystem::path& file() const { return m_File; }

 private:
  void CheckFile();

  std::filesystem::path m_File;
  bool m_Checked = false;
  bool m_FailureLogged = false;
};

}  // namespace MainGame
