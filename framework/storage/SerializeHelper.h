#pragma once
// Where save records live and how their files are named, plus the binary object-graph files.
//
// Save files sit in "<data folder>/cache/", one file per record, without extension. A record is
// stored under the name its registry gives it, or else under its class's full name
// ("MainGame.GameData"), which enciphered records hash (GetNameHash) into a decimal name.
//
// No state: safe on any thread.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/NrbfGraph.h"

namespace TesselFramework {

class SerializeHelper {
 public:
  // --- Save files ---
  // The save folder, created when missing.
  static std::string GetSaveDirectory();
  static constexpr const char* kSaveFolder = "cache/";

  // The 32-bit hash of a name, over its UTF-16 code units (up to the first unit 0): units at
  // even positions feed one djb2-style sum, those at odd positions another, and the result is
  // h1 + h2 * 1566083941 as a signed number. "abc" gives 1099313834, "" 371857150.
  static int32_t GetNameHash(std::string_view name);
  // The default file name of a record class: the decimal hash of its full name when
  // enciphered, else the full name itself.
  static std::string GetDefaultFileName(std::string_view classFullName, bool encry);

  // --- Binary object graphs ---
  // Reads one graph and closes the stream. Nothing (with a warning) for a missing stream or a
  // stream that is not a graph of the supported shapes.
  static std::optional<NrbfGraph> DeserializeBinary(std::unique_ptr<std::istream> stream);
  static std::optional<NrbfGraph> DeserializeBinary(std::string_view path);
  // Writes the graph to the file (created when missing, replaced as a whole); false with a log
  // line when the graph cannot be written or the file write fails.
  static bool SerializeBinary(std::string_view path, const NrbfGraph& graph);
};

}  // namespace TesselFramework
