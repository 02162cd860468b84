/*
 * Holds the back key paused from open to close and counts game time each frame, closing itself at
 * the time limit.
 */
#include "presentation/panels/WaitingPanel.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "framework/logging/Log.h"
#include "presentation/panels/BackMgr.h"

namespace TesselFramework {

void WaitingPanel::DescribeView(engine::ViewFields<WaitingPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&WaitingPanel::text>("card/text");
}

void WaitingPanel::OnPanelOpen(const PanelArgs& args) {
  BackMgr::S().isPause = true;
  AbstractPanel::OnPanelOpen(args);
  // Restarted on each open, so an instance shown again gets its full waiting time.
  m_Timer = 0;
  Log::i("ui waiting", Log::Normal);
  if (deleteAccount) {
    if (engine::Text* t = text.get()) t->set_enabled(true);
  }
}

void WaitingPanel::Update() {
  m_Timer += engine::Time::deltaTime();
  if (m_Timer >= static_cast<float>(timeOut)) CloseSelfPanel();
}

void WaitingPanel::OnClose() {
  Log::i("ui waiting close", Log::Normal);
  BackMgr::S().isPause = false;
}

}  // namespace TesselFramework
