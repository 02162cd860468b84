#pragma once
// The records of the asset table file ("asset_bindle_config.bin"): one bundle (ABUnit), one
// named entry (AssetData) and the stored form of one package (AssetDataPackage::SerializeData,
// declared in AssetDataPackage.h). Their members are written in the order declared here, under
// these names (AssetTableFile.h gives the exact stream shape).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TesselFramework {

// One bundle of a package.
class ABUnit {
 public:
  ABUnit() = default;
  // An empty or missing dependency list is stored as none (the file then writes a null array).
  ABUnit(std::string name, const std::vector<std::string>* depends, std::string md5,
         int32_t fileSize, int64_t buildTime);

  std::string abName;  // a path below "export_bundles/", "/" between folders
  std::optional<std::vector<std::string>> abDepends;  // bundles to load first; none when empty
  std::string md5;                                    // digest text, only compared as text
  int64_t buildTime = 0;                              // larger is newer
  int32_t fileSize = 0;                               // bytes

  // "ABName:<name><<md5>>-<<build>>-<<size>B>" then " #:<dependency>" for each.
  std::string ToString() const;
};

// The kinds of entries (and of resource objects); signed 16-bit values as stored.
struct eResType {
  static constexpr int16_t kAssetBundle = 0;  // the entry names a bundle itself
  static constexpr int16_t kABAsset = 1;      // an asset inside a bundle
  static constexpr int16_t kABScene = 2;      // a scene inside a bundle
  static constexpr int16_t kInternal = 3;     // a built-in resource ("Resources/")
  static constexpr int16_t kNetImageRes = 4;
  static constexpr int16_t kHotUpdateRes = 5;
};

// One named entry of a package: a bundle, or an asset or scene inside one.
class AssetData {
 public:
  AssetData() = default;
  AssetData(std::string name, int32_t abIndex, int16_t type)
      : m_AssetName(std::move(name)), m_AbIndex(abIndex), m_AssetType(type) {}

  const std::string& assetName() const { return m_AssetName; }
  void set_assetName(std::string value) { m_AssetName = std::move(value); }
  int32_t assetBundleIndex() const { return m_AbIndex; }
  void set_assetBundleIndex(int32_t value) { m_AbIndex = value; }
  int16_t assetType() const { return m_AssetType; }
  void set_assetType(int16_t value) { m_AssetType = value; }

  std::string m_AssetName;  // lower case (AssetTableUtils::AssetPath2Name)
  int32_t m_AbIndex = 0;    // index into the package's bundle list
  int16_t m_AssetType = 0;  // an eResType value: 0, 1 or 2
};

// One node of the building side's dependency-cycle check.
struct DependTree {
  explicit DependTree(std::string name) : abName(std::move(name)) {}
  std::string abName;
  std::vector<std::string> parentDepends;  // every bundle that needs it, directly or not
  std::vector<std::string> childDepends;   // every bundle it needs, directly or not
};

}  // namespace TesselFramework
