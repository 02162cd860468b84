#pragma once
// AbstractRes: the common body of every resource object (bundles, assets, built-in resources,
// downloads): name, state, reference count, asset and the two listener lists.
//
//  - Writing kReady to resState notifies every listener with true. Notifying calls the resource
//    listeners, then the loader listeners, and empties each list first, so a listener hears one
//    load only. A listener registered on a ready resource is called at once and not stored.
//  - ReleaseRes empties both lists; it refuses (false) while loading; a ready resource releases
//    its engine object (OnReleaseRes) and falls back to kWaiting without notifying.
//  - The count reaching 0 releases at once unless loading; the manager sweeps the object later.
//  - HoldDependRes / UnHoldDependRes add and take a reference on each dependency the manager
//    holds, from the last to the first.
#include <memory>
#include <string>
#include <vector>

#include "presentation/resources/IRes.h"

namespace TesselFramework {

class AbstractRes : public IRes, public std::enable_shared_from_this<AbstractRes> {
 public:
  const std::string& name() const override { return m_Name; }
  int16_t resState() const override { return m_ResState; }
  void set_resState(int16_t state) override;
  const ResAsset& asset() const override { return m_Asset; }
  void set_asset(ResAsset asset) override { m_Asset = std::move(asset); }
  ResAsset rawAsset() const override { return {}; }
  float progress() const override;

  int refCount() const override { return m_RefCount; }
  void AddRef() override { ++m_RefCount; }
  void SubRef() override;

  void RegisterResListener(ResListener listener) override;
  void UnRegisterResListener(const ResListener& listener) override;
  void LoaderRegisterListener(ResListener listener) override;
  void LoaderUnRegisterListener(const ResListener& listener) override;

  bool UnloadImage(bool /*flag*/) override { return false; }
  bool LoadSync() override { return false; }
  void LoadAsync() override {}
  const DependList& GetDependResList() const override;
  bool IsDependResLoadFinish() const override;
  bool ReleaseRes() override;
  void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
  void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
  engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;

  void OnCacheReset() override;
  bool cacheFlag() const override { return m_CacheFlag; }
  void set_cacheFlag(bool value) override { m_CacheFlag = value; }
  void Recycle2Cache() override {}

  // Sets the name (pool allocation).
  void set_name(std::string name) { m_Name = std::move(name); }

 protected:
  virtual void OnZeroRef();
  virtual float CalculateProgress() const { return 0; }
  virtual void OnReleaseRes() {}
  void OnResLoadFailed();
  void Notify(bool result);
  bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
  void HoldDependRes();
  void UnHoldDependRes();
  // Hands the object to the resource manager's step-wise loads.
  void PostToManager();
  // The opening every step-wise load shares. Nobody holding the resource any more fails the load
  // (finish is called) and gives false.
  bool StillWanted(const std::function<void()>& finish);
  // A step-wise load that finishes on the next frame, as a load of the engine would: the routine
  // keeps this object alive (the manager's map may drop it meanwhile); an unwanted load fails at
  // once; prepare, when given, runs before the frame passes and refuses with false (the load fails
  // without a word of its own: prepare says why); steps then load and set the state; finish is
  // called at the end either way.
  engine::Routine LoadNextFrame(std::function<void()> finish, std::function<void()> steps,
                                std::function<bool()> prepare = {});
  // The pool's handle to this object, typed.
  template <class T>
  std::shared_ptr<T> Self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  std::string m_Name;
  int16_t m_ResState = eResState::kWaiting;
  bool m_CacheFlag = false;
  ResAsset m_Asset;
  std::vector<ResListener> m_ResListener;
  std::vector<ResListener> m_LoaderListener;

 private:
  int m_RefCount = 0;
};

}  // namespace TesselFramework
