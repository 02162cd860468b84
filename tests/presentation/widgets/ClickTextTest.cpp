// Clickable words: taps on the characters of a blue span run the callback, others do not.
#include "presentation/widgets/ClickText.h"

#include <gtest/gtest.h>

#include <string>

#include "base/DebugLog.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::Vector2;
using TesselFramework::ClickText;

constexpr const char* kLink = "Tap <color=blue>here</color> to continue";

class ClickTextTest : public uitest::UIFixture {
 protected:
  ClickTextTest() {
    label = MakeText("Label", {900, 200}, kLink, 40);
    label->set_alignment(engine::TextAnchor::UpperLeft);
    click = label->gameObject()->AddComponent<ClickText>();
    click->text = label;
    click->RegisterClickEvent([this] { ++clicks; });
  }

  // The middle of character index, in the text's local space, as its layout places it.
  Vector2 CharacterCentre(int index) const {
    engine::TextGenerator generator;
    generator.Populate(label->text(), label->GetGenerationSettings({900, 200}));
    const engine::UICharInfo& c = generator.characters()[static_cast<size_t>(index)];
    return {c.cursorPos.x + c.charWidth / 2, c.cursorPos.y - label->fontSize() / 2.0f};
  }
  // A tap at a local point of the text (centred on the canvas, which maps one to one).
  void TapAt(Vector2 local) {
    const Vector2 screen{540 + local.x, 960 + local.y};
    engine::Input::QueuePointerDown(screen);
    Frame();
    engine::Input::QueuePointerUp(screen);
    Frame();
  }

  engine::Text* label = nullptr;
  ClickText* click = nullptr;
  int clicks = 0;
};

TEST_F(ClickTextTest, OnlyATapOnTheBlueSpanRunsTheCallback) {
  struct Case {
    int character;
    const char* piece;
    int clicks;
  };
  const std::string text = kLink;
  const Case cases[] = {
      {static_cast<int>(text.find("here")) + 1, "<color=blue>here</color>", 1},
      {1, "Tap <color=blue>", 0},
      {static_cast<int>(text.find("continue")) + 2, "</color> to continue", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(click->GetWordAtCharacterIndex(c.character), c.piece);
    const Vector2 at = CharacterCentre(c.character);
    EXPECT_EQ(click->GetCharacterIndexFromPosition(at), c.character);
    base::ScopedLogCapture log;
    clicks = 0;
    TapAt(at);
    EXPECT_EQ(clicks, c.clicks) << c.piece;
    EXPECT_EQ(log.Contains("Clicked on blue word"), c.clicks == 1);
  }
}

TEST_F(ClickTextTest, TapsOutsideTheTextOrBetweenItsLinesDoNothing) {
  label->set_text("<color=blue>first</color>\n<color=blue>second</color>");
  label->set_lineSpacing(3);
  const Vector2 first = CharacterCentre(13);
  TapAt(first);
  EXPECT_EQ(clicks, 1);
  TapAt({first.x, first.y - 40});  // below the first line, above the second
  TapAt({first.x, 150});           // outside the rectangle
  EXPECT_EQ(click->GetCharacterIndexFromPosition({first.x, first.y - 40}), -1);
  EXPECT_EQ(clicks, 1);
  click->RegisterClickEvent(nullptr);
  TapAt(first);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTextTest, APieceWithoutAClosingBracketRunsToTheEnd) {
  label->set_text("Read <color=blue>the terms");
  EXPECT_EQ(click->GetWordAtCharacterIndex(20), "<color=blue>the terms");
  EXPECT_EQ(click->GetWordAtCharacterIndex(2), "Read <color=blue>");
  EXPECT_EQ(click->GetWordAtCharacterIndex(0), "Read <color=blue>");
  EXPECT_EQ(click->GetWordAtCharacterIndex(99), "");
}

}  // namespace
}  // namespace presentationtest
