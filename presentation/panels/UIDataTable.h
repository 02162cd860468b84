#pragma once
// The panel registry: for each UI id, the template to load, whether only one instance may be
// open, and how many closed instances may be kept for reuse.
//
// Filled once at start-up by UIRegister::Register and further, one class at a time, the first
// time the manager acts on a panel class that declares its registration (UIInfoConfig.h).
// Entries are never removed or replaced; a second registration of an id logs "Already Add
// UIData:<id>" (Framework channel) and keeps the first. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "presentation/panels/UIID.h"

namespace TesselFramework {

class UIData {
 public:
  UIData(int32_t uiID, std::string name, const std::type_info* panelClassType, bool singleton,
         int32_t cacheCount)
      : m_Name(std::move(name)),
        m_UIID(uiID),
        m_PanelClassType(panelClassType),
        m_CacheCount(cacheCount),
        m_IsSingleton(singleton) {}

  // The template name; also the panel's name in logs.
  const std::string& name() const { return m_Name; }
  int32_t uiID() const { return m_UIID; }
  // The class the template's panel must have; null in every registration of the game.
  const std::type_info* panelClassType() const { return m_PanelClassType; }
  bool isSingleton() const { return m_IsSingleton; }
  // The configured count plus the temporary allowance.
  int32_t cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
  int32_t shortCacheCount() const { return m_ShortCacheCount; }
  void set_shortCacheCount(int32_t value) { m_ShortCacheCount = value; }

 private:
  std::string m_Name;
  int32_t m_UIID;
  const std::type_info* m_PanelClassType;
  int32_t m_CacheCount = 0;
  int32_t m_ShortCacheCount = 0;
  bool m_IsSingleton = true;
};

class UIDataTable {
 public:
  // A null entry is ignored; an id already present keeps its first entry (logged).
  static void Add(std::shared_ptr<UIData> data);
  static void AddPanelData(int32_t uiHashID, const std::string& uiName, const std::type_info* pType,
                           bool singleton, int32_t cacheCount);
  // The member's value as id and its name as template name.
  template <class E>
  requires std::is_enum_v<E>
  static void AddPanelData(E uiID, const std::type_info* pType, bool singleton,
                           int32_t cacheCount) {
    AddPanelData(static_cast<int32_t>(uiID), std::string(base::EnumName(uiID)), pType, singleton,
                 cacheCount);
  }
  template <class E>
  requires std::is_enum_v<E>
  static void AddPanelDataCache(E uiID, int32_t cacheCount) {
    AddPanelData(uiID, nullptr, true, cacheCount);
  }
  // The entry of the id, or null.
  static UIData* Get(int32_t uiID);
  template <UIKey K>
  static UIData* Get(K uiID) {
    return Get(UIKeyValue(uiID));
  }
  static size_t Count();
  // The id of the entry with that name (the lowest id when several share it), or none.
  static std::optional<int32_t> FindByName(const std::string& name);

 private:
  static std::map<int32_t, std::shared_ptr<UIData>>& Map();
};

}  // namespace TesselFramework
