#pragma once
// The application-architecture package: one architecture object per game hosts the game's
// systems (long-lived services with behaviour), models (state), utilities (stateless helpers),
// commands (one-shot actions), queries (one-shot questions) and typed events.
//
//   class PlayerArchitecture : public Architecture<PlayerArchitecture> {
//    protected:
//     void Init() override {}               // register nothing up front
//   };
//
//   class HiddenTempleSystem : public AbstractSystem {
//    protected:
//     void OnInit() override { ... }        // runs once, on the first request
//   };
//
//   auto& temple = PlayerArchitecture::Interface().GetSystem<HiddenTempleSystem>();
//
// A controller (a panel, the game manager) implements `IController::GetArchitecture()` and
// reaches everything through it:
//
//   IArchitecture& HomePanel::GetArchitecture() const { return PlayerArchitecture::Interface(); }
//   GetArchitecture().GetSystem<HiddenTempleSystem>().rewardCount;
//
// Rules:
//  - The first request for a system, model or utility type creates it, registers it and runs its
//    init hook once; later requests return the same instance for the rest of the run. A type can
//    also be registered up front with `RegisterSystem` (its hook then runs at once).
//  - An init hook may request other systems and models; a type requested again while its own
//    hook runs gets the instance being initialised (its hook is not run twice).
//  - If a hook throws, the instance stays registered and the exception passes to the requester;
//    the hook is not run again.
//  - `Deinit()` runs the deinit hooks of the systems, then of the models, newest first, and
//    forgets every instance; the next request makes them afresh. Tests call it (or
//    `ResetInterface()`) between cases.
//  - Events are typed: `RegisterEvent<E>(handler)` hands back an `Unregister` token that removes
//    the handler when it is destroyed, so a component keeps the token as a member and its
//    handlers die with it. `SendEvent(e)` calls the handlers registered at the time of the call,
//    in registration order; a handler removed during the call is not called afterwards.
//  - Main thread only, like the rest of the game state.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/architecture/BindableProperty.h"
#include "framework/architecture/TypeEventSystem.h"

namespace TesselFramework {

class IArchitecture;

// Something that belongs to an architecture object and can reach it.
class ICanGetArchitecture {
 public:
  virtual ~ICanGetArchitecture() = default;
  virtual IArchitecture& GetArchitecture() const = 0;
};

// A component or manager that drives the game through the architecture object.
class IController : public ICanGetArchitecture {};

// Base of systems and models: keeps its architecture and runs the init hook once.
class ArchitecturePart : public ICanGetArchitecture {
 public:
  IArchitecture& GetArchitecture() const override { return *m_Architecture; }
  bool initialized() const { return m_Initialized; }

 protected:
  virtual void OnInit() = 0;
  virtual void OnDeinit() {}

 private:
  friend class IArchitecture;
  IArchitecture* m_Architecture = nullptr;
  bool m_Initialized = false;
};

class AbstractSystem : public ArchitecturePart {};
class AbstractModel : public ArchitecturePart {};

// A stateless helper; it has no hooks.
class IUtility {
 public:
  virtual ~IUtility() = default;
};

class AbstractCommand : public ICanGetArchitecture {
 public:
  IArchitecture& GetArchitecture() const override { return *m_Architecture; }

 protected:
  virtual void OnExecute() = 0;

 private:
  friend class IArchitecture;
  IArchitecture* m_Architecture = nullptr;
};

template <class Result>
class AbstractQuery : public ICanGetArchitecture {
 public:
  IArchitecture& GetArchitecture() const override { return *m_Architecture; }

 protected:
  virtual Result OnDo() = 0;

 private:
  friend class IArchitecture;
  IArchitecture* m_Architecture = nullptr;
};

class IArchitecture {
 public:
  virtual ~IArchitecture() { Deinit(); }
  IArchitecture() = default;
  IArchitecture(const IArchitecture&) = delete;
  IArchitecture& operator=(const IArchitecture&) = delete;

  template <class T>
  T& GetSystem() {
    static_assert(std::is_base_of_v<AbstractSystem, T>, "GetSystem needs an AbstractSystem");
    return GetPart<T>(m_Systems);
  }

