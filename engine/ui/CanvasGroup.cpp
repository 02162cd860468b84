/*
 * Combines the active canvas groups found from an object up through its parents, afresh at each
 * call. All three queries share one walk, and their visitor decides whether it goes on.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// Calls visit(group) for every active group from the object up; visit returns false to stop.
template <class F>
void ForGroups(const GameObject* object, F&& visit) {
  for (const GameObject* go = object; go; go = go->parent()) {
    for (const auto& c : go->components()) {
      const UIBehaviour* ui = c->AsUIBehaviour();
      if (!ui || ui->uiKind() != UIKind::CanvasGroup || !ui->IsActive()) continue;
      auto* group = static_cast<const CanvasGroup*>(ui);
      if (!visit(*group)) return;
      // Tested after the visit, so the ignoring group itself still counts: with alpha 0.5 below a
      // parent of 0.5 the result is 0.5, not 0.25.
      if (group->ignoreParentGroups()) return;
    }
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject* object) {
  float alpha = 1;
  ForGroups(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool allowed = true;
  ForGroups(object, [&](const CanvasGroup& g) {
    if (!g.interactable()) allowed = false;
    // One refusal settles the answer, so the walk ends there.
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  bool allowed = true;
  ForGroups(object, [&](const CanvasGroup& g) {
    if (!g.blocksRaycasts()) allowed = false;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
