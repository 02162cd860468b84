#pragma once
// Typed events and the registration token shared by events and bindable properties.
//
//   struct ScoreChanged { int score; };
//   Unregister token = events.Register<ScoreChanged>([this](const ScoreChanged& e) { ... });
//   events.Send(ScoreChanged{12});
//
// A registration lives as long as its `Unregister` token (or until `UnRegister()` on it), so a
// component that keeps its tokens as members loses its handlers when it is destroyed; nothing
// calls into a freed object. Tokens may outlive the event system: removing from a destroyed
// system does nothing. Handlers run in registration order on the list as it was when the send
// began, skipping those removed meanwhile. Main thread only.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TesselFramework {

// Removes one registration when destroyed or when `UnRegister()` is called. Movable, not copyable.
class Unregister {
 public:
  Unregister() = default;
  explicit Unregister(std::function<void()> remove) : m_Remove(std::move(remove)) {}
  Unregister(Unregister&& other) noexcept : m_Remove(std::exchange(other.m_Remove, nullptr)) {}
  Unregister& operator=(Unregister&& other) noexcept {
    if (this != &other) {
      UnRegister();
      m_Remove = std::exchange(other.m_Remove, nullptr);
    }
    return *this;
  }
  Unregister(const Unregister&) = delete;
  Unregister& operator=(const Unregister&) = delete;
  ~Unregister() { UnRegister(); }

  void UnRegister() {
    if (auto remove = std::exchange(m_Remove, nullptr)) remove();
  }
  bool active() const { return static_cast<bool>(m_Remove); }

 private:
  std::function<void()> m_Remove;
};

// Several tokens kept together, for an owner with many registrations.
class UnregisterList {
 public:
  void Add(Unregister token) { m_Tokens.push_back(std::move(token)); }
  UnregisterList& operator+=(Unregister token) {
    Add(std::move(token));
    return *this;
  }
  void Clear() { m_Tokens.clear(); }
  size_t size() const { return m_Tokens.size(); }

 private:
  std::vector<Unregister> m_Tokens;
};

namespace detail {

// The handlers of one signature, shared with the tokens through a weak handle.
template <class... Args>
class HandlerList : public std::enable_shared_from_this<HandlerList<Args...>> {
 public:
  using Handler = std::function<void(Args...)>;

  Unregister Add(Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
    m_Entries.push_back(entry);
    std::weak_ptr<HandlerList> list = this->shared_from_this();
    std::weak_ptr<Entry> weakEntry = entry;
    return Unregister([list, weakEntry] {
      auto removed = weakEntry.lock();
      if (!removed) return;
      removed->alive = false;
      if (auto owner = list.lock()) owner->Remove(removed.get());
    });
  }

  void Invoke(Args... args) {
    auto snapshot = m_Entries;  // handlers added during the call wait for the next one
    for (auto& entry : snapshot)
      if (entry->alive) entry->handler(args...);
  }

  void Clear() {
    for (auto& entry : m_Entries)
      entry->alive = false;
    m_Entries.clear();
  }

  size_t count() const { return m_Entries.size(); }

 private:
  struct Entry {
    Handler handler;
    bool alive;
  };

  void Remove(const Entry* entry) {
    std::erase_if(m_Entries, [entry](const auto& e) { return e.get() == entry; });
  }

  std::vector<std::shared_ptr<Entry>> m_Entries;
};

}  // namespace detail

class TypeEventSystem {
 public:
  template <class E>
  [[nodiscard]] Unregister Register(std::function<void(const E&)> handler) {
    return List<E>().Add(std::move(handler));
  }

  template <class E>
  void Send(const E& e) {
    auto found = m_Lists.find(std::type_index(typeid(E)));
    if (found == m_Lists.end()) return;
    auto list = std::static_pointer_cast<detail::HandlerList<const E&>>(found->second.list);
    list->Invoke(e);
  }

  template <class E>
  size_t HandlerCount() const {
    auto found = m_Lists.find(std::type_index(typeid(E)));
    return found == m_Lists.end() ? 0 : found->second.count();
  }

  void Clear() {
    for (auto& [type, slot] : m_Lists)
      slot.clear();
    m_Lists.clear();
  }

 private:
  struct Slot {
    std::shared_ptr<void> list;
    std::function<void()> clear;
    std::function<size_t()> count;
  };

  template <class E>
  detail::HandlerList<const E&>& List() {
    auto& slot = m_Lists[std::type_index(typeid(E))];
    if (!slot.list) {
      auto list = std::make_shared<detail::HandlerList<const E&>>();
      std::weak_ptr<detail::HandlerList<const E&>> weak = list;
      slot.clear = [weak] {
        if (auto l = weak.lock()) l->Clear();
      };
      slot.count = [weak] { return weak.expired() ? size_t{0} : weak.lock()->count(); };
      slot.list = std::move(list);
    }
    return *std::static_pointer_cast<detail::HandlerList<const E&>>(slot.list);
  }

  std::unordered_map<std::type_index, Slot> m_Lists;
};

}  // namespace TesselFramework
