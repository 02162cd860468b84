/*
 * Ties the names used in templates to the class members they fill, one registration per component
 * type. Panels go through RegisterPanel, which also adds the data fields that panels share, while
 * plain components and the two panels at the end are registered directly. Each quoted name is a
 * key of its own, so renaming a member in C++ does not rename it for templates.
 */
#include "presentation/panels/PanelComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Text.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/FrameworkLogoPanel.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/panels/SortingOrderObserver.h"
#include "presentation/panels/TipDialogPanel.h"
#include "presentation/panels/UIRoot.h"
#include "presentation/panels/WaitingPanel.h"
#include "presentation/tweens/VibrationMgr.h"

namespace TesselFramework {

void RegisterPanelComponents(engine::ComponentRegistry& r) {
  // The root and the sorting observer are registered directly, so they get none of the shared
  // panel fields.
  r.Register<UIRoot>()
      .Member("m_PanelRoot", &UIRoot::m_PanelRoot)
      .Member("m_HideRoot", &UIRoot::m_HideRoot)
      .Member("m_UICamera", &UIRoot::m_UICamera)
      .Member("m_RootCanvas", &UIRoot::m_RootCanvas)
      .Member("m_CanvasScaler", &UIRoot::m_CanvasScaler)
      .Member("m_UIEventSystem", &UIRoot::m_UIEventSystem)
      .Member("m_AutoDragThreshold", &UIRoot::m_AutoDragThreshold)
      .Member("m_DragValue", &UIRoot::m_DragValue);
  r.Register<SortingOrderObserver>()
      .Member("m_TargetCanvas", &SortingOrderObserver::m_TargetCanvas)
      .Member("m_OrderOffset", &SortingOrderObserver::m_OrderOffset)
      .Member("m_Renderer", &SortingOrderObserver::m_Renderer)
      .Member("allChild", &SortingOrderObserver::allChild);

  // RegisterPanel returns the builder, so a panel's own members are chained after the shared ones;
  // a panel with no further members needs just the call.
  RegisterPanel<MaskPanel>(r);
  RegisterPanel<TipDialogPanel>(r);
  RegisterPanel<WaitingPanel>(r)
      .Member("timeOut", &WaitingPanel::timeOut)
      .Member("deleteAccount", &WaitingPanel::deleteAccount);

  // Registered without members: templates can name the type but get no field of it to set here.
  r.Register<FloatMessageItem>();
  RegisterPanel<FloatMessagePanel>(r)
      .Member("m_StartPos", &FloatMessagePanel::m_StartPos)
      .Member("m_EndPos", &FloatMessagePanel::m_EndPos)
      .Member("m_AnimTime", &FloatMessagePanel::m_AnimTime)
      .Member("m_FadeTime", &FloatMessagePanel::m_FadeTime)
      .Member("m_SendOffsetTime", &FloatMessagePanel::m_SendOffsetTime);

  // Neither has a template of the game nor an entry in the registry (nothing opens them): their
  // fields stay the template's to set.
  auto logo = r.Register<FrameworkLogoPanel>();
  // Direct registration skips the shared fields, so they are added by hand; the builder is kept in
  // a variable because it is used twice.
  AddPanelFields<FrameworkLogoPanel>(logo);
  logo.Member("m_FillImg", &FrameworkLogoPanel::m_FillImg)
      .Member("m_FillText", &FrameworkLogoPanel::m_FillText);
  auto lua = r.Register<LuaPanel>();
  AddPanelFields<LuaPanel>(lua);
  lua.Member("m_LuaSciptName", &LuaPanel::m_LuaSciptName);
}

}  // namespace TesselFramework
