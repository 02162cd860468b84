/*
 * Turns JSON text into save-file bodies and back, and reads and writes binary graph files. Writing
 * runs from WriteBody through MakeBodyOfJson to EncodeBody; reading runs from either ReadBody to
 * DecodeBody, after which Parse in the header fills the record. Cipher exceptions on these two
 * paths are caught and become an empty body or nullopt. The state kept between calls is the set of
 * folders already swept of temporary files.
 */
#include "framework/storage/SerializeHelper.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <vector>

#include "base/DebugLog.h"
#include "base/Utf16.h"
#include "framework/logging/Log.h"
#include "framework/storage/CipherSettings.h"
#include "framework/storage/EncryptUtil.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/NrbfReader.h"
#include "framework/storage/NrbfWriter.h"
#include "framework/storage/PathHelper.h"
#include "framework/storage/SaveWriter.h"
#include "platform/Paths.h"

namespace TesselFramework {

std::string SerializeHelper::GetSaveDirectory() {
  std::string dir = PathHelper::persistentDataPath() + kSaveFolder;
  // A folder that cannot be made is still returned but not entered in the set, so a later call
  // that succeeds does the sweep.
  if (!platform::Paths::EnsureDir(dir)) return dir;
  static std::mutex mutex;
  static std::set<std::string> opened;
  {
    std::lock_guard lock(mutex);
    if (!opened.insert(dir).second) return dir;
  }
  if (int removed = IOHelper::RemoveStaleTempFiles(dir); removed > 0) {
    base::DebugLogInfo("removed " + std::to_string(removed) + " stale temporary files from " + dir);
  }
  return dir;
}

// Unsigned arithmetic makes overflow wrap modulo 2^32, which the result depends on. For "ab", h1 =
// 177573 ^ 97 = 177604 and h2 = 177573 ^ 98 = 177607, where 177573 is 5381 * 33. Enciphered
// records are found by this number, so any change to the steps or constants would make existing
// files unreachable under their default names.
int32_t SerializeHelper::GetNameHash(std::string_view name) {
  const std::u16string units = base::ToUtf16(name);
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  for (size_t i = 0; i < units.size(); i += 2) {
    const char16_t c = units[i];
    if (c == 0) break;
    h1 = (h1 * 33u) ^ c;
    if (i + 1 >= units.size()) break;
    const char16_t d = units[i + 1];
    if (d == 0) break;
    h2 = (h2 * 33u) ^ d;
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::string SerializeHelper::GetDefaultFileName(std::string_view classFullName, bool encry) {
  if (!encry) return std::string(classFullName);
  // The hash is signed, so a name may start with a minus sign.
  return std::to_string(GetNameHash(classFullName));
}

void SerializeHelper::LogNoMembers(std::string_view where, const std::string& record) {
  base::DebugLogError("deserialize json error:" + std::string(where) +
                      " holds none of the members of " + record);
}

std::string SerializeHelper::EncodeBody(const std::string& json, bool encry) {
  // Empty text stays empty even when enciphering: PKCS#7 would pad it to a full block, and callers
  // could no longer take an empty body as the sign of failure.
  if (!encry || json.empty()) return json;
  return EncryptUtil::AesStr(json, CipherSettings::saveFileKey(), CipherSettings::saveFileIv());
}

std::optional<std::string> SerializeHelper::DecodeBody(std::string body, bool encry) {
  if (body.empty()) return std::nullopt;
  // Plain text is passed on unchecked; whether it is valid JSON shows only in Parse.
  if (!encry) return body;
  try {
    return EncryptUtil::UnAesStr(body, CipherSettings::saveFileKey(), CipherSettings::saveFileIv());
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("deserialize json error:") + e.what());
  }
  return std::nullopt;
}

std::string SerializeHelper::MakeBodyOfJson(const std::string& json, bool encry) {
  try {
    if (json.empty()) return {};
    return EncodeBody(json, encry);
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("serialize json error:") + e.what());
  }
  return {};
}

bool SerializeHelper::WriteBody(std::string_view path, const std::string& json, bool encry) {
  const std::string body = MakeBodyOfJson(json, encry);
  // MakeBodyOfJson has already logged any exception. Returning here keeps the previous file
  // instead of replacing it with an empty one.
  if (body.empty()) return false;
  try {
    return IOHelper::WriteFile(path, body);
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("serialize json error:") + e.what());
  }
  return false;
}

