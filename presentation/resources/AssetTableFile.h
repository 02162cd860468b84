#pragma once
// The stream form of a table file: one MS-NRBF object graph whose root is a
// "TesselFramework.AssetDataPackage+SerializeData" record.
//
//   SerializeData  m_Key string, m_ABUnitArray TesselFramework.ABUnit[],
//                  m_AssetDataArray TesselFramework.AssetData[] (may be null), m_BuildTime Int64
//   ABUnit         abName string, abDepends string[] (may be null), md5 string,
//                  buildTime Int64, fileSize Int32
//   AssetData      m_AssetName string, m_AbIndex Int32, m_AssetType Int16
//
// The files lie in the writable "Res/" folder, so they are outside input. The parse is strict:
// on top of the graph reader's own checks (NrbfReader.h) it accepts exactly these three class
// shapes (names, member names, member order and member types), arrays only of the declared
// element type and no null where the shape allows none. Every failure names the place.
//
// No state: safe on any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "presentation/resources/AssetDataPackage.h"

namespace TesselFramework {

class AssetTableFile {
 public:
  static constexpr const char* kRootClass = "TesselFramework.AssetDataPackage+SerializeData";
  static constexpr const char* kABUnitClass = "TesselFramework.ABUnit";
  static constexpr const char* kAssetDataClass = "TesselFramework.AssetData";
  // The library the three classes are written under.
  static constexpr const char* kLibrary =
      "TesselFramework, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  enum class Failure : int {
    None = 0,
    NotAGraph = 1,  // the bytes are no object graph ("Failed Deserialize")
    WrongShape = 2  // a graph, but not the table's records ("Failed Load")
  };

  static std::optional<AssetDataPackage::SerializeData> Parse(std::span<const uint8_t> bytes,
                                                              std::string* error = nullptr,
                                                              Failure* failure = nullptr);
  static std::optional<std::vector<uint8_t>> Write(const AssetDataPackage::SerializeData& data,
                                                   std::string* error = nullptr);
};

}  // namespace TesselFramework
