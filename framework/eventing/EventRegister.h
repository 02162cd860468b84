#pragma once
// Remembers what an owner (a page, a panel) registered, so that it can all be removed at once
// when the owner closes:
//
//   m_EventRegister.set_eventSystem(&EnumEventSystem::S());
//   m_EventRegister.Register(EventID::OnCoinRefresh, OnEvent(this, &TopBar::Refresh));
//   ...
//   m_EventRegister.UnRegisterAll();
//
// Listeners bound to a scene object die with it anyway (see EnumEventSystem.h); the register is
// what stops a page that closes but lives on (cached) from hearing events.
// A refused duplicate is not remembered, so UnRegisterAll leaves the earlier registration that it
// duplicated in place. After Reset the register has no system; set one before registering again.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/pooling/ICacheAble.h"

namespace TesselFramework {

class EventRegister : public ICacheAble {
 public:
  // One remembered registration.
  class EventRegisterUnit {
   public:
    EventRegisterUnit(int32_t key, OnEvent listener)
        : m_Key(key), m_Listener(std::move(listener)) {}
    void UnRegister(EnumEventSystem& system) const { system.UnRegister(m_Key, m_Listener); }

   private:
    int32_t m_Key;
    OnEvent m_Listener;
  };

  EventRegister() = default;
  explicit EventRegister(EnumEventSystem* system) : m_EventSystem(system) {}

  EnumEventSystem* eventSystem() const { return m_EventSystem; }
  void set_eventSystem(EnumEventSystem* system) { m_EventSystem = system; }

  // False when the system refused a duplicate, or when there is no system.
  template <EventKey K>
  bool Register(K key, const OnEvent& listener) {
    if (!m_DataList) m_DataList.emplace();
    if (m_EventSystem == nullptr) return false;
    if (!m_EventSystem->Register(key, listener)) return false;
    m_DataList->emplace_back(EventKeyValue(key), listener);
    return true;
  }

  // Removes every remembered registration, the latest first.
  void UnRegisterAll();
  // UnRegisterAll, then forget the system.
  void Reset();

  void OnCacheReset() override { Reset(); }
  bool cacheFlag() const override { return m_CacheFlag; }
  void set_cacheFlag(bool value) override { m_CacheFlag = value; }

 private:
  std::optional<std::vector<EventRegisterUnit>> m_DataList;
  EnumEventSystem* m_EventSystem = nullptr;
  bool m_CacheFlag = false;
};

}  // namespace TesselFramework
