#include "home/FunctionTime.h"

#include "engine/ui/Text.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"

namespace MainGame {

void FunctionTime::OnCloned(const engine::CloneMap& map) {
  timeText = map.Remap(timeText);
}

void FunctionTime::RefreshTime(int) {
  if (engine::Text* text = timeText.get())
    text->set_text(
        TesselFramework::DateHelper::FormatLeftTimeTwo(FunctionMgr::S().GetLeftTime(functionEnum)));
}

void FunctionTime::OnEnable() {
  RefreshTime();
  if (_timer == -1)
    _timer = TesselFramework::Timer::S()->Post2Really({this, &FunctionTime::RefreshTime}, 1, -1);
}

void FunctionTime::OnDisable() {
  if (_timer < 0) return;
  // At the end of the run the timer service may be gone before this object.
  if (TesselFramework::Timer* timer = TesselFramework::Timer::S()) timer->Cancel(_timer);
  _timer = -1;
}

}  // namespace MainGame
