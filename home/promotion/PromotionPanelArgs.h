#pragma once
// The argument the promotion panels take: what to run once the panel has closed, however it
// closed. An open without it (a script's, the template viewer's) runs nothing.
#include <functional>

namespace MainGame {

struct PromotionPanelArgs {
  std::function<void()> closeCallback;
};

}  // namespace MainGame
