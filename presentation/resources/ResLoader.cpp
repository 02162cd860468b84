/*
 * Gathers named resources with their dependencies, loads them at once or step by step, and gives
 * back the references it took. Add2Load puts a resource into the held array and, unless it is
 * ready, into the waiting list as well; the loading count covers the waiting and the started ones.
 * LoadSync empties the waiting list in order, while LoadAsync moves resources from waiting to
 * started and lets each finish trigger the next step until the count is 0. The release methods
 * undo all of this, so the lists, the count and the registered listeners must change together.
 */
#include "presentation/resources/ResLoader.h"

#include <algorithm>

#include "framework/app/MonoSingleton.h"
#include "framework/logging/Log.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/resources/ResMgr.h"

namespace TesselFramework {
namespace {

std::vector<ResLoader*>& ActiveList() {
  // Allocated and never deleted, so a loader destroyed during static destruction can still take
  // itself off the list.
  static auto* list = new std::vector<ResLoader*>();  // lives for the whole run
  return *list;
}

// A release may come late (a lease let go while the engine shuts down): no manager is made then.
void MarkDirty() {
  if (ResMgr* mgr = ResMgr::live()) mgr->SetResMapDirty();
}

}  // namespace

std::shared_ptr<ResLoader> ResLoader::Allocate(std::string name, IResLoaderStrategy* strategy) {
  std::shared_ptr<ResLoader> loader = ObjectPool<ResLoader>::S().Allocate();
  loader->m_LoaderName = std::move(name);
  // A pooled loader may have been disposed in its earlier use; with the flag left set, Dispose
  // would do nothing.
  loader->m_Disposed = false;
  // The list holds raw pointers and owns nothing, so OnCacheReset and the destructor must both
  // remove the entry.
  ActiveList().push_back(loader.get());
  loader->m_Strategy = strategy != nullptr ? strategy : &defaultStrategy();
  return loader;
}

IResLoaderStrategy& ResLoader::defaultStrategy() {
  static DefaultLoaderStrategy strategy;
  return strategy;
}

ResLoader::~ResLoader() {
  auto& list = ActiveList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // With the cache flag set the loader counts as lying in the pool, and OnCacheReset has the task
  // of releasing what it held.
  if (!m_CacheFlag) ReleaseAllRes();
}

int ResLoader::activeResLoaderCount() {
  return static_cast<int>(ActiveList().size());
}
const std::vector<ResLoader*>& ResLoader::activeLoaders() {
  return ActiveList();
}

std::shared_ptr<IRes> ResLoader::FindHeld(const std::string& name) const {
  for (size_t i = m_ResArray.size(); i-- > 0;) {
    if (m_ResArray[i]->name() == name) return m_ResArray[i];
  }
  return nullptr;
}

// --- Adding ------------------------------------------------------------------------------------

bool ResLoader::Add2Load(const std::string& name, ResListener listener, bool lastOrder) {
  if (name.empty()) {
    Log::e("Res Name Is Null.");
    return false;
  }
  // A name already held takes no second reference and is not queued again; only the listener is
  // added. The record beside it lets a later release unregister that listener.
  if (std::shared_ptr<IRes> held = FindHeld(name)) {
    if (listener) {
      m_CallbackRecardList.push_back({listener, held});
      held->RegisterResListener(std::move(listener));
    }
    return true;
  }
  ResMgr* mgr = ResMgr::S();
  std::shared_ptr<IRes> res = mgr ? mgr->GetRes(name, true) : nullptr;
  if (!res) return false;
  if (listener) {
    m_CallbackRecardList.push_back({listener, res});
    res->RegisterResListener(std::move(listener));
  }
  if (const DependList& depends = res->GetDependResList()) {
    // The recursion queues dependencies before the resource itself: an asset A that needs bundle B
    // gives the waiting list B, A. Nested dependencies go in the same way, deepest first.
    for (const std::string& depend : std::vector(*depends))
      Add2Load(depend, nullptr, true);
  }
  // A dependency may name the resource itself (a damaged table): hold it once.
  if (!FindHeld(name)) {
    // This reference is the one that ReleaseRes, ReleaseAllRes or UnloadImage gives back, so the
    // array entry and the reference must come and go together.
    res->AddRef();
    m_ResArray.push_back(res);
    // A ready resource is held but not counted, since no finish would arrive to bring the count
    // down again.
    if (res->resState() != eResState::kReady) {
      ++m_LoadingCount;
      if (lastOrder) {
        m_WaitLoadList.push_back(res);
      } else {
        m_WaitLoadList.push_front(res);
      }
    }
  }
  return true;
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
  for (size_t i = names.size(); i-- > 0;)
    Add2Load(names[i], nullptr, true);
}

// --- Loading -----------------------------------------------------------------------------------

void ResLoader::LoadSync() {
  while (!m_WaitLoadList.empty()) {
    // The resource leaves the list and the count before it loads, so code run from inside the load
    // finds the two in step. A failed one is not queued again but stays held.
    std::shared_ptr<IRes> res = std::move(m_WaitLoadList.front());
    m_WaitLoadList.pop_front();
    --m_LoadingCount;
    if (res->LoadSync()) res->AcceptLoaderStrategySync(*this, *m_Strategy);
  }
  m_Strategy->OnAllTaskFinish(*this);
}

ResAsset ResLoader::LoadSync(const std::string& name) {
  // Everything already waiting is loaded too, ahead of this name. The error line appears only when
  // the manager has no resource of the name; otherwise the asset is returned as it stands.
  Add2Load(name, nullptr, true);
  LoadSync();
  ResMgr* mgr = ResMgr::S();
  std::shared_ptr<IRes> res = mgr ? mgr->GetRes(name, false) : nullptr;
  if (!res) {
    Log::e("Failed to Load Res:" + name);
    return {};
  }
  return res->asset();
}

void ResLoader::LoadAsync(std::function<void()> callback) {
  // A call made while a batch runs replaces that batch's callback, and the earlier one is not
  // called.
  m_Listener = std::move(callback);
  m_BatchOpen = true;
  DoLoadAsync();
}

void ResLoader::DoLoadAsync() {
  if (m_LoadingCount == 0) {
    EndBatch();
    return;
  }
  // A resource whose dependencies are not ready waits for a later step. Starting one may finish
  // it at once and run this loader's next steps inside the call, so the list is walked through a
  // copy and each resource is checked to be still waiting.
  std::vector<std::shared_ptr<IRes>> startable;
  for (const std::shared_ptr<IRes>& res : m_WaitLoadList) {
    if (res->IsDependResLoadFinish()) startable.push_back(res);
  }
  for (const std::shared_ptr<IRes>& res : startable) {
    auto it = std::find(m_WaitLoadList.begin(), m_WaitLoadList.end(), res);
    if (it == m_WaitLoadList.end()) continue;
    m_WaitLoadList.erase(it);
    // Another loader may have loaded the shared resource in the meantime. It is then counted off
    // without being started, so no finish will come for it.
    if (res->resState() == eResState::kReady) {
      --m_LoadingCount;
      continue;
    }
    // It must be listed as started and the handler registered before LoadAsync, because the finish
    // can arrive inside that call.
    m_Started.push_back(res);
    res->LoaderRegisterListener(FinishHandler());
    res->LoadAsync();
    // A resource that neither loads nor finished (nothing to load it from) would hold the batch
    // open for ever: it counts as a failed load.
    if (res->resState() == eResState::kWaiting &&
        std::find(m_Started.begin(), m_Started.end(), res) != m_Started.end()) {
      // The handler goes first, so that a later finish cannot lower the count a second time for
      // this resource.
      res->LoaderUnRegisterListener(FinishHandler());
      OnResLoadFinish(false, res.get());
    }
  }
  // Needed when the last resources were found ready above: they lower the count without a finish
  // that would end the batch.
  if (m_LoadingCount == 0 && m_BatchOpen) EndBatch();
}

void ResLoader::OnResLoadFinish(bool /*result*/, IRes* res) {
  auto started = std::find_if(m_Started.begin(), m_Started.end(),
                              [res](const std::shared_ptr<IRes>& r) { return r.get() == res; });
  if (started != m_Started.end()) m_Started.erase(started);
  // With bundle B and asset A waiting, the count is 2. B finishes, the count becomes 1 and the
  // next step starts A; A finishes, the count becomes 0 and the batch ends. A failure counts down
  // in the same way.
  --m_LoadingCount;
  res->AcceptLoaderStrategyAsync(*this, *m_Strategy);
  if (!m_BatchOpen) return;
  if (m_LoadingCount > 0) {
    DoLoadAsync();
  } else {
    EndBatch();
  }
}

void ResLoader::EndBatch() {
  if (!m_BatchOpen) return;
  // The batch is closed and the callback moved to a local before it is called, so the callback may
  // start a new LoadAsync whose own callback is not wiped.
  m_BatchOpen = false;
  m_CallbackRecardList.clear();  // forgotten, not unregistered: they fired or will
  m_Strategy->OnAllTaskFinish(*this);
  std::function<void()> callback = std::move(m_Listener);
  m_Listener = nullptr;
  if (callback) callback();
}

// --- Releasing ---------------------------------------------------------------------------------

bool ResLoader::TakeOffBatch(const std::shared_ptr<IRes>& res) {
  // A resource is either waiting or started, so one removal is enough. The count is left to the
  // caller, who lowers it only on true; a finished resource is in neither list.
  if (auto it = std::find(m_WaitLoadList.begin(), m_WaitLoadList.end(), res);
      it != m_WaitLoadList.end()) {
    m_WaitLoadList.erase(it);
    return true;
  }
  if (auto it = std::find(m_Started.begin(), m_Started.end(), res); it != m_Started.end()) {
    m_Started.erase(it);
    return true;
  }
  return false;
}

void ResLoader::ReleaseRes(const std::string& name) {
  if (name.empty()) return;
  ResMgr* mgr = ResMgr::live();
  std::shared_ptr<IRes> res = mgr ? mgr->GetRes(name, false) : nullptr;
  if (!res) return;
  if (TakeOffBatch(res)) {
    --m_LoadingCount;
    if (m_LoadingCount == 0) {  // the batch ends without its callback
      m_Listener = nullptr;
      m_BatchOpen = false;
    }
  }
  auto held = std::find(m_ResArray.begin(), m_ResArray.end(), res);
  if (held == m_ResArray.end()) return;
  m_ResArray.erase(held);
  res->LoaderUnRegisterListener(FinishHandler());
  res->SubRef();
  // Nothing is freed here. The mark makes the manager's next Update look for resources without
  // references.
  mgr->SetResMapDirty();
}

void ResLoader::ReleaseRes(const std::vector<std::string>& names) {
  for (size_t i = names.size(); i-- > 0;)
    ReleaseRes(names[i]);
}

void ResLoader::ReleaseAllRes() {
  if (MonoSingleton::isApplicationQuit()) return;
  m_Listener = nullptr;
  m_BatchOpen = false;
  m_LoadingCount = 0;
  m_WaitLoadList.clear();
  m_Started.clear();
  if (!m_ResArray.empty()) {
    // The array is moved to a local first, so code reached from these calls sees a loader that
    // already holds nothing.
    std::vector<std::shared_ptr<IRes>> held = std::move(m_ResArray);
    m_ResArray.clear();
    for (const std::shared_ptr<IRes>& res : held) {
      res->LoaderUnRegisterListener(FinishHandler());
      res->SubRef();
    }
    MarkDirty();
  }
  while (!m_CallbackRecardList.empty()) {
    CallBackWrap& record = m_CallbackRecardList.back();
    // Other loaders may keep the resource alive, and it would then still call listeners whose
    // owner has gone.
    record.m_Res->UnRegisterResListener(record.m_Listener);
    m_CallbackRecardList.pop_back();
  }
}

void ResLoader::ReleaseCallbacksOf(const IRes& res) {
  for (auto it = m_CallbackRecardList.begin(); it != m_CallbackRecardList.end();) {
    if (it->m_Res->name() == res.name()) {
      it->m_Res->UnRegisterResListener(it->m_Listener);
      it = m_CallbackRecardList.erase(it);
    } else {
      ++it;
    }
  }
}

void ResLoader::UnloadImage(bool flag) {
  const bool held = !m_ResArray.empty();
  // Walking from the end keeps the lower indexes valid after an erase. A resource that answers
  // false stays held, with its reference and listeners untouched.
  for (size_t i = m_ResArray.size(); i-- > 0;) {
    // This copy keeps the resource alive while its records, its reference and its array entry go.
    std::shared_ptr<IRes> res = m_ResArray[i];
    if (!res->UnloadImage(flag)) continue;
    if (TakeOffBatch(res)) --m_LoadingCount;
    ReleaseCallbacksOf(*res);
    res->LoaderUnRegisterListener(FinishHandler());
    res->SubRef();
    m_ResArray.erase(m_ResArray.begin() + static_cast<ptrdiff_t>(i));
  }
  if (held) MarkDirty();
}

// --- Queries -----------------------------------------------------------------------------------

bool ResLoader::IsAllResLoadSuccess() const {
  return std::all_of(m_ResArray.begin(), m_ResArray.end(), [](const std::shared_ptr<IRes>& res) {
    return res->resState() == eResState::kReady;
  });
}

float ResLoader::progress() const {
  // Also guards the division: whatever waits is held as well, so n is at least 1 below.
  if (m_WaitLoadList.empty()) return 1;
  const float n = static_cast<float>(m_ResArray.size());
  // With 4 held and 2 waiting at progress 0.5 and 0, the base is (4 - 2) / 4 = 0.5, and the first
  // adds 0.5 / 4, giving 0.625.
  float value = (n - static_cast<float>(m_LoadingCount)) / n;
  for (const std::shared_ptr<IRes>& res : m_WaitLoadList)
    value += res->progress() / n;
  return value;
}

void ResLoader::Dump() const {
  for (const std::shared_ptr<IRes>& res : m_ResArray)
    Log::i(res->name());
}

void ResLoader::DumpAllResLoaderState() {
  std::string text =
      "## BEGIN DUMP ALL ResLoader State# ActiveCount:" + std::to_string(activeResLoaderCount()) +
      "\n";
  for (const ResLoader* loader : ActiveList())
    text += "    #LoaderName:" + loader->m_LoaderName + "\n";
  Log::i(text + "## END DUMP ALL ResLoader State");
}

// --- Pool --------------------------------------------------------------------------------------

void ResLoader::Recycle2Cache() {
  // shared_from_this needs a loader owned by a shared_ptr, as Allocate gives.
  ObjectPool<ResLoader>::S().Recycle(shared_from_this());
}

void ResLoader::OnCacheReset() {
  auto& list = ActiveList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  ReleaseAllRes();
}

void ResLoader::Dispose() {
  // Unlike recycling, this leaves the loader in the active list.
  if (m_Disposed) return;
  ReleaseAllRes();
  m_Disposed = true;
}

}  // namespace TesselFramework
