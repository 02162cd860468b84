/*
 * Base of the loadable resources: a state, a reference count and two lists of one-shot listeners.
 * Reaching Ready or failing a load calls and empties both lists. The count falling to zero
 * releases the resource, except during a load, which checks the count itself through StillWanted.
 * Subclasses supply the loading, the release step and the dependency list.
 */
#include "presentation/resources/AbstractRes.h"

#include "presentation/resources/ResMgr.h"

namespace TesselFramework {
namespace {

// Removes one entry per call, the newest match, so a listener registered twice must be removed
// twice.
void RemoveLastEqual(std::vector<ResListener>& list, const ResListener& listener) {
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i] == listener) {
      list.erase(list.begin() + static_cast<ptrdiff_t>(i));
      return;
    }
  }
}

}  // namespace

const char* eResState::Name(int16_t state) {
  switch (state) {
    case kWaiting:
      return "Waiting";
    case kLoading:
      return "Loading";
    case kReady:
      return "Ready";
    case kDisposing:
      return "Disposing";
    default:
      return "Unknown";
  }
}

void AbstractRes::set_resState(int16_t state) {
  m_ResState = state;
  if (state == eResState::kReady) Notify(true);
}

float AbstractRes::progress() const {
  if (m_ResState == eResState::kLoading) return CalculateProgress();
  return m_ResState == eResState::kReady ? 1.0f : 0.0f;
}

// Only the step to exactly zero triggers the release; a count that drops below zero does not
// trigger it again.
void AbstractRes::SubRef() {
  --m_RefCount;
  if (m_RefCount == 0) OnZeroRef();
}

void AbstractRes::OnZeroRef() {
  if (m_ResState != eResState::kLoading) ReleaseRes();
}

// The loader's list is taken only after the first group has run. A listener in that group that
// releases the resource therefore also cancels the loader's listeners, and a loader listener added
// there after a failure is still called in this round.
void AbstractRes::Notify(bool result) {
  // A listener may register again or release this resource: walk taken copies.
  std::vector<ResListener> resListeners = std::move(m_ResListener);
  m_ResListener.clear();
  for (const ResListener& listener : resListeners)
    listener(result, this);
  std::vector<ResListener> loaderListeners = std::move(m_LoaderListener);
  m_LoaderListener.clear();
  for (const ResListener& listener : loaderListeners)
    listener(result, this);
}

void AbstractRes::OnResLoadFailed() {
  // Set before notifying, so a listener that registers again is queued for the next attempt.
  m_ResState = eResState::kWaiting;
  Notify(false);
}

// On a ready resource the listener runs at once, inside this call, and is not stored; otherwise it
// waits for the next Notify.
void AbstractRes::RegisterResListener(ResListener listener) {
  if (!listener) return;
  if (m_ResState == eResState::kReady) {
    listener(true, this);
    return;
  }
  m_ResListener.push_back(std::move(listener));
}

void AbstractRes::UnRegisterResListener(const ResListener& listener) {
  RemoveLastEqual(m_ResListener, listener);
}

void AbstractRes::LoaderRegisterListener(ResListener listener) {
  if (!listener) return;
  if (m_ResState == eResState::kReady) {
    listener(true, this);
    return;
  }
  m_LoaderListener.push_back(std::move(listener));
}

void AbstractRes::LoaderUnRegisterListener(const ResListener& listener) {
  RemoveLastEqual(m_LoaderListener, listener);
}

const DependList& AbstractRes::GetDependResList() const {
  static const DependList kNone;
  return kNone;
}

// No dependencies counts as finished. A missing manager, or a dependency the manager does not
// return, counts as not finished.
bool AbstractRes::IsDependResLoadFinish() const {
  const DependList& depends = GetDependResList();
  if (!depends || depends->empty()) return true;
  ResMgr* mgr = ResMgr::S();
  if (mgr == nullptr) return false;
  for (size_t i = depends->size(); i-- > 0;) {
    std::shared_ptr<IRes> res = mgr->GetRes((*depends)[i], false);
    if (!res || res->resState() != eResState::kReady) return false;
  }
  return true;
}

void AbstractRes::HoldDependRes() {
  const DependList& depends = GetDependResList();
  ResMgr* mgr = depends ? ResMgr::S() : nullptr;
  if (mgr == nullptr) return;
  for (size_t i = depends->size(); i-- > 0;) {
    if (std::shared_ptr<IRes> res = mgr->GetRes((*depends)[i], false)) res->AddRef();
  }
}

// Counterpart of HoldDependRes: calls must be paired, since each SubRef may bring a dependency to
// zero and release it.
void AbstractRes::UnHoldDependRes() {
  const DependList& depends = GetDependResList();
  ResMgr* mgr = depends ? ResMgr::S() : nullptr;
  if (mgr == nullptr) return;
  for (size_t i = depends->size(); i-- > 0;) {
    if (std::shared_ptr<IRes> res = mgr->GetRes((*depends)[i], false)) res->SubRef();
  }
}

// Listeners are dropped uncalled in every case, even when the load in progress makes it return
// false. OnReleaseRes runs only from Ready, so a repeated release does no further work.
bool AbstractRes::ReleaseRes() {
  m_ResListener.clear();
  m_LoaderListener.clear();
  if (m_ResState == eResState::kLoading) return false;
  if (m_ResState == eResState::kReady) {
    OnReleaseRes();
    m_ResState = eResState::kWaiting;
  }
  return true;
}

void AbstractRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnSyncLoadFinish(loader, static_cast<IRes&>(*this));
}

void AbstractRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
  strategy.OnAsyncLoadFinish(loader, static_cast<IRes&>(*this));
}

// Default for resources with nothing to wait for: it reports finish without suspending.
engine::Routine AbstractRes::StartIEnumeratorTask(std::function<void()> finish) {
  finish();
  co_return;
}

void AbstractRes::OnCacheReset() {
  m_Name.clear();
  m_ResListener.clear();
  // A pooled object comes back as new: a count gone below zero must not carry into its next use.
  m_LoaderListener.clear();
  m_RefCount = 0;
  m_ResState = eResState::kWaiting;
  m_Asset = nullptr;
}

void AbstractRes::PostToManager() {
  if (ResMgr* mgr = ResMgr::S()) mgr->PostIEnumeratorTask(Self<IRes>());
}

// On false the failure has been announced and finish already called, so the caller must simply
// return.
bool AbstractRes::StillWanted(const std::function<void()>& finish) {
  if (refCount() > 0) return true;
  OnResLoadFailed();
  finish();
  return false;
}

// Each path that returns normally calls finish once. The state after success is left to steps, as
// nothing here sets Ready.
engine::Routine AbstractRes::LoadNextFrame(std::function<void()> finish,
                                           std::function<void()> steps,
                                           std::function<bool()> prepare) {
  // Held in the coroutine's frame, so the resource outlives the wait even if its other owners let
  // go.
  std::shared_ptr<AbstractRes> self = shared_from_this();
  if (!StillWanted(finish)) co_return;
  if (prepare && !prepare()) {
    OnResLoadFailed();
    finish();
    co_return;
  }
  co_await engine::WaitFrame();
  steps();
  finish();
}

}  // namespace TesselFramework
