/*
 * Builds the asset table at start-up, hands out one shared resource object per name, and frees
 * those nobody references. GetRes fills a map for lookup and a list for order, and Update removes
 * from both, so the two must hold the same resources. Loaders only lower reference counts and set
 * the dirty mark; the freeing itself waits for Update. Step-wise loads pass through a queue with a
 * limited number of running slots, and a finished task frees its slot for the next.
 */
#include "presentation/resources/ResMgr.h"

#include <filesystem>

#include "framework/logging/Log.h"
#include "framework/storage/PathHelper.h"
#include "platform/Preferences.h"
#include "presentation/resources/AssetBundleRes.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/ResAssetSource.h"
#include "presentation/resources/ResFactory.h"

namespace TesselFramework {

// --- Table -------------------------------------------------------------------------------------

void ResMgr::OnSingletonInit() {
  s_Live = this;
}

void ResMgr::OnDestroy() {
  // Cleared only by the instance it points to, so destroying an older manager does not hide a
  // newer one.
  if (s_Live == this) s_Live = nullptr;
}

void ResMgr::Init() {
  Log::Log_FrameWork("[ResMgr] init");
  ReloadABTable();
}

std::vector<std::string> ResMgr::TableFilesIn(const std::string& folder, const char* what) {
  std::vector<std::string> files;
  try {
    PathHelper::GetFileInFolder(folder, AssetDataPackage::kFileName, &files);
  } catch (const std::exception& e) {
    // A missing (or unreadable) folder holds no tables.
    Log::w(std::string("no ") + what + " asset tables: " + e.what());
    // Drops whatever was gathered before the exception, so a folder gives its full list or none.
    files.clear();
  }
  return files;
}

std::vector<std::string> ResMgr::PersistentTableFiles() {
  return TableFilesIn(PathHelper::persistentDataPath4Res(), "downloaded");
}

std::vector<std::string> ResMgr::PackagedTableFiles() {
  // A build that packed no bundles plays from the built-in resources alone.
  const std::string folder = PathHelper::packagedBundlePath();
  std::error_code ec;
  // The error_code form does not throw, and a missing folder returns here without the warning.
  if (!std::filesystem::is_directory(folder, ec)) return {};
  return TableFilesIn(folder, "packaged");
}

void ResMgr::ReloadABTable() {
  AssetDataTable& table = AssetDataTable::S();
  table.Reset();
  for (const std::string& path : PackagedTableFiles())
    table.LoadPackageFromFile(path);
  // Must run between the two loads: the check compares against packaged build times, so the table
  // may not contain downloaded packages yet.
  CheckIsNewInstall();
  for (const std::string& path : PersistentTableFiles())
    table.LoadPackageFromFile(path);
  table.SetI18NRes("EN");
  // Templates (and what they name) load through the table from now on.
  engine::AssetSource::SetCurrent(ResAssetSource::SharedPtr());
}

bool ResMgr::IsSameBuild(int64_t packagedBuildTime, int32_t storedValue) {
  const uint32_t difference =
      static_cast<uint32_t>(packagedBuildTime) - static_cast<uint32_t>(storedValue);
  // Adding 1 turns the differences -1, 0 and 1 into 0, 1 and 2, so one unsigned comparison covers
  // both sides. For packaged 1000, stored 1001 wraps round to 0 and passes, 999 gives 2 and
  // passes, and 998 gives 3 and fails.
  return difference + 1u <= 2u;
}

bool ResMgr::CheckIsNewInstall() {
  platform::Preferences& prefs = platform::Preferences::S();
  const AssetDataTable& table = AssetDataTable::S();
  const std::string storedKey = prefs.GetString(INNER_RES_PACKAGE);
  bool isNew = true;
  if (!storedKey.empty()) {
    const int32_t storedBuild = prefs.GetInt(INNER_RES_BUILDTIME, 0);
    if (AssetDataTable::PackagePtr package = table.GetAssetDataPackage(storedKey)) {
      isNew = !IsSameBuild(package->buildTime(), storedBuild);
    }
  }
  Log::i(std::string("Check Is New Install:") + (isNew ? "True" : "False"));
  if (!isNew) return false;
  // Deletion comes before the new values are stored, so a start cut short during it finds the old
  // values and does it again.
  DeleteLateBundles();
  // Without a packaged package nothing is stored, and the next start counts as new again.
  if (!table.allAssetDataPackages().empty()) {
    const AssetDataPackage& first = *table.allAssetDataPackages().front();
    prefs.SetString(INNER_RES_PACKAGE, first.key());
    // Keeps the low 32 bits: 3000000000 is stored as -1294967296, and IsSameBuild casts it back to
    // unsigned before comparing.
    prefs.SetInt(INNER_RES_BUILDTIME,
                 static_cast<int32_t>(static_cast<uint32_t>(first.buildTime())));
    prefs.Save();
  }
  return true;
}

void ResMgr::DeleteLateBundles() {
  // A table of its own, so the downloaded packages can be compared with the packaged ones without
  // mixing into the shared table.
  AssetDataTable persistent;
  for (const std::string& path : PersistentTableFiles())
    persistent.LoadPackageFromFile(path);
  std::optional<std::vector<ABUnit>> late =
      ABUnitHelper::CalculateLateList(&persistent, &AssetDataTable::S(), false);
  if (!late) return;
  for (const ABUnit& unit : *late) {
    const std::string path = PathHelper::AssetBundleName2PersistPath(unit.abName);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
      // With the error_code a failed removal does not throw, and the remaining bundles are still
      // handled.
      std::filesystem::remove(path, ec);
    }
  }
}

