#pragma once
// Integer-keyed events: listeners register under a key; a send calls every listener of the key in
// registration order with the key and the sender's argument array.
//
//   EnumEventSystem::S().Register(EngineEventID::OnDateUpdate, OnEvent(this, &Mgr::OnDateUpdate));
//   EnumEventSystem::S().Send(EngineEventID::OnDateUpdate);
//
// Rules:
//  - An equal listener (same object and function) is registered at most once per key; a
//    duplicate is refused with the line "Already Register Same Event:<key>" (Framework channel).
//  - During a send a listener may unregister itself (the send goes on with the one after it),
//    unregister later ones (they are not called), register new ones (appended, called in the same
//    send) and send other events (run to their end first). Entries removed during the send are
//    never called afterwards.
//  - Send catches nothing: a throwing listener ends the send and the exception reaches the sender.
//  - A key's entry, once made, stays (Send then answers true even with no listener left) until
//    OnCacheReset clears everything.
//  - A listener bound to a scene object dies with it: once the object is freed the listener is
//    never called, no longer counts as registered (the same object and function may register
//    again, and a new object at the old address is a different listener) and is taken out at the
//    next send or registration of its key. So a component registers
//    `OnEvent(this, &Panel::OnCoinRefresh)` and is safe without unregistering; a panel still
//    unregisters (EventRegister) when it closes but stays open, so that it stops hearing events.
//    Listeners bound to anything else must be unregistered before their object goes, and
//    lambdas capture `engine::Ref` handles, never raw pointers to scene objects.
// Main thread only; nothing is locked. The global system is S(); pooled instances serve views.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "framework/app/TSingleton.h"
#include "framework/eventing/OnEvent.h"
#include "framework/logging/Log.h"
#include "framework/pooling/ICacheAble.h"

namespace TesselFramework {

class EnumEventSystem : public TSingleton<EnumEventSystem>, public ICacheAble {
 public:
  // The listeners of one key, in registration order.
  class ListenerWrap {
   public:
    ListenerWrap() = default;
    ~ListenerWrap();
    ListenerWrap(const ListenerWrap&) = delete;
    ListenerWrap& operator=(const ListenerWrap&) = delete;

    // False (and no change) when an equal listener is already in the list.
    bool Add(const OnEvent& listener);
    // Removes the first equal listener.
    void Remove(const OnEvent& listener);
    void Fire(int32_t key, EventArgs& args);
    // Listeners that would be called (those whose object is gone are not counted).
    size_t Count() const;

   private:
    struct Node;
    void Unlink(Node* node);
    void DropDead();
    std::shared_ptr<Node> m_First;
    Node* m_Last = nullptr;
  };

  EnumEventSystem();

  template <EventKey K>
  bool Register(K key, const OnEvent& listener) {
    const int32_t k = EventKeyValue(key);
    std::shared_ptr<ListenerWrap>& wrap = m_AllListenerMap[k];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    if (wrap->Add(listener)) return true;
    Log::i("Already Register Same Event:" + EventKeyText(key), Log::Framework);
    return false;
  }

  template <EventKey K>
  void UnRegister(K key, const OnEvent& listener) {
    auto it = m_AllListenerMap.find(EventKeyValue(key));
    if (it != m_AllListenerMap.end()) it->second->Remove(listener);
  }

  // False when nobody ever registered under the key.
  template <EventKey K>
  bool Send(K key) {
    EventArgs none;
    return SendWith(EventKeyValue(key), none);
  }
  template <EventKey K>
  bool Send(K key, EventArgs& args) {
    return SendWith(EventKeyValue(key), args);
  }
  template <EventKey K>
  bool Send(K key, EventArgs&& args) {
    return SendWith(EventKeyValue(key), args);
  }

  // Forgets every key and listener (when a pooled instance is recycled).
  void OnCacheReset() override;
  bool cacheFlag() const override { return m_CacheFlag; }
  void set_cacheFlag(bool value) override { m_CacheFlag = value; }

 private:
  bool SendWith(int32_t key, EventArgs& args);

  bool m_CacheFlag = false;
  std::unordered_map<int32_t, std::shared_ptr<ListenerWrap>> m_AllListenerMap;
};

}  // namespace TesselFramework
