// The back-end client's readers of untrusted bytes: reply envelopes of every shape the game
// reads, the payload decipher and the level-list decoder. None may crash or loop; a deciphered
// text is always well-formed UTF-8, and enciphering any text deciphers back to it padded.
#include "base/DebugLog.h"
#include "base/Utf16.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/features/WordsDicNetInfo.h"
#include "fuzz/FuzzSupport.h"

namespace {

using MainGame::ParseRespond;
using MainGame::WordNetHelper;

constexpr const char* kKey = "rPudvrbO2DPZkfWL";
constexpr const char* kIv = "4361515521243625";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    base::SetDebugLogSink([](base::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string_view text = AsText(data, size);

  (void)ParseRespond<base::Json>(text, WordNetHelper::serverTimeApi);
  (void)ParseRespond<std::string>(text, "/");
  (void)ParseRespond<MainGame::NetLevelInfoResult>(text, WordNetHelper::levelInfoApi);
  (void)ParseRespond<std::vector<MainGame::WordsDicNetInfo>>(text, WordNetHelper::dictionaryApi);
  (void)ParseRespond<std::vector<MainGame::NetFileInfo>>(text, WordNetHelper::netFileApi);
  (void)WordNetHelper::DecodeLevelInfo(text, kKey, kIv);

  try {
    if (std::optional<std::string> plain = WordNetHelper::DecryptServerString(text, kKey, kIv)) {
      FUZZ_CHECK(base::IsValidUtf8(*plain));
    }
  } catch (const WordNetHelper::CipherError&) {
  }

  if (!text.empty() && base::IsValidUtf8(text)) {
    std::optional<std::string> sealed = WordNetHelper::EncryptSeverString(text, kKey, kIv);
    FUZZ_CHECK(sealed && sealed->size() % 32 == 0);
    FUZZ_CHECK(WordNetHelper::DecryptServerString(*sealed, kKey, kIv) ==
               WordNetHelper::AddTo16(text));
  }
  return 0;
}