// --- Resources ---------------------------------------------------------------------------------

std::shared_ptr<IRes> ResMgr::GetRes(const std::string& name, bool createNew) {
  if (auto it = m_ResDictionary.find(name); it != m_ResDictionary.end()) return it->second;
  if (!createNew) return nullptr;
  std::shared_ptr<IRes> res = ResFactory::Create(name);
  if (!res) return nullptr;
  m_ResDictionary.emplace(name, res);
  m_ResList.push_back(res);
  return res;
}

void ResMgr::Update() {
  if (!m_IsWorking || !m_IsResMapDirty) return;
  // Cleared before the sweep, so a release caused by the sweep itself sets it again and the next
  // frame sweeps once more.
  m_IsResMapDirty = false;
  for (size_t i = m_ResList.size(); i-- > 0;) {
    std::shared_ptr<IRes> res = m_ResList[i];
    // The order matters: ReleaseRes acts on the resource, so it is asked only when no reference is
    // left and no load is running.
    if (res->refCount() > 0 || res->resState() == eResState::kLoading || !res->ReleaseRes()) {
      continue;
    }
    // The local pointer keeps the resource alive after both containers let go, until it is back in
    // its pool.
    m_ResList.erase(m_ResList.begin() + static_cast<ptrdiff_t>(i));
    m_ResDictionary.erase(res->name());
    res->Recycle2Cache();
  }
}

// --- Step-wise loads ---------------------------------------------------------------------------

void ResMgr::PostIEnumeratorTask(std::shared_ptr<IRes> task) {
  if (!task) return;
  m_IEnumeratorTaskStack.push_back(std::move(task));
  TryStartNextIEnumeratorTask();
}

void ResMgr::TryStartNextIEnumeratorTask() {
  while (!m_IEnumeratorTaskStack.empty() && m_CurrentResumantCount < m_MaxResumantCount) {
    std::shared_ptr<IRes> task = std::move(m_IEnumeratorTaskStack.front());
    m_IEnumeratorTaskStack.pop_front();
    // Counted before the routine starts, because a task that ends at once calls
    // OnIEnumeratorTaskFinish from inside StartCoroutine.
    ++m_CurrentResumantCount;
    StartCoroutine(task->StartIEnumeratorTask([this] { OnIEnumeratorTaskFinish(); }));
  }
}

void ResMgr::OnIEnumeratorTaskFinish() {
  // With 10 tasks posted and 8 running, one finish lowers the count to 7 and the ninth starts. A
  // task that never called this would keep its slot.
  --m_CurrentResumantCount;
  TryStartNextIEnumeratorTask();
}

std::string ResMgr::DumpText() const {
  // This number is AssetBundleRes's own count, not a count of the lines below it.
  std::string text = "## BEGIN DUMP ALL AssetBundle State# ActiveCount:" +
                     std::to_string(AssetBundleRes::activeCount()) + "\n";
  for (const std::shared_ptr<IRes>& res : m_ResList) {
    if (dynamic_cast<const AssetBundleRes*>(res.get()) != nullptr) {
      text += "    #ABName:" + res->name() + "\n";
    }
  }
  return text + "## END DUMP ALL AssetBundle State";
}

void ResMgr::Dump() const {
  Log::i(DumpText());
}

}  // namespace TesselFramework
