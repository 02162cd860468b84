#pragma once
// The state machine of one entity: a current state, the previous one, and an optional global
// state that runs beside it. Drive it with UpdateState from a per-frame step.
#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "framework/containers/FSMState.h"
#include "framework/containers/FSMStateFactory.h"
#include "framework/containers/FSMStateKey.h"
#include "framework/logging/Log.h"

namespace TesselFramework {

template <class T>
class FSMStateMachine {
 public:
  using StatePtr = std::shared_ptr<FSMState<T>>;
  using FactoryPtr = std::shared_ptr<FSMStateFactory<T>>;

  explicit FSMStateMachine(T entity) : m_Entity(std::move(entity)) {}
  virtual ~FSMStateMachine() = default;

  // Subclasses forward messages to their states here; the base does nothing.
  virtual void SendMsg(int32_t key, const std::vector<std::any>& args) {
    (void)key;
    (void)args;
  }

  // Forgets all three states without calling any hook.
  void ResetStateMachine(T entity, FactoryPtr factory) {
    m_Entity = std::move(entity);
    m_StateFactory = std::move(factory);
    m_CurrentState = nullptr;
    m_PreviousState = nullptr;
    m_GlobalState = nullptr;
  }

  // The state left becomes the previous one; without a current state the previous one stays.
  void SetCurrentState(StatePtr state) {
    if (state == m_CurrentState) {
      Log::i("Change To SameState!");
      return;
    }
    if (m_CurrentState) {
      m_CurrentState->Exit(m_Entity);
      m_PreviousState = m_CurrentState;
    }
    m_CurrentState = std::move(state);
    if (m_CurrentState) m_CurrentState->Enter(m_Entity);
    OnCurrentStateChange();
    OnPreviousStateChange();
  }

  // Setting the same global state again exits and re-enters it.
  void SetGlobalState(StatePtr state) {
    if (m_GlobalState) m_GlobalState->Exit(m_Entity);
    m_GlobalState = std::move(state);
    if (m_GlobalState) m_GlobalState->Enter(m_Entity);
    OnGlobalStateChange();
  }

  // Two reverts in a row swap back and forth.
  void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

  // The global state first, then the current one; nothing while not running.
  void UpdateState(float dt) {
    if (!m_IsRunning) return;
    // Held for the call: a state may replace itself while it executes.
    if (StatePtr global = m_GlobalState) global->Execute(m_Entity, dt);
    if (StatePtr current = m_CurrentState) current->Execute(m_Entity, dt);
  }

  template <class K>
  void SetCurrentStateByID(const K& key, bool forceCreate = false) {
    if (StatePtr state = GetStateFromFactory(key, forceCreate)) {
      SetCurrentState(std::move(state));
    } else {
      Log::w("Not Find State By ID:" + FSMDetail::KeyText(key));
    }
  }

  template <class K>
  void SetGlobalStateByID(const K& key, bool forceCreate = false) {
    if (StatePtr state = GetStateFromFactory(key, forceCreate)) SetGlobalState(std::move(state));
  }

  template <class K>
  StatePtr GetStateFromFactory(const K& key, bool forceCreate = false) {
    return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
  }

  const StatePtr& currentState() const { return m_CurrentState; }
  const StatePtr& previousState() const { return m_PreviousState; }
  const StatePtr& globalState() const { return m_GlobalState; }
  const FactoryPtr& stateFactory() const { return m_StateFactory; }
  void set_stateFactory(FactoryPtr factory) { m_StateFactory = std::move(factory); }
  bool isRunning() const { return m_IsRunning; }
  void set_isRunning(bool value) { m_IsRunning = value; }

 protected:
  virtual void OnGlobalStateChange() {}
  virtual void OnCurrentStateChange() {}
  virtual void OnPreviousStateChange() {}

  T m_Entity;

 private:
  StatePtr m_CurrentState;
  StatePtr m_PreviousState;
  StatePtr m_GlobalState;
  FactoryPtr m_StateFactory;
  bool m_IsRunning = true;
};

}  // namespace TesselFramework
