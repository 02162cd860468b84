#pragma once
// ResMgr: owns every resource object of the game, one per name, made on first request through
// ResFactory and kept until nothing references it.
//
//  - Step-wise loads (PostIEnumeratorTask) run as routines on this component, first posted first
//    started, at most 8 at a time; each one's end starts the next waiting one.
//  - The sweep: in the frame after a loader released something (SetResMapDirty), every resource
//    with no reference that is not loading and agrees to release goes back to its pool. A
//    resource still loading stays until a later release marks the map again.
//  - Init (once, at start-up) reloads the asset table: the packaged table files, the new-install
//    check, the downloaded table files of "Res/" (per package key the larger build time wins, a
//    tie going to the downloaded file), then the language packages of "EN".
//
// New-install check: the installation is new when the stored package key ("eirp_1988520905") is
// missing or empty, when no packaged package has that key, or when the low 32 bits of that
// package's build time differ from the stored value ("eirv_1988520905") by more than one either
// way (in wrapping 32-bit arithmetic). On a new installation, every downloaded bundle that the app
// now carries in a newer form (another digest and an older downloaded build time) is deleted from
// "Res/", and the first package's key and build value are stored.
//
// Init also installs ResAssetSource as the current asset source.
//
// Log lines: "[ResMgr] init" (framework), "Check Is New Install:True" / "False" (normal).
// Main thread only.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/app/TMonoSingleton.h"
#include "presentation/resources/IRes.h"

namespace TesselFramework {

class ResMgr : public TMonoSingleton<ResMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/ResMgr";
  static constexpr const char* INNER_RES_BUILDTIME = "eirv_1988520905";
  static constexpr const char* INNER_RES_PACKAGE = "eirp_1988520905";
  static constexpr int kMaxResumantCount = 8;

  void OnSingletonInit() override;
  void Init();
  void ReloadABTable();

  // The resource of the name; made through the factory when missing and createNew.
  std::shared_ptr<IRes> GetRes(const std::string& name, bool createNew);
  template <class T>
  std::shared_ptr<T> GetRes(const std::string& name) {
    return std::dynamic_pointer_cast<T>(GetRes(name, false));
  }
  template <class T>
  std::shared_ptr<T> GetAsset(const std::string& name) {
    std::shared_ptr<IRes> res = GetRes(name, false);
    return res ? res->asset().As<T>() : nullptr;
  }

  void SetResMapDirty() { m_IsResMapDirty = true; }
  void PostIEnumeratorTask(std::shared_ptr<IRes> task);

  int totalResCount() const { return static_cast<int>(m_ResList.size()); }
  int runningTaskCount() const { return m_CurrentResumantCount; }
  int waitingTaskCount() const { return static_cast<int>(m_IEnumeratorTaskStack.size()); }
  // The resources in creation order.
  const std::vector<std::shared_ptr<IRes>>& resources() const { return m_ResList; }
  std::string DumpText() const;
  void Dump() const;

  // The live manager, or null; never makes one (for releases that may come late, at shutdown).
  static ResMgr* live() { return s_Live; }

  // The new-install rule: is the stored build value (low 32 bits) that of the packaged build?
  static bool IsSameBuild(int64_t packagedBuildTime, int32_t storedValue);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool CheckIsNewInstall();
  void DeleteLateBundles();
  void TryStartNextIEnumeratorTask();
  void OnIEnumeratorTaskFinish();
  // The table files below a folder, in name order (what names the folder in the log line when
  // there is none to read).
  static std::vector<std::string> TableFilesIn(const std::string& folder, const char* what);
  // The downloaded table files below "Res/".
  static std::vector<std::string> PersistentTableFiles();
  // The table files of the packaged bundle folder.
  static std::vector<std::string> PackagedTableFiles();

  std::unordered_map<std::string, std::shared_ptr<IRes>> m_ResDictionary;
  std::vector<std::shared_ptr<IRes>> m_ResList;
  int m_CurrentResumantCount = 0;
  int m_MaxResumantCount = kMaxResumantCount;
  std::list<std::shared_ptr<IRes>> m_IEnumeratorTaskStack;
  bool m_IsWorking = true;
  bool m_IsResMapDirty = false;
  static inline ResMgr* s_Live = nullptr;
};

}  // namespace TesselFramework
