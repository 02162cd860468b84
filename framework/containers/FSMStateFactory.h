#pragma once
// Makes or caches the states of a state machine by an integer identifier.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/DebugLog.h"
#include "framework/containers/FSMState.h"
#include "framework/containers/FSMStateKey.h"
#include "framework/logging/Log.h"

namespace TesselFramework {

template <class T>
class FSMStateFactory {
 public:
  using StatePtr = std::shared_ptr<FSMState<T>>;
  using StateCreator = std::function<StatePtr()>;

  // With alwaysCreate every request makes a new state and nothing is cached.
  explicit FSMStateFactory(bool alwaysCreate = false) : m_AlwaysCreate(alwaysCreate) {}

  // Throws std::invalid_argument for an identifier that already has a creator.
  template <class K>
  void RegisterCreator(const K& key, StateCreator creator) {
    if (!creator) {
      base::DebugLogError("Can not register null State Creator.");
      return;
    }
    if (!m_CreatorMap) m_CreatorMap = std::make_unique<std::map<int32_t, StateCreator>>();
    const int32_t id = FSMDetail::KeyToInt(key);
    if (!m_CreatorMap->emplace(id, std::move(creator)).second) {
      throw std::invalid_argument("a state creator is already registered for " +
                                  FSMDetail::KeyText(key));
    }
  }

  template <class K>
  void UnRegisterCreator(const K& key) {
    if (m_CreatorMap) m_CreatorMap->erase(FSMDetail::KeyToInt(key));
  }

  // The first state registered under an identifier stays.
  template <class K>
  void RegisterState(const K& key, StatePtr state) {
    if (!state) return;
    if (!m_StateCache) m_StateCache = std::make_unique<std::map<int32_t, StatePtr>>();
    m_StateCache->emplace(FSMDetail::KeyToInt(key), std::move(state));
  }

  // A new state from the creator when forced (or always creating), else the cached one, made
  // and cached on first request. None, with a warning, when there is no creator for it.
  template <class K>
  StatePtr GetState(const K& key, bool forceCreate = false) {
    const int32_t id = FSMDetail::KeyToInt(key);
    if (forceCreate || m_AlwaysCreate) return Create(key, id);
    if (StatePtr cached = GetStateFromCache(key)) return cached;
    StatePtr state = Create(key, id);
    if (state) RegisterState(key, state);
    return state;
  }

  template <class K>
  StatePtr GetStateFromCache(const K& key) const {
    if (!m_StateCache) return nullptr;
    auto found = m_StateCache->find(FSMDetail::KeyToInt(key));
    return found == m_StateCache->end() ? nullptr : found->second;
  }

 private:
  template <class K>
  StatePtr Create(const K& key, int32_t id) const {
    if (!m_CreatorMap) return nullptr;
    auto found = m_CreatorMap->find(id);
    if (found == m_CreatorMap->end()) {
      Log::w("Not Find State Creator For: " + FSMDetail::KeyText(key));
      return nullptr;
    }
    return found->second();
  }

  bool m_AlwaysCreate;
  std::unique_ptr<std::map<int32_t, StatePtr>> m_StateCache;
  std::unique_ptr<std::map<int32_t, StateCreator>> m_CreatorMap;
};

}  // namespace TesselFramework
