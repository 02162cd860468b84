#include "presentation/panels/BackMgr.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "presentation/panels/AbstractPage.h"
#include "presentation/tweens/VibrationMgr.h"

namespace TesselFramework {

void BackMgr::InitDeferred(std::function<bool()> newBackKey) {
  if (m_Registered) return;
  m_Registered = true;
  m_NewBackKey = std::move(newBackKey);
  EnumEventSystem::S().Register(EngineEventID::BackKeyDown, OnEvent(this, &BackMgr::OnBackKey));
}

void BackMgr::OnBackKey(int32_t key, EventArgs& args) {
  (void)key;
  (void)args;
  if (!m_Answers) m_Answers = m_NewBackKey && m_NewBackKey();
  if (*m_Answers) BackEvent();
}

void BackMgr::BackEvent() {
  if (isPause) return;
  while (!_backStack.empty()) {
    BackAction entry = std::move(_backStack.back());
    _backStack.pop_back();
    if (!IsActive(entry.linkObj.get())) continue;
    if (entry.callBack) entry.callBack();
    VibrationMgr::S().Haptic(VibrationMgr::VibrationEnum::Click);
    return;
  }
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
  while (!_backStack.empty() && !IsActive(_backStack.back().linkObj.get()))
    _backStack.pop_back();
}

bool BackMgr::IsActive(engine::GameObject* linkObj) {
  if (!linkObj || linkObj->IsDestroying() || !linkObj->activeSelf()) return false;
  if (auto* group = linkObj->GetComponent<engine::CanvasGroup>()) return group->alpha() > 0.3f;
  return true;
}

engine::GameObject* BackMgr::NextBackTarget() const {
  if (isPause) return nullptr;
  for (size_t i = _backStack.size(); i-- > 0;) {
    if (IsActive(_backStack[i].linkObj.get())) return _backStack[i].linkObj.get();
  }
  return nullptr;
}

bool BackMgr::HasRegisterBack(engine::GameObject* linkObj) const {
  for (const BackAction& entry : _backStack) {
    if (entry.linkObj.get() == linkObj) return true;
  }
  return false;
}

}  // namespace TesselFramework
