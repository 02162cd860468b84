#pragma once
// Save files: where they live, how they are named and what they hold; plus the binary
// object-graph files of the asset table.
//
// Save files sit in "<data folder>/cache/", one file per record, without extension. A record is
// stored under the name its registry gives it, or else under its class's full name
// ("MainGame.GameData"), which enciphered records hash (GetNameHash) into a decimal name.
//
// A body is one text, nothing else (no header, no length, no final line break), in UTF-8:
//  - plain: the record's JSON text (JsonHelper);
//  - enciphered: the Base64 (one line) of the AES-128-CBC-PKCS#7 cipher of that text, with the
//    key and IV that EncryptUtil::FormatByte builds from the two save-file texts of
//    CipherSettings on every call.
// Files are replaced as a whole (IOHelper::WriteFile): a crash never leaves half a record.
// The save handlers write through the save writer's thread instead (MakeBody, then
// SaveWriter); a read of a file whose body the writer still holds waits for that write first
// (SaveWriter::WaitFor, at most its bound), so it never sees the file older than a save that
// was handed over.
//
// Neither the writer nor the readers throw: a failure is false or none, with a log line.
// No state of its own: safe on any thread.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/logging/Log.h"
#include "framework/storage/FileMgr.h"
#include "framework/storage/JsonHelper.h"
#include "framework/storage/NrbfGraph.h"

namespace TesselFramework {

class SerializeHelper {
 public:
  // --- Save files ---
  // The save folder, created when missing. The first time a folder is opened in a run, the
  // temporary files that interrupted saves left in it are removed (IOHelper::RemoveStaleTempFiles)
  // with the log line "removed <n> stale temporary files from <folder>".
  static std::string GetSaveDirectory();
  static constexpr const char* kSaveFolder = "cache/";

  // The 32-bit hash of a name, over its UTF-16 code units (up to the first unit 0): units at
  // even positions feed one djb2-style sum, those at odd positions another, and the result is
  // h1 + h2 * 1566083941 as a signed number. "abc" gives 1099313834, "" 371857150.
  static int32_t GetNameHash(std::string_view name);
  // The default file name of a record class: the decimal hash of its full name when
  // enciphered, else the full name itself.
  static std::string GetDefaultFileName(std::string_view classFullName, bool encry);

  // Writes the record's body to the file. False, without touching the file, for an empty path
  // ("SerializeJson Without Valid Path.") or a missing record ("SerializeJson obj is Null.")
  // (warnings), for an empty JSON text or cipher text, and when the file write fails (logged by
  // IOHelper); any other failure logs "serialize json error:" + the reason.
  template <class T>
  static bool SerializeJson(std::string_view path, const T* obj, bool encry) {
    if (path.empty()) {
      Log::w("SerializeJson Without Valid Path.");
      return false;
    }
    if (obj == nullptr) {
      Log::w("SerializeJson obj is Null.");
      return false;
    }
    return WriteBody(path, JsonHelper::ToJson(*obj), encry);
  }

  // The body of the record, as SerializeJson would write it; empty when it cannot be made (the
  // JSON text or the cipher text is empty, or "serialize json error:" + the reason is logged).
  template <class T>
  static std::string MakeBody(const T& obj, bool encry) {
    return MakeBodyOfJson(JsonHelper::ToJson(obj), encry);
  }

  // A record read from the file; none for an empty path ("DeserializeJson Without Valid
  // Path."), a missing or empty file (quietly), a body that cannot be read or deciphered
  // ("deserialize json error:" + the reason), or JSON that does not fit T (see JsonHelper,
  // which also reports "json_error"), and for the text "null".
  // JSON of the record's shape that holds none of its members ("{}", another record's text) is
  // no record either: "deserialize json error:<path> holds none of the members of <class>".
  template <class T>
  static std::shared_ptr<T> DeserializeJson(std::string_view path, bool encry) {
    return Parse<T>(ReadBody(path, encry), path);
  }
  // The same from a stream, which is read to its end and closed; a missing stream or any
  // failure is a warning.
  template <class T>
  static std::shared_ptr<T> DeserializeJson(std::unique_ptr<std::istream> stream, bool encry) {
    return Parse<T>(ReadBody(std::move(stream), encry), "the stream");
  }
  // The same from a packaged or downloaded file (FileMgr::ReadSync).
  template <class T>
  static std::shared_ptr<T> DeserializeJsonRelativePath(std::string_view path, bool encry) {
    std::optional<std::vector<uint8_t>> bytes = FileMgr::S().ReadSync(path);
    if (!bytes) return nullptr;
    return Parse<T>(DecodeBody(std::string(bytes->begin(), bytes->end()), encry), path);
  }

  // The body of a JSON text, enciphered or not; empty on failure (logged).
  static std::string EncodeBody(const std::string& json, bool encry);
  // The JSON text of a body; none on failure ("deserialize json error:" + the reason) or for an
  // empty body.
  static std::optional<std::string> DecodeBody(std::string body, bool encry);

  // --- Binary object graphs ---
  // Reads one graph and closes the stream. Nothing (with a warning) for a missing stream or a
  // stream that is not a graph of the supported shapes.
  static std::optional<NrbfGraph> DeserializeBinary(std::unique_ptr<std::istream> stream);
  static std::optional<NrbfGraph> DeserializeBinary(std::string_view path);
  // Writes the graph to the file (created when missing, replaced as a whole); false with a log
  // line when the graph cannot be written or the file write fails.
  static bool SerializeBinary(std::string_view path, const NrbfGraph& graph);

 private:
  static bool WriteBody(std::string_view path, const std::string& json, bool encry);
  static std::string MakeBodyOfJson(const std::string& json, bool encry);
  static std::optional<std::string> ReadBody(std::string_view path, bool encry);
  static std::optional<std::string> ReadBody(std::unique_ptr<std::istream> stream, bool encry);

  template <class T>
  static std::shared_ptr<T> Parse(const std::optional<std::string>& json, std::string_view where) {
    if (!json) return nullptr;
    auto record = std::make_shared<T>();
    bool anyMember = true;
    if (!JsonHelper::FillObject(*json, *record, &anyMember)) return nullptr;
    if (!anyMember) {
      LogNoMembers(where, RecordName<T>());
      return nullptr;
    }
    return record;
  }
  template <class T>
  static std::string RecordName() {
    if constexpr (requires { T::kClassFullName; }) {
      return std::string(T::kClassFullName);
    } else {
      return "the record";
    }
  }
  static void LogNoMembers(std::string_view where, const std::string& record);
};

}  // namespace TesselFramework
