#pragma once
// The contracts of the resource system: a named, reference-counted resource (IRes), the loader
// interface resources report to (IResLoader), and the strategy a loader calls after each finished
// resource and after a whole batch (IResLoaderStrategy).
//
// States (eResState): kWaiting (not loaded; the only state a load starts from) -> kLoading ->
// kReady, or back to kWaiting on failure; kReady -> kWaiting when released.
//
// A listener is a comparable handler (base::Delegate): two listeners are equal when they call the
// same member function on the same object, so a loader removes its finish handler with a freshly
// made one. Lists keep duplicates and call in the order added; unregistering removes the most
// recently added equal listener. A listener hears about one load only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/Routine.h"
#include "framework/pooling/ICacheAble.h"
#include "framework/pooling/ICacheType.h"
#include "presentation/resources/ResAsset.h"

namespace TesselFramework {

class IRes;
class IResLoader;
class IResLoaderStrategy;
class AssetBundleRes;
class AssetRes;
class InternalRes;

struct eResState {
  static constexpr int16_t kWaiting = 0;
  static constexpr int16_t kLoading = 1;
  static constexpr int16_t kReady = 2;
  static constexpr int16_t kDisposing = 4;  // defined; nothing sets it
  static bool isReady(int16_t state) { return state == kReady; }
  // "Waiting", "Loading", "Ready", "Disposing" (dumps).
  static const char* Name(int16_t state);
};

using ResListener = base::Delegate<void(bool result, IRes* res)>;
using DependList = std::optional<std::vector<std::string>>;

// The reference count of a resource; reaching 0 from 1 calls OnZeroRef.
class IRefCounter {
 public:
  virtual ~IRefCounter() = default;
  virtual int refCount() const = 0;
  virtual void AddRef() = 0;
  virtual void SubRef() = 0;
};

class IRes : public IRefCounter, public ICacheAble, public ICacheType {
 public:
  virtual const std::string& name() const = 0;
  virtual int16_t resState() const = 0;
  virtual void set_resState(int16_t state) = 0;
  virtual const ResAsset& asset() const = 0;
  virtual void set_asset(ResAsset asset) = 0;
  // What a download keeps besides the asset (a downloaded text); empty for the others.
  virtual ResAsset rawAsset() const = 0;
  virtual float progress() const = 0;
  // The kind of the object for dumps ("AssetBundleRes" ...).
  virtual const char* kindName() const = 0;

  virtual void RegisterResListener(ResListener listener) = 0;
  virtual void UnRegisterResListener(const ResListener& listener) = 0;
  virtual void LoaderRegisterListener(ResListener listener) = 0;
  virtual void LoaderUnRegisterListener(const ResListener& listener) = 0;

  virtual bool UnloadImage(bool flag) = 0;
  virtual bool LoadSync() = 0;
  virtual void LoadAsync() = 0;
  virtual const DependList& GetDependResList() const = 0;
  virtual bool IsDependResLoadFinish() const = 0;
  virtual bool ReleaseRes() = 0;
  virtual void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) = 0;
  virtual void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) = 0;

  // The step-wise load, run by the resource manager; calls finish exactly once when it ends.
  virtual engine::Routine StartIEnumeratorTask(std::function<void()> finish) = 0;
};

class IResLoader {
 public:
  virtual ~IResLoader() = default;
  virtual bool Add2Load(const std::string& name, ResListener listener, bool lastOrder) = 0;
  virtual void ReleaseAllRes() = 0;
  virtual void UnloadImage(bool flag) = 0;
};

// Called by a loader after each resource it finished and after the whole batch. Every operation
// does nothing unless overridden.
class IResLoaderStrategy {
 public:
  virtual ~IResLoaderStrategy() = default;
  virtual void OnAllTaskFinish(IResLoader& /*loader*/) {}
  virtual void OnSyncLoadFinish(IResLoader& /*loader*/, IRes& /*res*/) {}
  virtual void OnSyncLoadFinish(IResLoader& /*loader*/, AssetBundleRes& /*res*/) {}
  virtual void OnSyncLoadFinish(IResLoader& /*loader*/, AssetRes& /*res*/) {}
  virtual void OnSyncLoadFinish(IResLoader& /*loader*/, InternalRes& /*res*/) {}
  virtual void OnAsyncLoadFinish(IResLoader& /*loader*/, IRes& /*res*/) {}
  virtual void OnAsyncLoadFinish(IResLoader& /*loader*/, AssetBundleRes& /*res*/) {}
  virtual void OnAsyncLoadFinish(IResLoader& /*loader*/, AssetRes& /*res*/) {}
  virtual void OnAsyncLoadFinish(IResLoader& /*loader*/, InternalRes& /*res*/) {}
};

class DefaultLoaderStrategy : public IResLoaderStrategy {};
// The overridable base for strategies of callers (every operation does nothing).
class AbstractResLoaderStrategy : public IResLoaderStrategy {};

}  // namespace TesselFramework
