/*
 * Answers which bundle holds an asset and which bundles that one needs, by asking one package
 * after another until one replies. Data enters through LoadPackageFromFile, or through
 * AddAssetBundleName followed by AddAssetData, and neither route touches the active list.
 * SetI18NRes or SetAllAssetDataPackages must therefore run after loading before lookups by asset
 * name can see a new package. Both lists hold shared pointers, so one package object can stand in
 * both. The cycle check builds its own graph of nodes from the bundle lists and changes no
 * package.
 */
#include "presentation/resources/AssetDataTable.h"

#include <algorithm>

#include "base/CaseMap.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "framework/logging/Log.h"
#include "framework/storage/PathHelper.h"

namespace TesselFramework {
namespace {

// Keeps the order of first insertion and drops repeats; the search is linear.
void AddUnique(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::string Join(const std::vector<std::string>& list, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += separator;
    text += list[i];
  }
  return text;
}

// Keeps one node per bundle name, however many bundles name it. Nodes are appended and not removed
// during a check, so an index stays valid throughout.
size_t FindOrAddNode(std::vector<DependTree>& nodes, const std::string& name) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].abName == name) return i;
  }
  nodes.emplace_back(name);
  return nodes.size() - 1;
}

}  // namespace

// --- Loading -----------------------------------------------------------------------------------

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
  if (path.empty()) return;
  AssetDataPackage::SerializeData empty;
  auto package = std::make_shared<AssetDataPackage>(empty, path);
  // The key and build time compared below come from the file, so parsing has to succeed first; on
  // failure the list is left as it was.
  if (!package->LoadFromFile(path)) return;
  // The list holds at most one package per key, so the search ends at the first match. A replaced
  // package loses its old place, because the new one goes to the end. The active list may still
  // hold the old object until SetI18NRes runs again.
  for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
    if (m_AllAssetDataPackages[i]->key() != package->key()) continue;
    // Example: with build time 200 in the list, a file of 100 is dropped here, while one of 200 or
    // 300 replaces it.
    if (package->buildTime() < m_AllAssetDataPackages[i]->buildTime()) return;
    m_AllAssetDataPackages.erase(m_AllAssetDataPackages.begin() + static_cast<ptrdiff_t>(i));
    break;
  }
  m_AllAssetDataPackages.push_back(std::move(package));
}

// A package that a caller holds through a PackagePtr lives on. The plain pointers from
// GetAssetData and GetABUnit keep nothing alive, so they must not be used after this.
void AssetDataTable::Reset() {
  m_ActiveAssetDataPackages.clear();
  m_AllAssetDataPackages.clear();
}

void AssetDataTable::SetI18NRes(const std::string& key) {
  m_ActiveAssetDataPackages.clear();
  // The brackets make the language match whole: "EN" gives "[EN]", which is found in "i18res/[EN]"
  // but not in "i18res/[EN-GB]".
  const std::string token = base::Format("[{0}]", key);
  for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
    const std::string& packageKey = m_AllAssetDataPackages[i]->key();
    if (packageKey.find("i18res") == std::string::npos ||
        packageKey.find(token) != std::string::npos) {
      m_ActiveAssetDataPackages.push_back(m_AllAssetDataPackages[i]);
    }
  }
  Log::i("change i18n res:" + key);
}

// Only this table's active list changes: it takes the other table's full list, sharing the
// packages. Lookups by asset name then ask the last loaded package first, the opposite of the
// order after SetI18NRes, while GetABUnit and GetAssetDataPackage still search this table's own
// full list.
void AssetDataTable::SetAllAssetDataPackages(const AssetDataTable& other) {
  m_ActiveAssetDataPackages = other.m_AllAssetDataPackages;
}

AssetDataTable::PackagePtr AssetDataTable::BuildAssetDataPackage(
    const AssetDataPackage::SerializeData& data, const std::string& path) {
  return std::make_shared<AssetDataPackage>(data, path);
}

// --- Lookups -----------------------------------------------------------------------------------

const AssetData* AssetDataTable::GetAssetData(std::string_view assetName) const {
  for (size_t i = m_ActiveAssetDataPackages.size(); i-- > 0;) {
    if (const AssetData* entry = m_ActiveAssetDataPackages[i]->GetAssetData(assetName)) {
      return entry;
    }
  }
  return nullptr;
}

