/*
 * Keeps one package of the asset table in memory and moves it to and from its file. Entries refer
 * to bundles by position in m_ABUnitArray, so that list may only grow between resets; reordering
 * it would send entries to the wrong bundle. Most lookups go from a name to its entry, then
 * through m_AbIndex to the ABUnit. Loading parses first, then resets and refills the package
 * through SetSerizlizeData, while Save writes what GetSerializeData collects.
 */
#include "presentation/resources/AssetDataPackage.h"

#include <filesystem>
#include <istream>

#include "base/CaseMap.h"
#include "base/Format.h"
#include "framework/logging/Log.h"
#include "framework/storage/FileMgr.h"
#include "framework/storage/IOHelper.h"
#include "presentation/resources/AssetTableFile.h"

namespace TesselFramework {
namespace {

// Table files are small; a longer one is refused before it is read in full.
constexpr size_t kMaxTableFileBytes = 8u << 20;

// The size test comes first because the subtraction would wrap around for a text shorter than end.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// This form sets the export path that Save uses; the one below sets the folder path that
// GetAssetBundlePath uses. The other path stays empty in each case.
AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, int64_t buildTime)
    : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

AssetDataPackage::AssetDataPackage(const SerializeData& data, std::string path)
    : m_FolderPath(std::move(path)) {
  SetSerizlizeData(&data);
}

void AssetDataPackage::SetSerizlizeData(const SerializeData* data) {
  if (data == nullptr) return;
  m_Key = data->m_Key;
  m_BuildTime = data->m_BuildTime;
  // The bundles go in before the entries so that AddAssetData can name them when it reports a
  // duplicate.
  m_ABUnitArray = data->m_ABUnitArray;
  if (data->m_AssetDataArray) {
    // Replaces any earlier map. Data without an entry array skips this and leaves the present
    // entries alone.
    m_AssetDataMap.emplace();
    for (const AssetData& entry : *data->m_AssetDataArray)
      AddAssetData(entry);
  }
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
  SerializeData data;
  data.m_Key = m_Key;
  data.m_BuildTime = m_BuildTime;
  // A bundle list that was never made is stored as an empty one, whereas a missing entry map stays
  // missing in the stored form.
  if (m_ABUnitArray) data.m_ABUnitArray = *m_ABUnitArray;
  if (m_AssetDataMap) data.m_AssetDataArray = m_AssetDataMap->entries;
  return data;
}

bool AssetDataPackage::LoadFromFile(const std::string& path) {
  std::unique_ptr<std::istream> in = FileMgr::S().OpenReadStream(path);
  std::vector<uint8_t> bytes;
  if (in) {
    char buffer[16384];
    // The last, short read sets the stream's fail state but still delivers bytes, so the loop goes
    // by gcount. The limit is passed by one buffer at most: 512 full reads give exactly 8388608
    // bytes, which is still allowed, and a 513th makes the file too large.
    while (bytes.size() <= kMaxTableFileBytes && in->read(buffer, sizeof buffer).gcount() > 0) {
      bytes.insert(bytes.end(), buffer, buffer + in->gcount());
    }
  }
  std::string problem;
  AssetTableFile::Failure failure = AssetTableFile::Failure::None;
  std::optional<SerializeData> data;
  if (!in) {
    problem = "cannot open the file";
    failure = AssetTableFile::Failure::NotAGraph;
  } else if (bytes.size() > kMaxTableFileBytes) {
    problem = "larger than " + std::to_string(kMaxTableFileBytes) + " bytes";
    failure = AssetTableFile::Failure::NotAGraph;
  } else {
    data = AssetTableFile::Parse(bytes, &problem, &failure);
  }
  if (!data) {
    // The failure kind only picks the log prefix: a file that cannot be opened or is too large is
    // reported like one that does not deserialize.
    const char* what = failure == AssetTableFile::Failure::WrongShape
                           ? "Failed Load AssetDataTable:"
                           : "Failed Deserialize AssetDataTable:";
    Log::e(std::string(what) + path + " (" + problem + ")");
    return false;
  }
  // Reached only after a successful parse, so a bad file leaves the package as it was. The reset
  // also removes old entries when the new data has no entry array.
  Reset();
  SetSerizlizeData(&*data);
  return true;
}

bool AssetDataPackage::Save(const std::string& outFolder) const {
  // No separator goes between the first two parts: "out/" and "tables" give
  // "out/tables/asset_bindle_config.bin".
  const std::string path = base::Format("{0}{1}/{2}", outFolder, m_ExportPath, kFileName);
  std::string problem;
  std::optional<std::vector<uint8_t>> bytes = AssetTableFile::Write(GetSerializeData(), &problem);
  std::error_code ec;
  // With an error code this does not throw on a file system error; a folder that could not be made
  // shows up as a failed write below.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!bytes || !IOHelper::WriteFile(path, *bytes)) {
    Log::e("Failed Save AssetDataTable:" + path + (problem.empty() ? "" : " (" + problem + ")"));
    return false;
  }
  Log::i("Success Save AssetDataTable:" + path);
  return true;
}

