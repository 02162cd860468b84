/*
 * Picks which badge a booster button shows: free, count or price. UpdateProp asks the current
 * level screen host about the guide and the inventory each time, so nothing here is cached and it
 * must be called again after either changes.
 */
#include "puzzle/screen/PropButton.h"

#include "engine/ui/Button.h"

#include <string>

#include "engine/ui/Text.h"
#include "puzzle/screen/LevelScreenHost.h"

namespace MainGame {

void PropButton::DescribeView(engine::ViewFields<PropButton>& v) {
  v.Bind<&PropButton::button>("");
  v.Bind<&PropButton::coins>("Price");
  v.Bind<&PropButton::counts>("Count");
  v.Bind<&PropButton::free>("Free");
  v.Bind<&PropButton::coinsNumber>("Price/Number");
  v.Bind<&PropButton::countNumber>("Count/Number");
}

// Three boosters are held as props, whose id comes from BoosterRules::PropOf; Lightning has a
// counter of its own. Any other type counts as 0 and so falls to the price badge in UpdateProp.
int32_t PropButton::HeldCount() const {
  LevelScreenHost& host = LevelScreenHost::Current();
  switch (type) {
    case BoosterType::Search:
    case BoosterType::Tips:
    case BoosterType::Shuffle:
      return host.PropCount(static_cast<int32_t>(BoosterRules::PropOf(type)));
    case BoosterType::Lightning:
      return host.LightningCount();
    default:
      return 0;
  }
}

bool PropButton::ShowsFree() const {
  LevelScreenHost& host = LevelScreenHost::Current();
  return type != BoosterType::Normal && host.CurGuidePropType() == type && !host.IsInChallenge();
}

void PropButton::UpdateProp(int32_t setCount) {
  auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
  };
  // The free badge wins over any count, and the early return leaves both number texts as they
  // were.
  if (ShowsFree()) {
    show(free, true);
    show(counts, false);
    show(coins, false);
    show(welcomeFree, false);
    return;
  }
  if (coinsNumber) coinsNumber->set_text(std::to_string(BoosterRules::Price(type)));
  int32_t count = HeldCount();
  if (!notRefresh) {
    // A positive setCount replaces the held count for the text and for the badge choice below:
    // held 0 with setCount 3 shows "3" and the count badge. With notRefresh set it is ignored, so
    // the same call shows the price.
    if (setCount > 0) count = setCount;
    if (countNumber) countNumber->set_text(std::to_string(count));
  }
  show(counts, count > 0);
  show(coins, count <= 0);
  show(free, false);
  show(welcomeFree, false);
}

engine::UIEvent<>& PropButton::onClick() {
  return button->onClick();
}

void PropButton::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  welcomeFree = map.Remap(welcomeFree);
}

}  // namespace MainGame
