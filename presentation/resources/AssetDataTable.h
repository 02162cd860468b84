#pragma once
// AssetDataTable: every name that lives in an asset bundle, which bundle holds it, which bundles
// that bundle needs first, and what kind of thing it is. It is the union of the packages read
// from the table files ("asset_bindle_config.bin"), packaged and downloaded.
//
// Two lists:
//  - all packages, in load order. A package read later replaces one of the same key unless its
//    build time is smaller (ties go to the later file);
//  - the active packages, which lookups by asset name search: SetI18NRes(key) keeps every package
//    whose key has no "i18res" and the language packages of that key ("i18res/[EN]"), in the
//    opposite of load order; lookups walk it from its end, so in load order.
// Lookups over all packages (GetAssetDataPackage, GetABUnit, GetAllABUnit) walk the list of all
// packages from its end.
//
// The building side (AddAssetBundleName, AddAssetData, Save, Dump, CheckCircleDepends) is what
// tools/assetpack uses to write the files the runtime reads.
//
// Log lines: "change i18n res:" + key (normal); "Failed GetAssetBundleName : <name> -
// Index:<index>" and "Failed GetAssetBundlePath : <name>" (warnings); "#Create Res Group:" + key
// (framework); "Not Find Group:" + key (error); "circle depend : ..." and "depend name:..." from
// the cycle check. Main thread only (the building tool has no other).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/TSingleton.h"
#include "presentation/resources/AssetDataPackage.h"

namespace TesselFramework {

class AssetDataTable : public TSingleton<AssetDataTable> {
 public:
  using PackagePtr = std::shared_ptr<AssetDataPackage>;

  const std::vector<PackagePtr>& allAssetDataPackages() const { return m_AllAssetDataPackages; }
  const std::vector<PackagePtr>& activeAssetDataPackages() const {
    return m_ActiveAssetDataPackages;
  }

  // Reads one table file and merges it (see the file comment); a file that does not parse is
  // logged and skipped.
  void LoadPackageFromFile(const std::string& path);
  void Reset();
  void SetI18NRes(const std::string& key);
  void SetAllAssetDataPackages(const AssetDataTable& other);
  static PackagePtr BuildAssetDataPackage(const AssetDataPackage::SerializeData& data,
                                          const std::string& path);

  // --- Lookups by asset name over the active packages ---
  const AssetData* GetAssetData(std::string_view assetName) const;
  // The bundle's name, or empty (warning) when no package answers.
  std::string GetAssetBundleName(std::string_view assetName, int index) const;
  std::string GetAssetBundlePath(std::string_view assetName) const;
  // The dependencies of the bundle at a bundle path or name (PathHelper::AssetsBundlePath2Name);
  // none when no package knows the bundle or it has no dependencies.
  std::optional<std::vector<std::string>> GetAllDependenciesByUrl(std::string_view url) const;

  // --- Lookups over all packages ---
  PackagePtr GetAssetDataPackage(std::string_view key) const;
  const ABUnit* GetABUnit(std::string_view name) const;
  std::vector<ABUnit> GetAllABUnit() const;

  // --- Building side ---
  // The bundle's index in the package of the key its name gives (created when missing), or -1.
  int AddAssetBundleName(const std::string& name, const std::vector<std::string>* depends,
                         const std::string& md5, int32_t fileSize, int64_t buildTime,
                         PackagePtr* package = nullptr);
  bool AddAssetData(const std::string& key, const AssetData& data);
  // Package key and path of a bundle name: "ui/home" -> "ui"; "i18res/EN/words" ->
  // "i18res/[EN]" and "i18res/EN"; "subres/<piece>/..." likewise.
  static void GetPackageKeyFromABName(std::string_view name, std::string* key, std::string* path);
  static bool SpecialFolderProcess(std::string_view name, std::string_view folder, std::string* key,
                                   std::string* path);
  // Every package, in list order; false when one fails.
  bool Save(const std::string& outFolder) const;
  void Dump() const;
  // True when some bundle depends on itself through others (see AssetTableUtils: the runtime
  // never fills the table the check walks; CheckCircleDepends(table) checks a given one).
  bool CheckCircleDepends() const;
  static bool CheckCircleDepends(const AssetDataTable& table);
  static bool IsChildDependParentTree(const AssetDataPackage& package,
                                      std::vector<DependTree>& nodes, size_t nodeIndex);

 private:
  std::vector<PackagePtr> m_ActiveAssetDataPackages;
  std::vector<PackagePtr> m_AllAssetDataPackages;
};

// Static helpers of the table.
class AssetTableUtils {
 public:
  // A new, empty table ("Start BuildAssetDataTable!" on the framework channel).
  static std::unique_ptr<AssetDataTable> BuildEditorDataTable();
  // The file name after the last "/", without its extension, lower-cased: the asset's name.
  static std::string AssetPath2Name(std::string_view path);
};

class ABUnitHelper {
 public:
  // The bundles of newData that oldData lacks (when addNew) or holds with another digest and an
  // older build time, in the order of walking newData's bundles from the last; none when either
  // table is missing.
  static std::optional<std::vector<ABUnit>> CalculateLateList(const AssetDataTable* oldData,
                                                              const AssetDataTable* newData,
                                                              bool addNew);
};

}  // namespace TesselFramework