// Empties both containers but leaves them made, so assetDataList gives an empty list and not null
// afterwards. Key, build time and paths stay.
void AssetDataPackage::Reset() {
  if (m_ABUnitArray) m_ABUnitArray->clear();
  if (m_AssetDataMap) *m_AssetDataMap = EntryMap{};
}

// Gives the bundle's position, or -1 for an empty name. A name already in the table returns the
// index of its entry, and the new dependencies, hash, size and time are ignored.
int AssetDataPackage::AddAssetBundleName(const std::string& name,
                                         const std::vector<std::string>* depends,
                                         const std::string& md5, int32_t fileSize,
                                         int64_t buildTime) {
  if (name.empty()) return -1;
  if (const AssetData* existing = GetAssetData(name)) return existing->m_AbIndex;
  if (!m_ABUnitArray) m_ABUnitArray.emplace();
  m_ABUnitArray->emplace_back(name, depends, md5, fileSize, buildTime);
  // Taken after the append: the third bundle makes the size 3 and gets index 2.
  const int index = static_cast<int>(m_ABUnitArray->size()) - 1;
  AddAssetData(AssetData(name, index, eResType::kAssetBundle));
  return index;
}

// The first entry under a key wins; a later one is logged and refused with false.
bool AssetDataPackage::AddAssetData(const AssetData& data) {
  if (!m_AssetDataMap) m_AssetDataMap.emplace();
  std::string key = base::ToLowerInvariant(data.m_AssetName);
  if (EndsWith(key, " ")) Log::e("Asset Name Is InValid:" + key);
  if (auto it = m_AssetDataMap->index.find(key); it != m_AssetDataMap->index.end()) {
    const AssetData& old = m_AssetDataMap->entries[it->second];
    // The index comes from the caller or a file and may be out of range; the message then shows an
    // empty bundle name.
    auto bundleName = [this](int index) -> std::string {
      if (!m_ABUnitArray || index < 0 || index >= static_cast<int>(m_ABUnitArray->size())) {
        return {};
      }
      return (*m_ABUnitArray)[index].abName;
    };
    const std::string oldBundle = bundleName(old.m_AbIndex);
    std::string message = base::Format("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}",
                                       data.m_AssetName, oldBundle, bundleName(data.m_AbIndex));
    // Duplicates of these two kinds are only a warning. The ending is tested on the name as given,
    // not on the lower-case key.
    if (EndsWith(data.m_AssetName, "spritesdata") || oldBundle.find("anim") != std::string::npos) {
      Log::w(message);
    } else {
      Log::e(message);
    }
    return false;
  }
  // The size before the append is the position the entry is about to take, 0 for the first. The
  // key is moved away here, so it must not be used below.
  m_AssetDataMap->index.emplace(std::move(key), m_AssetDataMap->entries.size());
  m_AssetDataMap->entries.push_back(data);
  return true;
}

// The pointer leads into the entry vector and holds only until the next added entry or Reset.
const AssetData* AssetDataPackage::GetAssetData(std::string_view name) const {
  if (!m_AssetDataMap) return nullptr;
  auto it = m_AssetDataMap->index.find(base::ToLowerInvariant(name));
  return it == m_AssetDataMap->index.end() ? nullptr : &m_AssetDataMap->entries[it->second];
}

// Compares bundle names exactly, case included, and walks the whole list, unlike the keyed lookup
// in GetAssetData.
int AssetDataPackage::GetAssetBundleIndex(std::string_view name) const {
  if (m_ABUnitArray) {
    for (size_t i = 0; i < m_ABUnitArray->size(); ++i) {
      if ((*m_ABUnitArray)[i].abName == name) return static_cast<int>(i);
    }
  }
  Log::w("Failed Find AssetBundleIndex By Name:" + std::string(name));
  return -1;
}

