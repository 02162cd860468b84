/*
 * Empties the remembered list whether or not a system is set; without one nothing is unregistered,
 * so Reset forgets the system only afterwards.
 */
#include "framework/eventing/EventRegister.h"

namespace TesselFramework {

void EventRegister::UnRegisterAll() {
  if (!m_DataList || m_DataList->empty()) return;
  if (m_EventSystem != nullptr) {
    for (auto it = m_DataList->rbegin(); it != m_DataList->rend(); ++it) {
      it->UnRegister(*m_EventSystem);
    }
  }
  m_DataList->clear();
}

void EventRegister::Reset() {
  UnRegisterAll();
  m_EventSystem = nullptr;
}

}  // namespace TesselFramework
