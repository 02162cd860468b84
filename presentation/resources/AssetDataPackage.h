#pragma once
// One package of the asset table: a group of bundles with a key and a build time, and the named
// entries (bundles, assets, scenes) that live in them. A package is what one table file holds.
//
// Entries are keyed by the invariant lower-case form of their names, so lookups by name are
// case-insensitive (GetAssetBundleName alone takes the stored name as it is). The bundle list and
// the entry map are made on first use; "exists" below means they were made.
//
// Log lines: "Failed Deserialize AssetDataTable:" / "Failed Load AssetDataTable:" + path (errors,
// unreadable or wrong-shaped files), "Success Save AssetDataTable:" / "Failed Save
// AssetDataTable:" + path, "Asset Name Is InValid:" + key (a name ending in a blank, still
// added), "Already Add AssetData :..." (a duplicate, kept out), "Failed Find AssetBundleIndex By
// Name:" + name (warning).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "presentation/resources/AssetTableTypes.h"

namespace TesselFramework {

class AssetDataPackage {
 public:
  // The stored form of a package, members in file order.
  struct SerializeData {
    std::string m_Key;
    std::vector<ABUnit> m_ABUnitArray;
    std::optional<std::vector<AssetData>> m_AssetDataArray;  // may be null in the file
    int64_t m_BuildTime = 0;

    const std::string& key() const { return m_Key; }
    int64_t buildTime() const { return m_BuildTime; }
  };

  static constexpr const char* kFileName = "asset_bindle_config.bin";

  AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime);
  AssetDataPackage(const SerializeData& data, std::string path);

  const std::string& key() const { return m_Key; }
  int64_t buildTime() const { return m_BuildTime; }
  const std::string& exportPath() const { return m_ExportPath; }
  const std::string& folderPath() const { return m_FolderPath; }

  void SetSerizlizeData(const SerializeData* data);
  SerializeData GetSerializeData() const;
  // Reads a table file into this package (after Reset); false, logged, when it does not parse.
  bool LoadFromFile(const std::string& path);
  // Writes the package to outFolder + exportPath + "/asset_bindle_config.bin".
  bool Save(const std::string& outFolder) const;
  void Reset();

  int AddAssetBundleName(const std::string& name, const std::vector<std::string>* depends,
                         const std::string& md5, int32_t fileSize, int64_t buildTime);
  bool AddAssetData(const AssetData& data);
  const AssetData* GetAssetData(std::string_view name) const;
  int GetAssetBundleIndex(std::string_view name) const;
  bool GetAssetBundleName(std::string_view assetName, int index, std::string* result) const;
  bool GetAssetBundlePath(std::string_view assetName, std::string* result) const;
  const ABUnit* GetABUnit(std::string_view name) const;
  const std::vector<ABUnit>& GetAllABUnit() const;
  // The bundle's dependencies (none when it has none) when the bundle is known.
  bool GetAssetBundleDepends(std::string_view name,
                             const std::optional<std::vector<std::string>>** result) const;
  // Entries in the order they were added.
  const std::vector<AssetData>* assetDataList() const {
    return m_AssetDataMap ? &m_AssetDataMap->entries : nullptr;
  }
  // The dump as one message of lines (see AssetDataTable::Dump).
  std::string DumpText() const;
  void Dump() const;

 private:
  // Entries in insertion order with an index by key.
  struct EntryMap {
    std::vector<AssetData> entries;
    std::unordered_map<std::string, size_t> index;
  };

  std::string m_Key;
  int64_t m_BuildTime = 0;
  std::string m_ExportPath;
  std::string m_FolderPath;
  std::optional<std::vector<ABUnit>> m_ABUnitArray;
  std::optional<EntryMap> m_AssetDataMap;
};

}  // namespace TesselFramework