// The name only has to exist in the table; the bundle is chosen by index alone, without comparing
// it with the entry's own m_AbIndex. On false the result is empty.
bool AssetDataPackage::GetAssetBundleName(std::string_view assetName, int index,
                                          std::string* result) const {
  result->clear();
  if (!m_ABUnitArray || index < 0 || index >= static_cast<int>(m_ABUnitArray->size()) ||
      !m_AssetDataMap) {
    return false;
  }
  // The stored (lower-case) name as it is: callers pass a name the table gave them.
  if (m_AssetDataMap->index.find(std::string(assetName)) == m_AssetDataMap->index.end()) {
    return false;
  }
  *result = (*m_ABUnitArray)[index].abName;
  return true;
}

// Accepts an asset name as well as a bundle name, since both have entries with an index: an entry
// with m_AbIndex 2 gives the third unit. The pointer holds until the bundle list changes.
const ABUnit* AssetDataPackage::GetABUnit(std::string_view name) const {
  const AssetData* entry = GetAssetData(name);
  if (entry == nullptr || !m_ABUnitArray || entry->m_AbIndex < 0 ||
      entry->m_AbIndex >= static_cast<int>(m_ABUnitArray->size())) {
    return nullptr;
  }
  return &(*m_ABUnitArray)[entry->m_AbIndex];
}

// The folder path is joined as it stands, so it must bring its own trailing separator.
bool AssetDataPackage::GetAssetBundlePath(std::string_view assetName, std::string* result) const {
  const ABUnit* unit = GetABUnit(assetName);
  if (unit == nullptr) {
    result->clear();
    return false;
  }
  *result = m_FolderPath + unit->abName;
  return true;
}

const std::vector<ABUnit>& AssetDataPackage::GetAllABUnit() const {
  // A static empty list lets the reference stay valid when no bundle was ever added.
  static const std::vector<ABUnit> kNone;
  return m_ABUnitArray ? *m_ABUnitArray : kNone;
}

// On false *result is left untouched. On true it points into the unit and may hold nullopt, which
// means no dependencies.
bool AssetDataPackage::GetAssetBundleDepends(
    std::string_view name, const std::optional<std::vector<std::string>>** result) const {
  const ABUnit* unit = GetABUnit(name);
  if (unit == nullptr) return false;
  *result = &unit->abDepends;
  return true;
}

std::string AssetDataPackage::DumpText() const {
  std::string text = "#DUMP AssetDataGroup :" + m_Key + "\n";
  if (m_ABUnitArray) {
    text += " #DUMP AssetBundleNameArray BEGIN\n";
    for (const ABUnit& unit : *m_ABUnitArray)
      text += unit.ToString() + "\n";
    text += " #DUMP AssetBundleNameArray END\n";
  }
  if (m_AssetDataMap) {
    text += " #DUMP AssetBundleNameArray BEGIN\n";
    for (const auto& entry : m_AssetDataMap->entries) {
      // Entries are printed in the lower-case form that lookups use, not as they were added.
      text += base::ToLowerInvariant(entry.m_AssetName) + "\n";
    }
    text += " #DUMP AssetBundleNameArray END\n";
  }
  return text + "#DUMP AssetDataGroup END";
}

void AssetDataPackage::Dump() const {
  Log::i(DumpText());
}

// --- ABUnit ------------------------------------------------------------------------------------

ABUnit::ABUnit(std::string name, const std::vector<std::string>* depends, std::string md5Text,
               int32_t size, int64_t build)
    : abName(std::move(name)), md5(std::move(md5Text)), buildTime(build), fileSize(size) {
  // A null and an empty list both leave abDepends unset, so DumpText and GetAssetBundleDepends see
  // one form of "none".
  if (depends != nullptr && !depends->empty()) abDepends = *depends;
}

std::string ABUnit::ToString() const {
  // A bundle "ui" with hash "ab12", time 5, size 100 and one dependency "common" reads
  // "ABName:ui<ab12>-<5>-<100B> #:common".
  std::string text = base::Format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5, buildTime, fileSize);
  if (abDepends) {
    for (const std::string& depend : *abDepends)
      text += base::Format(" #:{0}", depend);
  }
  return text;
}

}  // namespace TesselFramework
