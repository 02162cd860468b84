#pragma once
// Small setters the home screen's parts share for controls that a template may leave out: each
// does nothing when its control is missing.
//
//   home_view::SetShown(gardenRed, true);  home_view::SetText(gardenLevel, "2");
#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace MainGame::home_view {

template <class C>
void SetShown(const engine::Ref<C>& ref, bool shown) {
  if (C* c = ref.get()) {
    if constexpr (std::is_same_v<C, engine::GameObject>)
      c->SetActive(shown);
    else
      c->gameObject()->SetActive(shown);
  }
}

inline void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* t = ref.get()) t->set_text(text);
}

}  // namespace MainGame::home_view
