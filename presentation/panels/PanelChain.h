#pragma once
// PanelChain: panels opened one over the other (a wizard or a drill-down), where only the top
// one is shown and closing the top shows the one below again. Steps keep their panel after it
// closed by other means; the chain does not watch its panels.
//
// TransitionHelper::OpenParam: the parameters of an animated change from one panel to the next,
// handed as the single argument to the framework's transition panel (EngineUI::TransitionPanel,
// which has no registry entry, so Open ends in the manager's error for an unregistered id).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "framework/eventing/OnEvent.h"
#include "presentation/panels/PanelArgs.h"
#include "presentation/panels/UIID.h"

namespace TesselFramework {

class AbstractPanel;

class PanelChain {
 public:
  class OpenAction {
   public:
    OpenAction(int32_t uiID, AbstractPanel* masterPanel);
    void SetParam(PanelArgs args) { m_Args = std::move(args); }
    void Show();
    void Hide();
    void Close();
    void OnPanelOpen(AbstractPanel* panel);
    AbstractPanel* panel() const { return m_Panel.get(); }
    int32_t uiID() const { return m_UIID; }
    bool visibleFlag() const { return m_VisibleFlag; }

   private:
    engine::Ref<AbstractPanel> m_Panel;
    engine::Ref<AbstractPanel> m_MasterPanel;
    int32_t m_UIID;
    bool m_VisibleFlag = true;
    PanelArgs m_Args;
    // Kept by the open callback, which may run after the chain dropped the step.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    friend class PanelChain;
  };

  ~PanelChain();

  template <UIKey K>
  void Open(K uiID, AbstractPanel* masterPanel, PanelArgs args = {}) {
    OpenById(UIKeyValue(uiID), masterPanel, std::move(args));
  }
  void OpenById(int32_t uiID, AbstractPanel* masterPanel, PanelArgs args);
  void CloseTopPanel();
  void CloseRootPanel();
  int32_t panelCount() const { return static_cast<int32_t>(m_Stack.size()); }
  OpenAction* step(int32_t index) const { return m_Stack[static_cast<size_t>(index)].get(); }
  AbstractPanel* rootPanel() const { return m_RootPanel.get(); }
  void set_rootPanel(AbstractPanel* panel) { m_RootPanel = panel; }

 private:
  std::vector<std::unique_ptr<OpenAction>> m_Stack;
  engine::Ref<AbstractPanel> m_RootPanel;
};

class ITransitionHandler {
 public:
  virtual ~ITransitionHandler() = default;
  virtual AbstractPanel* transitionPanel() const = 0;
  virtual void OnTransitionPrepareFinish() = 0;
  virtual void OnTransitionInFinish() = 0;
  virtual void OnTransitionOutFinish() = 0;
};

class ITransitionAction {
 public:
  virtual ~ITransitionAction() = default;
  virtual ITransitionHandler* transitionHandler() const = 0;
  virtual void set_transitionHandler(ITransitionHandler* handler) = 0;
  virtual bool transitionSameTime() const = 0;
  virtual void PrepareTransition() = 0;
  virtual void TransitionIn(AbstractPanel* panel) = 0;
  virtual void TransitionOut(AbstractPanel* panel) = 0;
  virtual void OnTransitionDestroy() = 0;
  virtual void OnNextPanelReady() = 0;
};

class TransitionHelper {
 public:
  class OpenParam : public std::enable_shared_from_this<OpenParam> {
   public:
    AbstractPanel* prePanel() const { return m_PrePanel.get(); }
    int32_t nextPanelUIID() const { return m_NextPanelUIID; }
    bool needClosePrePanel() const { return m_NeedClosePrePanel; }
    const PanelArgs& args() const { return m_Args; }
    const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }

    template <UIKey K>
    OpenParam& SetNextPanelUIID(K uiid) {
      m_NextPanelUIID = UIKeyValue(uiid);
      return *this;
    }
    OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
      m_Action = std::move(action);
      return *this;
    }
    OpenParam& SetNeedClosePrePanel(bool needClose) {
      m_NeedClosePrePanel = needClose;
      return *this;
    }
    OpenParam& SetPrePanel(AbstractPanel* panel);
    OpenParam& SetOpenParam(PanelArgs args) {
      m_Args = std::move(args);
      return *this;
    }
    // Opens the transition panel on top with this builder as its one argument.
    AbstractPanel* Open();

   private:
    engine::Ref<AbstractPanel> m_PrePanel;
    int32_t m_NextPanelUIID = -1;
    bool m_NeedClosePrePanel = false;
    PanelArgs m_Args;
    std::shared_ptr<ITransitionAction> m_Action;
  };

  static std::shared_ptr<OpenParam> CreateBuilder() { return std::make_shared<OpenParam>(); }
};

}  // namespace TesselFramework
