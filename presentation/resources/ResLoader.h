#pragma once
// ResLoader: what every owner of resources (a panel, a page, a manager) loads through. The owner
// allocates one loader, asks it for names, and hands it back when it closes; the loader holds one
// reference on each resource it was given, and the resource manager frees a resource in the frame
// after its last reference went.
//
//   std::shared_ptr<ResLoader> loader = ResLoader::Allocate("ShopPanel");
//   auto panel = loader->LoadSync("ShopPanel").As<engine::UITemplate>();   // null when missing
//   ...
//   loader->Recycle2Cache();   // releases everything it holds
//
// Names: a plain name is an entry of the asset table ("ShopPanel", any case); "Resources/" + a
// path without extension names a built-in resource (content/); "NetImage:", "NetText:",
// "LocalMusic:", "HotUpdateRes:" + an address name the downloaded and local kinds.
//
// Adding a name also adds its dependencies before it (a bundle's bundles, an asset's bundle), so
// a batch loads every bundle before the assets inside it. Adding the same name twice takes one
// reference. A resource that fails to load stays held (in kWaiting): LoadSync(name) gives null
// and IsAllResLoadSuccess is false.
//
// Step-wise batches (LoadAsync): resources whose dependencies are ready are started, the others
// wait for a later step; the callback runs once, when the last one finished (failures count as
// finished). Releasing a resource of a running batch (waiting or already started) takes it off
// the batch's count, so the batch still ends when the others finish; when that release brings
// the count to 0 the batch ends without its callback, which is dropped uncalled.
//
// Log lines (framework error channel): "Res Name Is Null.", "Failed to Load Res:" + name.
// Main thread only.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "presentation/resources/IRes.h"

namespace TesselFramework {

class ResLoader : public IResLoader,
                  public ICacheAble,
                  public ICacheType,
                  public std::enable_shared_from_this<ResLoader> {
 public:
  ResLoader() = default;
  // A loader dropped without going back to its pool still lets go of what it holds.
  ~ResLoader() override;
  ResLoader(const ResLoader&) = delete;
  ResLoader& operator=(const ResLoader&) = delete;

  // A loader from the pool, named for dumps; a null strategy is the default one (does nothing).
  static std::shared_ptr<ResLoader> Allocate(std::string name,
                                             IResLoaderStrategy* strategy = nullptr);

  // Holds the resource of the name and its dependencies, to be loaded by the next LoadSync or
  // LoadAsync. A listener hears the load's result (at once when the resource is ready already).
  // lastOrder false puts the resource at the front of the waiting list. False for an empty name
  // or a name no resource kind accepts.
  bool Add2Load(const std::string& name, ResListener listener = nullptr,
                bool lastOrder = true) override;
  // Each name, from the last to the first, at the back, without listener.
  void Add2Load(const std::vector<std::string>& names);

  // Loads everything waiting, in order; failures are skipped.
  void LoadSync();
  // Adds the name, loads, and gives its asset (null, logged, when it did not load).
  ResAsset LoadSync(const std::string& name);
  template <class T>
  std::shared_ptr<T> LoadSync(const std::string& name) {
    return LoadSync(name).As<T>();
  }
  // Loads everything waiting step by step under the resource manager; callback runs once when
  // the batch ends (at once when nothing waits).
  void LoadAsync(std::function<void()> callback = nullptr);

  // Lets go of one resource (and takes it off a running batch).
  void ReleaseRes(const std::string& name);
  // Each name, from the last to the first.
  void ReleaseRes(const std::vector<std::string>& names);
  // Lets go of everything; does nothing while the application quits.
  void ReleaseAllRes() override;
  // Lets go of the loaded bundles it holds; flag says whether the assets taken from them go too.
  void UnloadImage(bool flag) override;

  // Every held resource is ready (true when none is held).
  bool IsAllResLoadSuccess() const;
  float progress() const;
  const std::string& loaderName() const { return m_LoaderName; }
  // The held resources in the order added.
  const std::vector<std::shared_ptr<IRes>>& heldResources() const { return m_ResArray; }
  bool isBatchRunning() const { return m_BatchOpen; }
  int loadingCount() const { return m_LoadingCount; }

  void Dump() const;
  static void DumpAllResLoaderState();
  static int activeResLoaderCount();
  // The loaders allocated and not yet handed back, in allocation order.
  static const std::vector<ResLoader*>& activeLoaders();
  static IResLoaderStrategy& defaultStrategy();

  // Back to the pool (which releases everything it holds).
  void Recycle2Cache() override;
  void OnCacheReset() override;
  bool cacheFlag() const override { return m_CacheFlag; }
  void set_cacheFlag(bool value) override { m_CacheFlag = value; }
  // ReleaseAllRes, once.
  void Dispose();

 private:
  struct CallBackWrap {
    ResListener m_Listener;
    std::shared_ptr<IRes> m_Res;
  };

  void DoLoadAsync();
  void OnResLoadFinish(bool result, IRes* res);
  void EndBatch();
  // Takes the resource off the batch: the waiting list or the started ones.
  bool TakeOffBatch(const std::shared_ptr<IRes>& res);
  std::shared_ptr<IRes> FindHeld(const std::string& name) const;
  void ReleaseCallbacksOf(const IRes& res);
  ResListener FinishHandler() { return ResListener(this, &ResLoader::OnResLoadFinish); }

  std::vector<std::shared_ptr<IRes>> m_ResArray;
  std::list<std::shared_ptr<IRes>> m_WaitLoadList;
  std::vector<std::shared_ptr<IRes>> m_Started;  // started by the running batch, not finished
  std::function<void()> m_Listener;
  IResLoaderStrategy* m_Strategy = nullptr;
  bool m_CacheFlag = false;
  bool m_Disposed = false;
  bool m_BatchOpen = false;  // from LoadAsync until the batch ends or is dropped
  int m_LoadingCount = 0;
  std::list<CallBackWrap> m_CallbackRecardList;
  std::string m_LoaderName;
};

}  // namespace TesselFramework
