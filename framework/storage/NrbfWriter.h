#pragma once
// Writes an object graph in the binary remoting format (MS-NRBF), in the layout that the
// reader of that format expects from its own writer: a stream header, each library before the
// first record that needs it, the root object first and every further object in the order in
// which it is first pointed at, the full class record for the first instance of a class and the
// short one (metadata by id) for the later ones, strings in place, runs of nulls in arrays
// folded, and a message end.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/NrbfGraph.h"

namespace TesselFramework {

class NrbfWriter {
 public:
  // The stream of everything reachable from the graph's root; nothing (with *error) when the
  // graph cannot be written: a missing root, a pointer at a missing object, a value that does
  // not match its member's or array's type, or a type the format support here does not cover.
  static std::optional<std::vector<uint8_t>> Write(const NrbfGraph& graph,
                                                   std::string* error = nullptr);
};

}  // namespace TesselFramework