std::string AssetDataTable::GetAssetBundleName(std::string_view assetName, int index) const {
  std::string result;
  for (size_t i = m_ActiveAssetDataPackages.size(); i-- > 0;) {
    // The package reports success by its return value, so result counts only when the call returns
    // true.
    if (m_ActiveAssetDataPackages[i]->GetAssetBundleName(assetName, index, &result)) return result;
  }
  Log::w(base::Format("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index));
  return {};
}

std::string AssetDataTable::GetAssetBundlePath(std::string_view assetName) const {
  std::string result;
  for (size_t i = m_ActiveAssetDataPackages.size(); i-- > 0;) {
    if (m_ActiveAssetDataPackages[i]->GetAssetBundlePath(assetName, &result)) return result;
  }
  Log::w(base::Format("Failed GetAssetBundlePath : {0}", assetName));
  return {};
}

std::optional<std::vector<std::string>> AssetDataTable::GetAllDependenciesByUrl(
    std::string_view url) const {
  const std::string name = PathHelper::AssetsBundlePath2Name(url);
  for (size_t i = m_ActiveAssetDataPackages.size(); i-- > 0;) {
    const std::optional<std::vector<std::string>>* depends = nullptr;
    // The first package that knows the bundle settles the answer, even when the bundle has no
    // dependency list there; the search does not go on to other packages.
    if (m_ActiveAssetDataPackages[i]->GetAssetBundleDepends(name, &depends)) return *depends;
  }
  return std::nullopt;
}

AssetDataTable::PackagePtr AssetDataTable::GetAssetDataPackage(std::string_view key) const {
  for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
    if (m_AllAssetDataPackages[i]->key() == key) return m_AllAssetDataPackages[i];
  }
  return nullptr;
}

// Searches inactive packages too, so a bundle of a language that is not selected is still found.
const ABUnit* AssetDataTable::GetABUnit(std::string_view name) const {
  for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
    if (const ABUnit* unit = m_AllAssetDataPackages[i]->GetABUnit(name)) return unit;
  }
  return nullptr;
}

std::vector<ABUnit> AssetDataTable::GetAllABUnit() const {
  std::vector<ABUnit> result;
  for (size_t i = m_AllAssetDataPackages.size(); i-- > 0;) {
    const std::vector<ABUnit>& units = m_AllAssetDataPackages[i]->GetAllABUnit();
    result.insert(result.end(), units.begin(), units.end());
  }
  return result;
}

// --- Building side -----------------------------------------------------------------------------

int AssetDataTable::AddAssetBundleName(const std::string& name,
                                       const std::vector<std::string>* depends,
                                       const std::string& md5, int32_t fileSize, int64_t buildTime,
                                       PackagePtr* package) {
  // Cleared first, so that a caller who gets -1 for an unusable name does not keep a package from
  // an earlier call.
  if (package) package->reset();
  if (name.empty()) return -1;
  std::string key, path;
  GetPackageKeyFromABName(name, &key, &path);
  // A name that starts with "/" gives an empty key, since nothing stands before the first slash.
  if (key.empty()) return -1;
  PackagePtr group = GetAssetDataPackage(key);
  if (!group) {
    // The new package is stamped with the current time; the buildTime argument belongs to the
    // single bundle and is passed on below.
    group = std::make_shared<AssetDataPackage>(key, path, base::DateTime::Now().Ticks());
    m_AllAssetDataPackages.push_back(group);
    Log::Log_FrameWork("#Create Res Group:" + key);
  }
  if (package) *package = group;
  return group->AddAssetBundleName(name, depends, md5, fileSize, buildTime);
}

// Does not create a package: the key must already be in the table, from a loaded file or from
// AddAssetBundleName.
bool AssetDataTable::AddAssetData(const std::string& key, const AssetData& data) {
  PackagePtr group = GetAssetDataPackage(key);
  if (!group) {
    Log::e("Not Find Group:" + key);
    return false;
  }
  return group->AddAssetData(data);
}

void AssetDataTable::GetPackageKeyFromABName(std::string_view name, std::string* key,
                                             std::string* path) {
  const size_t slash = name.find('/');
  *key = std::string(slash == std::string_view::npos ? name : name.substr(0, slash));
  *path = *key;
  // A name without a slash is its own key and path, even if it contains one of the special folder
  // words.
  if (slash == std::string_view::npos) return;
  // The first special folder that matches decides, so a name containing both words is grouped by
  // "i18res".
  if (SpecialFolderProcess(name, "i18res", key, path)) return;
  SpecialFolderProcess(name, "subres", key, path);
}

bool AssetDataTable::SpecialFolderProcess(std::string_view name, std::string_view folder,
                                          std::string* key, std::string* path) {
  // The folder word may stand deeper in the name. "ui/subres/icons/a" has it at 3, so the prefix
  // ends at 3 + 6 + 1 = 10 and is "ui/subres/"; the rest is cut to "icons", giving the key
  // "ui/subres/[icons]" and the path "ui/subres/icons".
  const size_t at = name.find(folder);
  if (at == std::string_view::npos) return false;
  // The prefix runs through the folder word and the one character after it (the "/").
  const size_t prefixEnd = std::min(name.size(), at + folder.size() + 1);
  const std::string_view prefix = name.substr(0, prefixEnd);
  // The limit on prefixEnd matters here: for "ui/subres" it is 9 and not 10, and substr throws
  // when it starts beyond the end.
  std::string_view rest = name.substr(prefixEnd);
  rest = rest.substr(0, rest.find('/'));
  // With nothing after the folder, key and path keep the first segment the caller put there, yet
  // the result is still true.
  if (!rest.empty()) {
    *key = base::Format("{0}[{1}]", prefix, rest);
    *path = base::Format("{0}{1}", prefix, rest);
  }
  return true;
}

