/*
 * Keeps a stack of callbacks tied to scene objects and runs one of them per back-key press. A
 * press arrives through the event system, BackEvent trims dead entries off the top, PickEntry
 * chooses among the live ones by panel position, and the chosen entry leaves the stack before it
 * runs. NextBackTarget uses the same choice without changing the stack.
 */
#include "presentation/panels/BackMgr.h"

#include <cstddef>
#include <memory>

#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "presentation/panels/AbstractPage.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/PanelInfo.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/VibrationMgr.h"

namespace TesselFramework {

void BackMgr::InitDeferred(std::function<bool()> newBackKey) {
  // A later call is ignored along with its function, so a single press cannot pop two entries.
  if (m_Registered) return;
  m_Registered = true;
  m_NewBackKey = std::move(newBackKey);
  EnumEventSystem::S().Register(EngineEventID::BackKeyDown, OnEvent(this, &BackMgr::OnBackKey));
}

void BackMgr::OnBackKey(int32_t key, EventArgs& args) {
  (void)key;
  (void)args;
  // A false answer is cached too, and an empty function counts as false.
  if (!m_Answers) m_Answers = m_NewBackKey && m_NewBackKey();
  if (*m_Answers) BackEvent();
}

void BackMgr::BackEvent() {
  // Tested before the trimming, so a press while paused drops no entry.
  if (isPause) return;
  CleanNullBack();
  const std::optional<size_t> pick = PickEntry();
  if (!pick) return;
  // Moved out and erased before the call, because the callback may push entries itself and
  // reallocate the vector.
  BackAction entry = std::move(_backStack[*pick]);
  _backStack.erase(_backStack.begin() + static_cast<std::ptrdiff_t>(*pick));
  if (entry.callBack) entry.callBack();
  VibrationMgr::S().Haptic(VibrationMgr::VibrationEnum::Click);
}

std::optional<size_t> BackMgr::PickEntry() const {
  // The newest live entry, unless an older one belongs to a panel shown in front of its panel:
  // a dialog opened before the screen below it came up (the level screen after the logo) still
  // answers first, and the screen's entry stays for later.
  std::optional<size_t> pick;
  int best = -1;
  for (size_t i = _backStack.size(); i-- > 0;) {
    if (!IsActive(_backStack[i].linkObj.get())) continue;
    const int rank = FrontRank(_backStack[i].linkObj.get());
    // The strict comparison keeps the newest entry on a tie. If the newest has rank 0 and an older
    // one rank 2, the older wins; an entry outside the open panels ranks -1 and loses to both.
    if (!pick || rank > best) {
      pick = i;
      best = rank;
    }
  }
  return pick;
}

int BackMgr::FrontRank(engine::GameObject* linkObj) {
  UIMgr* mgr = UIMgr::S();
  if (!mgr) return -1;
  const std::vector<std::shared_ptr<PanelInfo>>& open = mgr->activePanels();
  // Climbs from the object through its parents until one is the top object of an open panel.
  for (engine::Transform* t = linkObj->transform(); t; t = t->parent()) {
    for (size_t i = 0; i < open.size(); ++i) {
      AbstractPanel* panel = open[i]->abstractPanel();
      if (panel && panel->gameObject() == t->gameObject()) return static_cast<int>(i);
    }
  }
  return -1;
}

void BackMgr::AddBackCall(engine::GameObject* linkObj, Action callBack) {
  if (!linkObj || !callBack) return;
  CleanNullBack();
  _backStack.emplace_back(linkObj, std::move(callBack));
}

void BackMgr::AddBackCall(engine::Button* linkObj, Action callBack) {
  if (linkObj) AddBackCall(linkObj->gameObject(), std::move(callBack));
}

void BackMgr::AddBackCall(AbstractPage* linkObj, Action callBack) {
  if (linkObj) AddBackCall(linkObj->gameObject(), std::move(callBack));
}

void BackMgr::CleanNullBack() {
  // Stops at the first live entry, so dead ones deeper down stay and are skipped by PickEntry. A
  // popped entry does not return when its object is shown again.
  while (!_backStack.empty() && !IsActive(_backStack.back().linkObj.get()))
    _backStack.pop_back();
}

bool BackMgr::IsActive(engine::GameObject* linkObj) {
  // Looks at the object's own flag, not at its parents'.
  if (!linkObj || linkObj->IsDestroying() || !linkObj->activeSelf()) return false;
  if (auto* group = linkObj->GetComponent<engine::CanvasGroup>()) return group->alpha() > 0.3f;
  return true;
}

engine::GameObject* BackMgr::NextBackTarget() const {
  if (isPause) return nullptr;
  const std::optional<size_t> pick = PickEntry();
  return pick ? _backStack[*pick].linkObj.get() : nullptr;
}

bool BackMgr::HasRegisterBack(engine::GameObject* linkObj) const {
  for (const BackAction& entry : _backStack) {
    if (entry.linkObj.get() == linkObj) return true;
  }
  return false;
}

}  // namespace TesselFramework
