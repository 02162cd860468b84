#pragma once
// One slot per service interface. The program makes each service's implementation once, in its
// composition root (app/services/GameServices.cpp), and wires it here; the code that needs the
// service reads it through the slot. An interface has no bodies, so an implementation that
// leaves a method out does not compile, and reading a slot that nothing wired is a fault of the
// program's set-up that names the interface instead of answering with a guess.
//
//   struct Clock { virtual ~Clock() = default; virtual int64_t Now() const = 0; };
//   base::Service<Clock>::Wire(std::make_shared<SystemClock>());   // the composition root
//   base::Service<Clock>::Get().Now();                             // anywhere after it
//
// A test wires its stand-in and unwires it when it ends (ScopedService). Main thread only: the
// slots are wired before the first frame and read on the main thread.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/TypeName.h"

namespace base {

// Thrown when a slot is read that the program never wired.
class ServiceNotWired : public std::logic_error {
 public:
  explicit ServiceNotWired(const std::string& interfaceName)
      : std::logic_error("service not wired: " + interfaceName) {}
};

template <class Interface>
class Service {
 public:
  // The wired implementation; throws ServiceNotWired when there is none.
  static Interface& Get() {
    if (!Slot()) throw ServiceNotWired(TypeName<Interface>());
    return *Slot();
  }
  static bool IsWired() { return Slot() != nullptr; }
  // Replaces the implementation (null unwires). Returns the one it replaces.
  static std::shared_ptr<Interface> Wire(std::shared_ptr<Interface> implementation) {
    return std::exchange(Slot(), std::move(implementation));
  }

 private:
  static std::shared_ptr<Interface>& Slot() {
    static std::shared_ptr<Interface> slot;
    return slot;
  }
};

// Wires an implementation for a scope (a test, a preview) and puts back what was wired before.
template <class Interface>
class ScopedService {
 public:
  explicit ScopedService(std::shared_ptr<Interface> implementation)
      : m_Previous(Service<Interface>::Wire(std::move(implementation))) {}
  ~ScopedService() { Service<Interface>::Wire(std::move(m_Previous)); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  std::shared_ptr<Interface> m_Previous;
};

}  // namespace base
