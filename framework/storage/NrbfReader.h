#pragma once
// Reads one object graph in the binary remoting format (MS-NRBF) from bytes that may come from
// anywhere (packaged or downloaded files), so it trusts nothing:
//  - only the record shapes of NrbfGraph.h are accepted (stream header, libraries, class records
//    with member types, class records that reuse earlier metadata, strings, single-dimension
//    arrays, references, nulls, message end); everything else is rejected;
//  - every length and count is checked against the bytes that remain and against the limits
//    below before anything is allocated;
//  - every reference must lead to an object of the stream, and every value must match the type
//    its member or array declares;
//  - no object of a named class is ever made: the result is plain data.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "framework/storage/NrbfGraph.h"

namespace TesselFramework {

class NrbfReader {
 public:
  struct Limits {
    size_t maxBytes = 16u << 20;  // a longer input is rejected unread
    size_t maxValues = 1u << 20;  // members and array elements of all objects together
    int maxDepth = 32;            // objects written inside other objects
  };

  // The graph, or nothing with *error (when given) saying what was wrong and where.
  static std::optional<NrbfGraph> Read(std::span<const uint8_t> data, std::string* error = nullptr);
  static std::optional<NrbfGraph> Read(std::span<const uint8_t> data, const Limits& limits,
                                       std::string* error);
};

}  // namespace TesselFramework
