#pragma once
// ClickText: turns the blue part of a text into a link. When the player taps a character inside
// a span written "<color=blue>" ... "</color>", the owner's callback runs ("Clicked on blue
// word" is logged). It sits beside the text and watches the pointer every frame, so it needs no
// click events of the toolkit.
//
//   clickText->RegisterClickEvent([this] { OpenPolicy(); });
//
// A tap is matched against the characters as the text lays them out now: a character is hit
// inside its advance and one font size below the top of its line. The piece of text around the
// tapped character runs from the nearest "<" at or before it to the nearest ">" at or after it
// (to the end without one); it is a link when it holds both "<color=blue>" and "</color>". So in
// "Tap <color=blue>here</color> to continue", tapping "here" gives "<color=blue>here</color>"
// and runs the callback, tapping "Tap" gives "Tap <color=blue>" and does nothing.
//
// The tap is read in the text canvas's event camera (none for a screen overlay).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace TesselFramework {

class ClickText : public engine::Cloneable<ClickText> {
 public:
  static constexpr std::string_view kComponentName = "ClickText";

  engine::Ref<engine::Text> text;

  // Replaces the callback; null clears it.
  void RegisterClickEvent(std::function<void()> action) { m_ClickAction = std::move(action); }
  // The character (code point) under a point of the text's local space, or -1.
  int32_t GetCharacterIndexFromPosition(engine::Vector2 position) const;
  // The piece of the text around character index (see the file comment).
  std::string GetWordAtCharacterIndex(int32_t index) const;
  // Runs the callback when word is a blue span.
  void HandleWordClick(const std::string& word) const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Update() override;

 private:
  std::function<void()> m_ClickAction;
};

}  // namespace TesselFramework
