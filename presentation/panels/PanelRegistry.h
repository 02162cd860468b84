#pragma once
// The one registration of a panel class: RegisterPanel<T>() in the start-up registration of its
// folder, beside the other component types.
//
//   auto pass = TesselFramework::RegisterPanel<LevelPassPanel>(registry);
//   pass.Member("m_Delay", &LevelPassPanel::m_Delay);   // data fields only; the view is T's own
//
// It reads from the class:
//   kComponentName   the component name in templates, the template name ("UI/Panels/<name>")
//   kUIInfo / kUIID  the registry entry: a UIInfoConfigAttribute (UI id = hash of the name, the
//                    entry is made now) or a UIID / EngineUI member (the start-up's entry)
//   DescribeView     the view (engine/ui/ViewBinding.h), bound by the panel base before the
//                    panel's first hook (AbstractPage.h)
//   Args             the argument of its open (PanelArgs.h), with the one conversion from text
//                    that the by-name opens use (scripts, deep links)
// and adds the template fields every panel has (hideMask, safe-area offsets, panelEventLogType;
// dialogs also showAnim). A second registration of a class is refused by the component
// registry (ComponentRegistrationError).
//
// PanelRegistry answers by name or id: the content test checks every entry's view against its
// template, and the script reader converts an `open-dialog NAME TEXT` line before anything runs.
// Main thread only, like the panel manager.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/ViewBinding.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/PanelArgs.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class UITemplate;
}

namespace TesselFramework {

// What the registry knows of one panel class.
struct PanelEntry {
  std::string name;             // component and template name
  std::optional<int32_t> uiID;  // none for a class that nothing opens by id
  std::type_index type = typeid(void);
  bool dialog = false;   // derives from BaseDialogPanel
  std::string argsName;  // the argument type, "nothing" without one
  // The view against the loaded template (CheckView); faults one a line.
  std::function<bool(const engine::UITemplate&, std::string* error)> checkView;
  // The by-name open's argument from text ("" is no text); none, with *error, when the text is
  // not one.
  std::function<std::optional<PanelArgs>(std::string_view text, std::string* error)> argsFromText;

  // "UI/Panels/<name>".
  std::string templatePath() const;
};

class PanelRegistry {
 public:
  static void Add(PanelEntry entry);
  // By component name (the registry name of every panel), by UI id or by class; null when none.
  static const PanelEntry* Find(std::string_view name);
  static const PanelEntry* FindById(int32_t uiID);
  static const PanelEntry* FindByType(std::type_index type);
  // Every entry, in registration order.
  static std::vector<const PanelEntry*> All();

  // The argument of an open of the panel named name with text: the panel's own conversion.
  // None, with *error ("no panel 'X'", "LevelPassPanel takes a level number, not 'ten'"), when
  // there is no such panel or the text does not convert.
  static std::optional<PanelArgs> ArgsFromText(std::string_view name, std::string_view text,
                                               std::string* error);
};

template <PanelClass T>
engine::ComponentTypeBuilder<T> RegisterPanel(
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance(),
    base::SourcePlace where = {}) {
  static_assert(engine::HasDescribeView<T>, "a panel class lists its view (DescribeView)");
  engine::ComponentTypeBuilder<T> builder = registry.Register<T>(where);
  // The panel base binds the view itself, before the first hook, and refuses the panel on a
  // fault; the template's load leaves it to the base.
  builder.type().view()->bindOnBuild = false;
  AddPanelFields<T>(builder);
  PanelEntry entry;
  entry.name = std::string(T::kComponentName);
  // The attribute's entry in the panel registry is still made on the class's first use by the
  // manager (UIInfoConfig.h); the id is known now.
  if constexpr (requires { T::kUIID; }) {
    entry.uiID = UIKeyValue(T::kUIID);
  } else if constexpr (HasUIInfo<T>) {
    entry.uiID = T::kUIInfo.hashID;
  }
  entry.type = std::type_index(typeid(T));
  entry.dialog = std::is_base_of_v<BaseDialogPanel, T>;
  if constexpr (std::is_base_of_v<BaseDialogPanel, T>) {
    builder.Member("showAnim", &BaseDialogPanel::showAnim);
  }
  entry.checkView = [](const engine::UITemplate& source, std::string* error) {
    return engine::CheckView<T>(source, error);
  };
  using Args = PanelArgsOf<T>;
  entry.argsName = PanelArgsName<Args>();
  entry.argsFromText = [](std::string_view text, std::string* error) {
    return PanelArgsFromText<Args>(std::string(T::kComponentName), text, error);
  };
  PanelRegistry::Add(std::move(entry));
  return builder;
}

}  // namespace TesselFramework
