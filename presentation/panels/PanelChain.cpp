/*
 * Keeps a stack of steps, each standing for one panel, and shows only the last one. Opening hides
 * every step already stacked before the new one goes on; closing takes the top step off and shows
 * the one beneath. A step asks the manager for its panel and receives it through a callback, so
 * Hide and Close accept a step whose panel is not there.
 */
#include "presentation/panels/PanelChain.h"

#include "presentation/panels/UIMgr.h"

namespace TesselFramework {

PanelChain::OpenAction::OpenAction(int32_t uiID, AbstractPanel* masterPanel)
    : m_MasterPanel(masterPanel), m_UIID(uiID) {}

void PanelChain::OpenAction::OnPanelOpen(AbstractPanel* panel) {
  m_Panel = panel;
}

void PanelChain::OpenAction::Show() {
  UIMgr* mgr = UIMgr::S();
  if (!m_Panel.get() && mgr) {
    // The callback holds a bare pointer to the step. The weak flag expires with the step, so a
    // panel that arrives later is ignored instead of being written into freed memory.
    std::weak_ptr<bool> alive = m_Alive;
    auto callback = [this, alive](AbstractPanel* panel) {
      if (alive.lock()) OnPanelOpen(panel);
    };
    // With a living master the panel is opened as its dependent, under the master's panel id.
    // Close makes the same choice again, from the master's state at that time.
    if (AbstractPanel* master = m_MasterPanel.get()) {
      mgr->OpenDependPanelById(master->panelID(), m_UIID, callback, 1, m_Args);
    } else {
      mgr->OpenPanelById(m_UIID, PanelType::Auto, callback, m_Args);
    }
  }
  m_VisibleFlag = true;
  if (AbstractPanel* panel = m_Panel.get()) panel->set_customVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() {
  m_VisibleFlag = false;
  if (AbstractPanel* panel = m_Panel.get()) panel->set_customVisibleFlag(false);
}

void PanelChain::OpenAction::Close() {
  AbstractPanel* panel = m_Panel.get();
  UIMgr* mgr = UIMgr::S();
  if (!panel || !mgr) return;
  if (AbstractPanel* master = m_MasterPanel.get()) {
    mgr->CloseDependPanelById(master->panelID(), m_UIID);
  } else {
    mgr->ClosePanel(panel);
  }
}

PanelChain::~PanelChain() = default;

void PanelChain::OpenById(int32_t uiID, AbstractPanel* masterPanel, PanelArgs args) {
  auto step = std::make_unique<OpenAction>(uiID, masterPanel);
  step->SetParam(std::move(args));
  // This runs before the push, so the new step is not hidden with the others.
  for (auto& below : m_Stack)
    below->Hide();
  m_Stack.push_back(std::move(step));
  m_Stack.back()->Show();
}

void PanelChain::CloseTopPanel() {
  if (m_Stack.empty()) return;
  // The step leaves the stack before its panel closes, so code run by the close already sees the
  // new top.
  std::unique_ptr<OpenAction> top = std::move(m_Stack.back());
  m_Stack.pop_back();
  top->Close();
  if (!m_Stack.empty()) m_Stack.back()->Show();
}

void PanelChain::CloseRootPanel() {
  if (AbstractPanel* root = m_RootPanel.get()) {
    if (UIMgr* mgr = UIMgr::S()) mgr->ClosePanel(root);
  }
}

TransitionHelper::OpenParam& TransitionHelper::OpenParam::SetPrePanel(AbstractPanel* panel) {
  m_PrePanel = panel;
  return *this;
}

AbstractPanel* TransitionHelper::OpenParam::Open() {
  UIMgr* mgr = UIMgr::S();
  if (!mgr) return nullptr;
  // shared_from_this needs a builder owned by a shared_ptr, as CreateBuilder makes it; on any
  // other builder it throws.
  return mgr->OpenTopPanel(EngineUI::TransitionPanel, {}, PanelArgs(shared_from_this()));
}

}  // namespace TesselFramework
