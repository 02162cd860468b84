/*
 * Answers which layout interfaces a component implements. Toolkit components run the dynamic_casts
 * on the first question and keep the answers in interfaces_; other components are cast again on
 * each call. LayoutRoles folds the answers for one component list into a bit mask, going through
 * the free functions so that both kinds of component count.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutElementInterfaces.h"

namespace engine {

const UIBehaviour::InterfaceCache& UIBehaviour::Interfaces() const {
  if (!interfaces_.known) {
    // The cached pointers are handed out non-const, so the casts must start from a non-const
    // object.
    auto* self = const_cast<UIBehaviour*>(this);
    interfaces_.element = dynamic_cast<ILayoutElement*>(self);
    interfaces_.controller = dynamic_cast<ILayoutController*>(self);
    interfaces_.ignorer = dynamic_cast<ILayoutIgnorer*>(self);
    interfaces_.group = dynamic_cast<ILayoutGroup*>(self) != nullptr;
    interfaces_.self = dynamic_cast<ILayoutSelfController*>(self) != nullptr;
    // Set after the answers are stored. A component with no layout interface becomes known too, so
    // its null answers are not worked out again.
    interfaces_.known = true;
  }
  return interfaces_;
}

ILayoutElement* AsLayoutElement(Component* c) {
  if (UIBehaviour* ui = c->AsUIBehaviour()) return ui->layoutElement();
  return dynamic_cast<ILayoutElement*>(c);
}

ILayoutController* AsLayoutController(Component* c) {
  if (UIBehaviour* ui = c->AsUIBehaviour()) return ui->layoutController();
  return dynamic_cast<ILayoutController*>(c);
}

ILayoutIgnorer* AsLayoutIgnorer(Component* c) {
  if (UIBehaviour* ui = c->AsUIBehaviour()) return ui->layoutIgnorer();
  return dynamic_cast<ILayoutIgnorer*>(c);
}

bool IsLayoutGroup(Component* c) {
  if (UIBehaviour* ui = c->AsUIBehaviour()) return ui->isLayoutGroup();
  return dynamic_cast<ILayoutGroup*>(c) != nullptr;
}

bool IsLayoutSelfController(Component* c) {
  if (UIBehaviour* ui = c->AsUIBehaviour()) return ui->isLayoutSelfController();
  return dynamic_cast<ILayoutSelfController*>(c) != nullptr;
}

uint32_t LayoutRoles(const GameObject* object) {
  return object->componentRoles([](const GameObject& go) {
    uint32_t roles = 0;
    const auto& comps = go.components();
    for (size_t i = kFirstLayoutComponent; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (AsLayoutElement(c)) roles |= kLayoutElementRole;
      if (AsLayoutController(c)) roles |= kLayoutControllerRole;
      if (IsLayoutGroup(c)) roles |= kLayoutGroupRole;
    }
    return roles;
  });
}

}  // namespace engine
