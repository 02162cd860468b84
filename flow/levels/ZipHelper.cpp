/*
 * Turns text into gzip wrapped in Base64 and back, in memory or in place on a file. The file
 * methods are thin wrappers that read, convert through ZipStr or DeZipStr, and write back.
 */
#include "flow/levels/ZipHelper.h"

#include <optional>

#include "base/Base64.h"
#include "base/Gzip.h"
#include "base/Utf16.h"
#include "framework/app/TimeDebugger.h"
#include "framework/logging/Log.h"
#include "framework/storage/IOHelper.h"

namespace MainGame {

using TesselFramework::IOHelper;
using TesselFramework::Log;

std::string ZipHelper::ZipStr(std::string_view str) {
  Log::i("zip before:" + std::to_string(str.size()), Log::Framework);
  const base::Bytes packed = base::GzipCompress(str);
  Log::i("zip end:" + std::to_string(packed.size()), Log::Framework);
  return base::Base64Encode(packed);
}

std::string ZipHelper::DeZipStr(std::string_view str) {
  TesselFramework::TimeDebugger watch;
  watch.StartRecord();
  std::optional<base::Bytes> packed = base::Base64Decode(str);
  if (!packed) throw FormatError("compressed text: not Base64");
  std::string error;
  std::optional<base::Bytes> plain = base::GzipDecompress(*packed, &error);
  if (!plain) throw FormatError("compressed text: " + error);
  std::string text = base::ToText(*plain);
  // Going through UTF-16 replaces invalid sequences, so callers receive valid UTF-8; text that is
  // already valid skips the cost.
  if (!base::IsValidUtf8(text)) text = base::ToUtf8(base::ToUtf16(text));
  watch.ShowCostTime("dezip");
  return text;
}

void ZipHelper::ZipFile(std::string_view path) {
  std::optional<std::string> text = IOHelper::ReadFile(path);
  // Nothing marks a file as compressed, so a second run compresses it again.
  if (text) IOHelper::WriteFile(path, ZipStr(*text));
}

void ZipHelper::DeZipFile(std::string_view path) {
  std::optional<std::string> text = IOHelper::ReadFile(path);
  // DeZipStr throws before WriteFile is called, so a malformed file keeps its contents.
  if (text) IOHelper::WriteFile(path, DeZipStr(*text));
}

}  // namespace MainGame