bool AssetDataTable::Save(const std::string& outFolder) const {
  bool ok = true;
  // Save stands before "&& ok" so that it runs for the remaining packages after one has failed.
  for (const PackagePtr& package : m_AllAssetDataPackages)
    ok = package->Save(outFolder) && ok;
  return ok;
}

void AssetDataTable::Dump() const {
  Log::i("#DUMP AssetDataTable BEGIN");
  for (const PackagePtr& package : m_AllAssetDataPackages)
    package->Dump();
  Log::i("#DUMP AssetDataTable END");
}

bool AssetDataTable::CheckCircleDepends() const {
  return CheckCircleDepends(*AssetTableUtils::BuildEditorDataTable());
}

bool AssetDataTable::CheckCircleDepends(const AssetDataTable& table) {
  // One node list serves the packages together, so ancestors found in one package are still known
  // in the next and a cycle that crosses packages can be found.
  std::vector<DependTree> nodes;
  for (const PackagePtr& package : table.m_AllAssetDataPackages) {
    for (const ABUnit& unit : package->GetAllABUnit()) {
      const size_t node = FindOrAddNode(nodes, unit.abName);
      if (IsChildDependParentTree(*package, nodes, node)) return true;
    }
  }
  // Reached only without a cycle. Nodes without parents are the bundles nothing else depends on,
  // and each is logged with its gathered children.
  for (const DependTree& node : nodes) {
    if (node.parentDepends.empty()) {
      Log::i("depend name:" + node.abName + ",tree:" + Join(node.childDepends, "\r\n"));
    }
  }
  return false;
}

// Walks down from one bundle, handing each dependency the names of everything above it. A
// dependency already among the bundle's own ancestors closes a cycle. With a needing b and b
// needing a, the step from a gives b the parent a; the step from b then finds a among its parents
// and returns true.
bool AssetDataTable::IsChildDependParentTree(const AssetDataPackage& package,
                                             std::vector<DependTree>& nodes, size_t nodeIndex) {
  const std::optional<std::vector<std::string>>* depends = nullptr;
  // The walk stops at a bundle this package does not know; that bundle's own package continues
  // from the same node later.
  if (!package.GetAssetBundleDepends(nodes[nodeIndex].abName, &depends) || !*depends) {
    return false;
  }
  // Nodes are addressed by index: appending may move them.
  for (const std::string& depend : **depends) {
    bool cycle = Contains(nodes[nodeIndex].parentDepends, depend);
    if (!cycle) {
      const size_t child = FindOrAddNode(nodes, depend);
      // Parents must be passed down before the recursion, because the test above relies on them.
      // childDepends serves only the log.
      AddUnique(nodes[child].parentDepends, nodes[nodeIndex].abName);
      for (const std::string& parent : std::vector(nodes[nodeIndex].parentDepends)) {
        AddUnique(nodes[child].parentDepends, parent);
      }
      AddUnique(nodes[nodeIndex].childDepends, depend);
      for (const std::string& grandChild : std::vector(nodes[child].childDepends)) {
        AddUnique(nodes[nodeIndex].childDepends, grandChild);
      }
      cycle = IsChildDependParentTree(package, nodes, child);
    }
    if (cycle) {
      // Each level logs as the recursion returns, so the step that closes the cycle appears first
      // and the bundle the walk began with last.
      Log::e("circle depend : " + nodes[nodeIndex].abName + " depend " + depend +
             ",parent :" + Join(nodes[nodeIndex].parentDepends, "\r\n"));
      return true;
    }
  }
  return false;
}

// --- Helpers -----------------------------------------------------------------------------------

std::unique_ptr<AssetDataTable> AssetTableUtils::BuildEditorDataTable() {
  // The result is a separate table owned by the caller, not the shared instance.
  Log::Log_FrameWork("Start BuildAssetDataTable!");
  return std::make_unique<AssetDataTable>();
}

std::string AssetTableUtils::AssetPath2Name(std::string_view path) {
  const size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Only the last extension goes: "UI/HomePanel.template.json" becomes "homepanel.template". A dot
  // in first place is kept, so ".cfg" stays ".cfg".
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot != 0) name = name.substr(0, dot);
  return base::ToLowerInvariant(name);
}

std::optional<std::vector<ABUnit>> ABUnitHelper::CalculateLateList(const AssetDataTable* oldData,
                                                                   const AssetDataTable* newData,
                                                                   bool addNew) {
  if (oldData == nullptr || newData == nullptr) return std::nullopt;
  std::vector<ABUnit> result;
  const std::vector<ABUnit> units = newData->GetAllABUnit();
  for (size_t i = units.size(); i-- > 0;) {
    const ABUnit* old = oldData->GetABUnit(units[i].abName);
    // A changed digest alone is not enough: a unit built at 200 replaces a differing one built at
    // 100, but not one built at 200 or later. Bundles found only in oldData are not reported.
    if (old == nullptr ? addNew
                       : (old->md5 != units[i].md5 && old->buildTime < units[i].buildTime)) {
      result.push_back(units[i]);
    }
  }
  return result;
}

}  // namespace TesselFramework
