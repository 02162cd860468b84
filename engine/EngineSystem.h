#pragma once
// EngineSystem: the per-run state of one of the engine's folders (the UI system, the tween
// runner, audio, effect stepping), owned by the Engine and reached through it.
//
// A system type is registered once at start-up, in the order systems are made
// (engine::RegisterEngineTypes registers the engine's own). From then on every Engine makes one of
// each in its constructor, in that order, and destroys them in the reverse order after its scene
// is torn down, so a new engine starts with fresh systems and nothing outlives its engine:
//
//   class TweenRunner : public EngineSystem {
//    public:
//     explicit TweenRunner(Engine& engine);   // adds its frame hooks to engine
//   };
//   RegisterEngineSystem<TweenRunner>();      // at start-up, once
//   engine.system<TweenRunner>()              // the engine's own; std::logic_error naming the
//                                             // type when it was not registered
//   engine.FindSystem<TweenRunner>()          // or null
//
// Registering a type twice, or after an Engine was made, is refused with std::logic_error.
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  EngineSystem(const EngineSystem&) = delete;
  EngineSystem& operator=(const EngineSystem&) = delete;

 protected:
  EngineSystem() = default;
};

namespace detail {

using EngineSystemMaker = std::unique_ptr<EngineSystem> (*)(Engine&);

// The place of T among the engine's systems; -1 until T is registered.
template <class T>
struct EngineSystemSlot {
  static inline int index = -1;
};

// Adds a maker and returns its place.
int AddEngineSystemMaker(const std::type_info& type, int existing, EngineSystemMaker maker);
const std::vector<EngineSystemMaker>& EngineSystemMakers();

}  // namespace detail

template <class T>
void RegisterEngineSystem() {
  static_assert(std::is_base_of_v<EngineSystem, T>, "an engine system derives from EngineSystem");
  detail::EngineSystemSlot<T>::index = detail::AddEngineSystemMaker(
      typeid(T), detail::EngineSystemSlot<T>::index,
      [](Engine& e) -> std::unique_ptr<EngineSystem> { return std::make_unique<T>(e); });
}

}  // namespace engine