std::optional<std::string> SerializeHelper::ReadBody(std::string_view path, bool encry) {
  if (path.empty()) {
    Log::w("DeserializeJson Without Valid Path.");
    return std::nullopt;
  }
  SaveWriter::Shared().WaitFor(path);  // after the bound, the file as it is
  // Tested after the wait, because a record's first save may create the file only while the writer
  // is being waited for.
  if (!IOHelper::IsFileExist(path)) return std::nullopt;
  std::optional<std::string> body;
  try {
    body = IOHelper::ReadFile(path);
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("deserialize json error:") + e.what());
    return std::nullopt;
  }
  if (!body) return std::nullopt;
  return DecodeBody(std::move(*body), encry);
}

std::optional<std::string> SerializeHelper::ReadBody(std::unique_ptr<std::istream> stream,
                                                     bool encry) {
  if (stream == nullptr) {
    Log::w("DeserializeJson stream is null");
    return std::nullopt;
  }
  // The iterators copy raw bytes without skipping whitespace. The extra parentheses keep the line
  // from being parsed as a function declaration.
  std::string body((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
  const bool failed = stream->bad();
  stream.reset();
  if (failed) {
    Log::w("DeserializeJson stream read failed");
    return std::nullopt;
  }
  if (body.empty()) return std::nullopt;
  std::optional<std::string> json = DecodeBody(std::move(body), encry);
  if (!json) Log::w("DeserializeJson stream failed");
  return json;
}

std::optional<NrbfGraph> SerializeHelper::DeserializeBinary(std::unique_ptr<std::istream> stream) {
  if (stream == nullptr) {
    Log::w("DeserializeBinary Failed!");
    return std::nullopt;
  }
  // Read one byte past the limit, so that an oversized stream is seen as such without reading
  // all of it.
  const size_t limit = NrbfReader::Limits{}.maxBytes;
  std::vector<uint8_t> bytes;
  char buffer[64 * 1024];
  // The size is tested before each read, so bytes can end up to 64 KiB over the limit: with a
  // limit of 100000, a long stream stops at 131072. The loop ends on gcount rather than on the
  // stream state, since a short last chunk sets eofbit and failbit and must still be kept.
  while (bytes.size() <= limit) {
    stream->read(buffer, sizeof buffer);
    const std::streamsize got = stream->gcount();
    if (got <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  const bool failed = stream->bad();
  stream.reset();
  std::string error;
  std::optional<NrbfGraph> graph;
  if (failed) {
    error = "read failed";
  } else {
    graph = NrbfReader::Read(bytes, &error);
  }
  if (!graph) {
    base::DebugLogError("deserialize binary error:" + error);
    Log::w("DeserializeBinary Failed!");
  }
  return graph;
}

std::optional<NrbfGraph> SerializeHelper::DeserializeBinary(std::string_view path) {
  if (path.empty()) {
    Log::w("DeserializeBinary Without Valid Path.");
    return std::nullopt;
  }
  if (!IOHelper::IsFileExist(path)) {
    Log::w("DeserializeBinary File Not Exit.");
    return std::nullopt;
  }
  auto stream = std::make_unique<std::ifstream>(std::string(path), std::ios::binary);
  // A file that fails to open is passed on as a null stream, which the other overload reports; the
  // warning below then adds the path.
  if (!*stream) stream.reset();
  std::optional<NrbfGraph> graph = DeserializeBinary(std::move(stream));
  if (!graph) Log::w("DeserializeBinary Failed:" + std::string(path));
  return graph;
}

bool SerializeHelper::SerializeBinary(std::string_view path, const NrbfGraph& graph) {
  std::string error;
  // The whole graph is encoded in memory first, so a graph that cannot be written leaves the
  // existing file untouched.
  std::optional<std::vector<uint8_t>> bytes = NrbfWriter::Write(graph, &error);
  if (!bytes) {
    base::DebugLogError("serialize binary error:" + error);
    return false;
  }
  return IOHelper::WriteFile(path, *bytes);
}

}  // namespace TesselFramework
