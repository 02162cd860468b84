#pragma once
// Multicast delegates with identity: a `Delegate<R(Args...)>` is an ordered, immutable list of
// handlers. Two handlers are equal when they call the same function on the same object, so a
// freshly made handler removes one that was added earlier:
//
//   base::Delegate<void()> onUpdate;
//   onUpdate += {this, &GameMgr::OnUpdate};     // member function bound to an object
//   onUpdate += &FreeFunction;                  // free function, no target
//   onUpdate += [&] { ... };                    // a lambda equals only itself (and its copies)
//   onUpdate -= {this, &GameMgr::OnUpdate};     // takes out the last equal entry
//   onUpdate();                                 // runs every entry in order
//
// Rules:
//  - `+=` appends; adding twice runs twice.
//  - `-=` with a single handler removes its last occurrence; with a list of several handlers it
//    removes the last place where that whole list stands in order. Nothing matches: no change.
//  - Invoking walks the list as it was when the call began, so handlers that add or remove
//    handlers during the call change only later calls. An empty list invokes nothing; for a
//    non-void result the last handler's result is returned (a default value when empty).
//  - Exceptions from a handler pass to the caller and stop the walk.
//
// Lifetimes. A member function bound to an object that can tell when it is gone (it offers
// `lifeToken()`, a shared pointer to something with a bool `alive`, as every scene object does)
// dies with that object: once the object is freed the handler is skipped, is not counted and is
// left out of GetInvocationList, and DropDead() takes it out of the list. Equality also compares
// that token, so a new object built at a freed object's address never equals the old handler.
// So a component registers `{this, &Panel::OnRefresh}` and needs no clean-up for safety (removing
// it in OnDestroy is still tidy). Everything else must outlive its handler: a plain object bound
// by pointer, and anything a lambda captures (capture `engine::Ref` handles, not raw pointers to
// scene objects). Liveness is read where the delegate is invoked, counted or pruned, which for
// scene objects is the main thread; `+`, `-` and `==` never read it, so lists may be built on
// other threads.
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace base {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like "none"

  // A member function bound to an object.
  template <class C, class Method>
  requires std::is_member_function_pointer_v<Method> Delegate(C* target, Method method) {
    static_assert(sizeof(Method) <= kMethodBytes, "unexpected member function pointer size");
    Entry entry;
    entry.target = static_cast<const void*>(target);
    entry.type = &typeid(Method);
    std::memcpy(entry.method, &method, sizeof(Method));
    if constexpr (HasLifeToken<C>) {
      if (target != nullptr && target->lifeToken() != nullptr) {
        using Token = std::remove_cvref_t<decltype(*target->lifeToken())>;
        entry.life = target->lifeToken();
        entry.alive = [](const void* token) {
          return static_cast<bool>(static_cast<const Token*>(token)->alive);
        };
      }
    }
    entry.call = [target, method](Args... args) -> R {
      return (target->*method)(std::forward<Args>(args)...);
    };
    entries_ = std::make_shared<const std::vector<Entry>>(1, std::move(entry));
  }

  // A free (or static member) function.
  Delegate(R (*function)(Args...)) {  // NOLINT(google-explicit-constructor)
    if (function == nullptr) return;
    Entry entry;
    entry.type = &typeid(function);
    std::memcpy(entry.method, &function, sizeof(function));
    entry.call = function;
    entries_ = std::make_shared<const std::vector<Entry>>(1, std::move(entry));
  }

  // Any other callable (lambdas, function objects). It equals only itself and its copies.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
           std::is_invocable_r_v<R, F&, Args...>)
      Delegate(F&& callable) {  // NOLINT(google-explicit-constructor)
    Entry entry;
    auto token = std::make_shared<int>(0);
    entry.target = token.get();
    entry.token = std::move(token);
    entry.type = &typeid(Delegate);
    entry.call = std::forward<F>(callable);
    entries_ = std::make_shared<const std::vector<Entry>>(1, std::move(entry));
  }

  // Runs every live handler in order on a snapshot of the list. Each handler's target is checked
  // just before its call, so one that an earlier handler destroyed is skipped.
  R operator()(Args... args) const {
    std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    if constexpr (std::is_void_v<R>) {
      if (!snapshot) return;
      for (const Entry& entry : *snapshot) {
        if (IsAlive(entry)) entry.call(args...);
      }
    } else {
      R result{};
      if (!snapshot) return result;
      for (const Entry& entry : *snapshot) {
        if (IsAlive(entry)) result = entry.call(args...);
      }
      return result;
    }
  }
  R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

  // Whether some handler would run.
  explicit operator bool() const { return !IsEmpty(); }
  bool IsEmpty() const {
    if (!entries_) return true;
    for (const Entry& entry : *entries_) {
      if (IsAlive(entry)) return false;
    }
    return true;
  }
  // Number of live handlers in the list.
  size_t Count() const {
    if (!entries_) return 0;
    size_t count = 0;
    for (const Entry& entry : *entries_)
      count += IsAlive(entry) ? 1 : 0;
    return count;
  }

  // Takes out the handlers whose target is gone; true when there were any.
  bool DropDead() {
    if (!entries_) return false;
    size_t live = 0;
    for (const Entry& entry : *entries_)
      live += IsAlive(entry) ? 1 : 0;
    if (live == entries_->size()) return false;
    if (live == 0) {
      entries_.reset();
      return true;
    }
    auto kept = std::make_shared<std::vector<Entry>>();
    kept->reserve(live);
    for (const Entry& entry : *entries_) {
      if (IsAlive(entry)) kept->push_back(entry);
    }
    entries_ = std::move(kept);
    return true;
  }

  // For diagnostics, about the last handler: the object it is bound to (a callable's own identity
  // for a lambda; null for a free function or an empty delegate) and its function's type.
  const void* Target() const { return entries_ ? entries_->back().target : nullptr; }
  const std::type_info* MethodType() const { return entries_ ? entries_->back().type : nullptr; }

  // One single-handler delegate per live entry, in order.
  std::vector<Delegate> GetInvocationList() const {
    std::vector<Delegate> list;
    if (!entries_) return list;
    for (const Entry& entry : *entries_) {
      if (!IsAlive(entry)) continue;
      Delegate one;
      one.entries_ = std::make_shared<const std::vector<Entry>>(1, entry);
      list.push_back(std::move(one));
    }
    return list;
  }

  Delegate& operator+=(const Delegate& other) {
    *this = *this + other;
    return *this;
  }
  Delegate& operator-=(const Delegate& other) {
    *this = *this - other;
    return *this;
  }

  friend Delegate operator+(const Delegate& a, const Delegate& b) {
    if (!b.entries_) return a;
    if (!a.entries_) return b;
    auto joined = std::make_shared<std::vector<Entry>>(*a.entries_);
    joined->insert(joined->end(), b.entries_->begin(), b.entries_->end());
    Delegate result;
    result.entries_ = std::move(joined);
    return result;
  }

  friend Delegate operator-(const Delegate& a, const Delegate& b) {
    if (!a.entries_ || !b.entries_) return a;
    const std::vector<Entry>& list = *a.entries_;
    const std::vector<Entry>& part = *b.entries_;
    if (part.size() > list.size()) return a;
    for (size_t start = list.size() - part.size() + 1; start-- > 0;) {
      bool match = true;
      for (size_t i = 0; i < part.size() && match; ++i)
        match = Same(list[start + i], part[i]);
      if (!match) continue;
      if (part.size() == list.size()) return Delegate();
      auto rest = std::make_shared<std::vector<Entry>>();
      rest->reserve(list.size() - part.size());
      rest->insert(rest->end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(start));
      rest->insert(rest->end(), list.begin() + static_cast<std::ptrdiff_t>(start + part.size()),
                   list.end());
      Delegate result;
      result.entries_ = std::move(rest);
      return result;
    }
    return a;
  }

  // Equal when both lists hold equal handlers in the same order (dead ones included, so that
  // removal by identity never depends on liveness).
  friend bool operator==(const Delegate& a, const Delegate& b) {
    const size_t size = a.entries_ ? a.entries_->size() : 0;
    if (size != (b.entries_ ? b.entries_->size() : 0)) return false;
    for (size_t i = 0; i < size; ++i) {
      if (!Same((*a.entries_)[i], (*b.entries_)[i])) return false;
    }
    return true;
  }
  friend bool operator==(const Delegate& a, std::nullptr_t) { return a.entries_ == nullptr; }

 private:
  static constexpr size_t kMethodBytes = 2 * sizeof(void*);

  // A target whose life the delegate can watch (the engine's scene objects).
  template <class C>
  static constexpr bool HasLifeToken = requires(const C& object) {
    { object.lifeToken() != nullptr } -> std::convertible_to<bool>;
    { object.lifeToken()->alive } -> std::convertible_to<bool>;
  };

  struct Entry {
    const void* target = nullptr;             // bound object, or the token of a callable
    const std::type_info* type = nullptr;     // type of the function pointer
    unsigned char method[kMethodBytes] = {};  // the function pointer's bytes
    std::shared_ptr<int> token;               // identity of a callable shared by its copies
    std::shared_ptr<const void> life;         // the target's life token, when it has one
    bool (*alive)(const void* life) = nullptr;
    std::function<R(Args...)> call;
  };

  static bool IsAlive(const Entry& entry) {
    return entry.alive == nullptr || entry.alive(entry.life.get());
  }

  static bool Same(const Entry& a, const Entry& b) {
    return a.target == b.target && a.life == b.life && *a.type == *b.type &&
           std::memcmp(a.method, b.method, kMethodBytes) == 0;
  }

  std::shared_ptr<const std::vector<Entry>> entries_;  // none when empty
};

}  // namespace base
