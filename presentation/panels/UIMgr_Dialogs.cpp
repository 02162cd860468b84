// UIMgr, the dialog queue, the back key, the queries and the panel-event logger.
#include "base/DebugLog.h"
#include "framework/eventing/EventPayload.h"
#include "framework/eventing/KeyCodeEventInfo.h"
#include "presentation/panels/UIMgr.h"

namespace TesselFramework {

// ----- dialogs ---------------------------------------------------------------------------------

AbstractPanel* UIMgr::OpenDialogPanelById(int32_t uiID, DialogShowType showType, bool showAnim,
                                          PanelListener openAction, PanelArgs args) {
  if (showType == DialogShowType::ShowNew) {
    PanelListener wrapper = [openAction](AbstractPanel* panel) {
      if (openAction) openAction(panel);
    };
    return OpenPanelById(uiID, PanelType::Top, wrapper, std::move(args));
  }
  if (showType != DialogShowType::Normal) return nullptr;
  for (const OpenDialogCommand& waiting : m_OpenDialogCommands) {
    if (waiting.uiId == uiID) return nullptr;
  }
  m_OpenDialogCommands.push_back({uiID, showAnim, std::move(openAction), std::move(args)});
  return TryDoCommand();
}

AbstractPanel* UIMgr::TryOpenDialogPanelByName(const std::string& panelName,
                                               DialogShowType showType, bool showAnim,
                                               PanelListener openAction, PanelArgs args) {
  std::optional<int32_t> id = PanelIdOfName(panelName);
  if (!id) return nullptr;
  return OpenDialogPanelById(*id, showType, showAnim, std::move(openAction), std::move(args));
}

AbstractPanel* UIMgr::TryDoCommand() {
  // A dialog that cannot open is dropped and the next one is tried, so one broken dialog never
  // holds back the ones after it.
  while (!m_DoingCommand && !m_OpenDialogCommands.empty()) {
    m_DoingCommand = std::move(m_OpenDialogCommands.front());
    m_OpenDialogCommands.pop_front();
    const uint64_t serial = ++m_DoingSerial;
    m_DoingOpened = false;
    m_DoingPanelID = -1;
    const int32_t id = m_DoingCommand->uiId;
    PanelArgs args = m_DoingCommand->args;
    AbstractPanel* panel = OpenPanelById(
        id, PanelType::Top,
        [this, serial](AbstractPanel* opened) { OnDialogOpened(serial, opened); }, std::move(args));
    if (panel) {
      m_DoingPanelID = panel->panelID();
      return panel;
    }
    if (serial == m_DoingSerial && !m_DoingOpened) {
      base::DebugLogError("Dialog " + std::to_string(id) + " cannot open; the next one is tried");
      m_DoingCommand.reset();
      m_DoingPanelID = -1;
    }
  }
  return nullptr;
}

void UIMgr::OnDialogOpened(uint64_t commandSerial, AbstractPanel* panel) {
  // The queue was cleared, or this callback belongs to an earlier showing of the same dialog.
  if (commandSerial != m_DoingSerial || !m_DoingCommand || !panel) return;
  if (m_DoingCommand->openAction) m_DoingCommand->openAction(panel);
  if (commandSerial != m_DoingSerial) return;
  m_DoingOpened = true;
  panel->RegisterCloseAction([this, commandSerial] {
    if (commandSerial == m_DoingSerial) OnDialogPanelClose();
  });
}

void UIMgr::CheckDoingCommandAlive() {
  if (!m_DoingCommand || m_DoingOpened) return;
  // Closed before its open step: the close action was never registered.
  m_DoingCommand.reset();
  m_DoingPanelID = -1;
  TryDoCommand();
}

void UIMgr::OnDialogPanelClose() {
  m_DoingCommand.reset();
  m_DoingPanelID = -1;
  m_DoingOpened = false;
  ++m_DoingSerial;
  TryDoCommand();
}

void UIMgr::ClearAllDialogPanel() {
  m_OpenDialogCommands.clear();
  m_DoingCommand.reset();
  m_DoingPanelID = -1;
  m_DoingOpened = false;
  ++m_DoingSerial;
}

// ----- back key --------------------------------------------------------------------------------

void UIMgr::LateUpdate() {
  // Panels answer the back key before the game has a tracker of its own (the logo, tests, the
  // template viewer); after that the game's tracker announces each press, once.
  if (!KeyCodeTracker::Main()) m_BackKeyTracker.LateUpdate();
}

void UIMgr::OnBackKeyDownEvent(int32_t key, EventArgs& args) {
  (void)key;
  KeyCodeEventInfo* const* info = PayloadOf<KeyCodeEventInfo*>(args);
  if (!info || !*info) return;
  // A panel's answer may close panels: walk a copy, from the top.
  std::vector<std::shared_ptr<PanelInfo>> records = m_ActivePanelInfoList;
  for (size_t i = records.size(); i-- > 0;) {
    AbstractPanel* panel = records[i]->abstractPanel();
    if (!panel) continue;
    const auto result = static_cast<int32_t>(panel->OnBackKeyDown());
    if (result & static_cast<int32_t>(BackKeyCodeResult::PROCESS)) (*info)->Process();
    if (result & static_cast<int32_t>(BackKeyCodeResult::BLOCK)) break;
  }
}

// ----- queries ---------------------------------------------------------------------------------

AbstractPanel* UIMgr::FindPanelById(int32_t uiID) const {
  std::shared_ptr<PanelInfo> info = GetPanelFromActive(uiID);
  return info ? info->abstractPanel() : nullptr;
}

AbstractPanel* UIMgr::FindExistPanelById(int32_t uiID) {
  if (AbstractPanel* panel = FindPanelById(uiID)) return panel;
  std::shared_ptr<PanelInfo> info = LoadPanelInfo(uiID);
  return info ? info->abstractPanel() : nullptr;
}

int32_t UIMgr::FindTopPanel(const std::vector<int32_t>* filter, bool white) const {
  if (!filter) return m_ActivePanelInfoList.empty() ? -1 : m_ActivePanelInfoList.back()->uiID();
  for (size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
    const int32_t id = m_ActivePanelInfoList[i]->uiID();
    const bool in = std::find(filter->begin(), filter->end(), id) != filter->end();
    if (in == white) return id;
  }
  return -1;
}

// ----- logger ----------------------------------------------------------------------------------

void UIMgr::LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) {
  if (eventType != PanelEventLogType::None && m_PanelEventLogger)
    m_PanelEventLogger->LogPanelOpen(panelName, eventType);
}

void UIMgr::LogPanelClose(const std::string& panelName, PanelEventLogType eventType) {
  if (eventType != PanelEventLogType::None && m_PanelEventLogger)
    m_PanelEventLogger->LogPanelClose(panelName, eventType);
}

}  // namespace TesselFramework
