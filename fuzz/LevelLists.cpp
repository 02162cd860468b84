// The readers of level content from files and replies: compressed level files in both forms, the
// plain and enciphered list decoders, the fixed-board package and its exports, and the
// single-level reply. A damaged input may give no list, never a crash, a hang or a partial list:
// a list that decodes holds one level per entry of its input.
#include "base/DebugLog.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/levels/FixBoardNetData.h"
#include "flow/levels/SingleLevelDownLoader.h"
#include "flow/levels/ZipHelper.h"
#include "fuzz/FuzzSupport.h"

namespace {

using MainGame::NetLevelInfo;
using MainGame::NetLevelInfoResult;
using MainGame::WordNetHelper;

constexpr const char* kKey = "FfTk1Uk2keyF0KKV";
constexpr const char* kIv = "5545013912122093";

// Both list forms of one JSON text; a list that decodes matches its input entry for entry.
void DecodeBoth(std::string_view json) {
  if (auto levels = WordNetHelper::DecodeLevelInfo(json, kKey, kIv)) {
    auto raw = base::FromJson<NetLevelInfoResult>(json);
    FUZZ_CHECK(raw && raw->chapters.size() == levels->size());
  }
  if (auto list = base::FromJson<std::vector<NetLevelInfo>>(json)) {
    auto levels = WordNetHelper::DecodeFromNetLevelInfo(*list);
    FUZZ_CHECK(levels && levels->size() == list->size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    base::SetDebugLogSink([](base::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string_view text = AsText(data, size);

  DecodeBoth(text);
  try {
    DecodeBoth(MainGame::ZipHelper::DeZipStr(text));
  } catch (const MainGame::ZipHelper::FormatError&) {
  }

  if (auto package = base::FromJson<MainGame::FixBoardNetData>(text)) {
    package->ExportLevelInfos();
    package->ExportFixBoard();
  }
  (void)MainGame::ParseRespond<MainGame::SingleLevelNetData>(text, "/SingleLevelQuestionBank/");
  (void)MainGame::ParseRespond<MainGame::FixBoardNetData>(text, "/levelQuestionBank/");
  return 0;
}