  template <class T>
  T& GetModel() {
    static_assert(std::is_base_of_v<AbstractModel, T>, "GetModel needs an AbstractModel");
    return GetPart<T>(m_Models);
  }

  template <class T>
  T& GetUtility() {
    static_assert(std::is_base_of_v<IUtility, T>, "GetUtility needs an IUtility");
    auto& slot = m_Utilities[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }

  // Registers an instance made by the caller (for example one with constructor arguments, or a
  // test double under the type the game asks for) and runs its init hook at once. Replaces
  // nothing: a type that is already registered keeps its instance and the new one is dropped.
  template <class T, class Instance = T>
  T& RegisterSystem(std::unique_ptr<Instance> system) {
    static_assert(std::is_base_of_v<T, Instance> && std::is_base_of_v<AbstractSystem, T>);
    return RegisterPart<T>(m_Systems, std::move(system));
  }

  template <class T, class Instance = T>
  T& RegisterModel(std::unique_ptr<Instance> model) {
    static_assert(std::is_base_of_v<T, Instance> && std::is_base_of_v<AbstractModel, T>);
    return RegisterPart<T>(m_Models, std::move(model));
  }

  template <class T>
  bool HasSystem() const {
    return m_Systems.index.count(std::type_index(typeid(T))) != 0;
  }

  template <class C, class... Args>
  void SendCommand(Args&&... args) {
    C command(std::forward<Args>(args)...);
    SendCommand(command);
  }
  void SendCommand(AbstractCommand& command) {
    command.m_Architecture = this;
    command.OnExecute();
  }

  template <class Result>
  Result SendQuery(AbstractQuery<Result>& query) {
    query.m_Architecture = this;
    return query.OnDo();
  }

  template <class E>
  [[nodiscard]] Unregister RegisterEvent(std::function<void(const E&)> handler) {
    return m_Events.Register<E>(std::move(handler));
  }
  template <class E>
  void SendEvent(const E& e) {
    m_Events.Send(e);
  }

  // Deinit hooks of systems then models, newest first; every instance is forgotten.
  void Deinit() {
    DeinitParts(m_Systems);
    DeinitParts(m_Models);
    m_Utilities.clear();
    m_Events.Clear();
  }

 private:
  struct Parts {
    std::unordered_map<std::type_index, ArchitecturePart*> index;
    std::vector<std::unique_ptr<ArchitecturePart>> owned;  // creation order
  };

  template <class T>
  T& GetPart(Parts& parts) {
    auto found = parts.index.find(std::type_index(typeid(T)));
    if (found != parts.index.end()) return static_cast<T&>(*found->second);
    return RegisterPart<T>(parts, std::make_unique<T>());
  }

  template <class T, class Instance>
  T& RegisterPart(Parts& parts, std::unique_ptr<Instance> made) {
    auto key = std::type_index(typeid(T));
    auto found = parts.index.find(key);
    if (found != parts.index.end()) return static_cast<T&>(*found->second);
    T* part = made.get();
    parts.index.emplace(key, part);
    parts.owned.push_back(std::move(made));
    Initialize(*part);
    return *part;
  }

  void Initialize(ArchitecturePart& part) {
    part.m_Architecture = this;
    if (part.m_Initialized) return;
    part.m_Initialized = true;  // before the hook: a re-entrant request must not run it again
    part.OnInit();
  }

  static void DeinitParts(Parts& parts) {
    auto owned = std::move(parts.owned);
    parts.index.clear();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
      if ((*it)->m_Initialized) (*it)->OnDeinit();
  }

  Parts m_Systems;
  Parts m_Models;
  std::unordered_map<std::type_index, std::unique_ptr<IUtility>> m_Utilities;
  TypeEventSystem m_Events;
};

// The game's architecture object: one instance per derived type, made on first use, with its
// own `Init()` hook (which may register systems and models up front).
template <class T>
class Architecture : public IArchitecture {
 public:
  static T& Interface() {
    auto& slot = Slot();
    if (!slot) {
      slot = std::make_unique<T>();
      static_cast<Architecture&>(*slot).Init();
    }
    return *slot;
  }

  // Drops the instance (deinit hooks run); the next `Interface()` makes a new one.
  static void ResetInterface() { Slot().reset(); }

 protected:
  virtual void Init() {}

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace TesselFramework
