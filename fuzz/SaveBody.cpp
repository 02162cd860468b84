// Feeds arbitrary save-file bodies to the save reader: the cipher step (Base64, AES, padding)
// and the record's JSON reader. The first byte picks the body kind: even for an enciphered
// body, odd for a plain one, whose text must also survive the cipher both ways.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Utf16.h"
#include "framework/storage/JsonHelper.h"
#include "framework/storage/SerializeHelper.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct Prop {
  int count = 0;
  std::optional<std::vector<int64_t>> history;
  static void DescribeJson(base::JsonFields<Prop>& f) {
    f.Field("count", &Prop::count);
    f.Field("history", &Prop::history);
  }
};

struct Record {
  int32_t level = 1;
  double rate = 0;
  bool flag = false;
  std::string name;
  std::map<int, Prop> props;
  std::vector<std::string> words;
  static void DescribeJson(base::JsonFields<Record>& f) {
    f.Field("level", &Record::level);
    f.Field("rate", &Record::rate);
    f.Field("flag", &Record::flag);
    f.Field("name", &Record::name);
    f.Field("props", &Record::props);
    f.Field("words", &Record::words);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using TesselFramework::JsonHelper;
  using TesselFramework::SerializeHelper;
  static const bool quiet = [] {
    base::SetDebugLogSink([](base::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const bool plain = (data[0] & 1) != 0;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::optional<std::string> json = SerializeHelper::DecodeBody(body, !plain);
  if (!json) return 0;
  Record record;
  if (JsonHelper::FillObject(*json, record)) {
    // Whatever reads must write and read back to the same text.
    const std::string text = JsonHelper::ToJson(record);
    Record again;
    FUZZ_CHECK(JsonHelper::FillObject(text, again) && JsonHelper::ToJson(again) == text);
  }
  if (plain) {
    const std::string sealed = SerializeHelper::EncodeBody(*json, true);
    FUZZ_CHECK(sealed.size() % 4 == 0 && sealed.find('\n') == std::string::npos);
    // Deciphered bytes decode as UTF-8, so only well-formed text comes back unchanged.
    FUZZ_CHECK(!base::IsValidUtf8(*json) || SerializeHelper::DecodeBody(sealed, true) == *json);
  }
  return 0;
}
