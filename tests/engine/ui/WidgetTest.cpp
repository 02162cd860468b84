/*
 * Drives the UI widgets as a player would: tests build objects under the fixture's canvas, queue
 * pointer, text, key or wheel input, step frames and then check the widget. Queued input is
 * handled when a frame runs, so a check placed before the frame would see the old state. Setters
 * called from code show their effect on values and listeners at once in the checks here, while
 * scroll changes are reported and tints fade over frames. One fixture supplies the raycaster and
 * event system that pointer input needs; the scroll view and text field fixtures derive from it
 * and record their events in vectors that the tests compare.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

class Widgets : public UIFixture {
 protected:
  Widgets() {
    canvas->gameObject()->AddComponent<GraphicRaycaster>();
    system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // Offsets are taken from (540, 960), where an object made without a position is centred, so
  // At(0, 0) hits it. Positive y points up.
  static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }
  // Press and release go into separate frames, so the event system handles the press before the
  // release arrives.
  void Tap(Vector2 p) {
    Input::QueuePointerDown(p);
    Frame();
    Input::QueuePointerUp(p);
    Frame();
  }
  EventSystem* system = nullptr;
};

class ScrollViews : public Widgets {
 protected:
  // A 400 x 400 viewport over a 400 x 1200 content anchored to the top.
  ScrollViews() {
    view = Make("View", {400, 400});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    // The width of 0 is added to the horizontal anchor span of 0 to 1 set below, so the content is
    // as wide as the view, 400.
    content = Make("Content", {0, 1200}, view->transform())->rectTransform();
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    // With pivot and anchors both at the top, anchored y is how far the content has moved up: 0
    // aligns the tops and 1200 - 400 = 800 aligns the bottoms.
    content->set_pivot({0.5f, 1});
    content->set_anchoredPosition({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->set_content(content);
    scroll->set_horizontal(false);
    scroll->onValueChanged().AddListener([this](Vector2 p) { changes.push_back(p.y); });
    Frame();
  }
  GameObject* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  // Vertical normalized positions in the order they were reported. The set-up and earlier steps
  // may add entries, so clear it before counting.
  std::vector<float> changes;
};

TEST_F(ScrollViews, NormalizedPositionsMapToContentPositions) {
  struct Case {
    float normalized;
    float contentY;  // anchored y: 0 shows the top, 800 the bottom
  };
  // The content position is (1 - normalized) * 800, so 0.25 gives 600.
  const Case cases[] = {{1, 0}, {0, 800}, {0.5f, 400}, {0.25f, 600}};
  for (const Case& c : cases) {
    scroll->set_verticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 0.01) << c.normalized;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4);
  }
  // A position set from code is reported through onValueChanged in the next frame.
  changes.clear();
  content->set_anchoredPosition({0, 200});
  Frame();
  ASSERT_EQ(changes.size(), 1u);
  // 200 of the 800 units are scrolled away: 1 - 200 / 800 = 0.75.
  EXPECT_NEAR(changes[0], 0.75f, 1e-4);
  // A content that does not overflow reports 0.
  content->set_sizeDelta({0, 300});
  content->set_anchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  // The content is exactly as wide as the view, so there is no horizontal overflow either.
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollViews, ElasticSpringsBackAndInertiaCoasts) {
  // Pull past the top: the content follows less than the pointer, then springs back.
  Input::QueuePointerDown(At(0, 0));
  Frame();
  // Four steps of 50 take the pointer 200 down. The content must end between 0 and -200, which
  // shows that it moved but met resistance.
  for (int i = 1; i <= 4; ++i) {
    Input::QueuePointerMove(At(0, -50.0f * i));
    Frame();
  }
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);
  Input::QueuePointerUp(At(0, -200));
  Frame();
  // The spring needs many frames to settle; the check allows half a unit of rest.
  Frames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);

  // A quick flick upwards keeps moving after the release and slows down.
  Input::QueuePointerDown(At(0, 0));
  Frame();
  for (int i = 1; i <= 3; ++i) {
    Input::QueuePointerMove(At(0, 40.0f * i));
    Frame();
  }
  Input::QueuePointerUp(At(0, 120));
  Frame();
  float released = content->anchoredPosition().y;
  // Read right after the release, position and speed are the baseline for the coasting checks five
  // frames later.
  float speed = scroll->velocity().y;
  EXPECT_GT(speed, 100);
  Frames(5);
  EXPECT_GT(content->anchoredPosition().y, released);
  EXPECT_LT(scroll->velocity().y, speed);
  // Without this the leftover speed could carry the content on during the frames of the next part.
  scroll->StopMovement();
  EXPECT_EQ(scroll->velocity().y, 0);

  // Clamped never leaves the range.
  scroll->set_movementType(ScrollRect::MovementType::Clamped);
  content->set_anchoredPosition({0, 0});
  Frame();
  Input::QueuePointerDown(At(0, 0));
  Frame();
  // Dragging down at the top would pull the content past its edge, as in the elastic part, but
  // here it has to stay at 0.
  Input::QueuePointerMove(At(0, -300));
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01);
  Input::QueuePointerUp(At(0, -300));
  Frame();

  // The wheel scrolls: up shows what is above.
  content->set_anchoredPosition({0, 400});
  Frame();
  UIInput::QueueScroll({0, -30});
  // The last release was 300 below the centre, outside the view, whose edge is at 200. The move
  // puts the pointer back over the view in the same frame as the wheel step. A step of -30 raises
  // y from 400 to 430, towards the bottom.
  Input::QueuePointerMove(At(0, 0));
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 430, 0.01);
}

class Fields : public Widgets {
 protected:
  Fields() {
    GameObject* go = Make("Input", {400, 80});
    go->AddComponent<Image>();
    label = MakeText("Text", {380, 60}, "", 32, go->transform());
    hint = MakeText("Placeholder", {380, 60}, "Name...", 32, go->transform());
    field = go->AddComponent<InputField>();
    field->set_textComponent(label);
    field->set_placeholder(hint);
    field->onValueChanged().AddListener([this](std::string s) { values.push_back(s); });
    field->onEndEdit().AddListener([this](std::string s) { ended.push_back(s); });
    Frame();
  }
  void Type(const std::string& s) {
    UIInput::QueueText(s);
    Frame();
  }
  // Each key gets a frame of its own, so the tests can check the text between keys.
  void Key(EditKey k) {
    UIInput::QueueEditKey(k);
    Frame();
  }
  InputField* field = nullptr;
  Text* label = nullptr;
  Text* hint = nullptr;
  // One entry in values for each notified change, and one in ended for each finished edit.
  std::vector<std::string> values, ended;
};

TEST_F(Fields, TypingEditsAndEventsFire) {
  field->set_text("old");
  EXPECT_EQ(values, (std::vector<std::string>{"old"}));
  EXPECT_FALSE(hint->enabled());
  // The label follows, but the listener is not called, so values keeps its single entry.
  field->SetTextWithoutNotify("old2");
  EXPECT_EQ(values.size(), 1u);
  EXPECT_EQ(label->text(), "old2");

  // Focus selects everything: typing replaces it.
  Tap(At(0, 0));
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(field->selectionAnchorPosition(), 0);
  // The selection runs from 0 to 4, the length of "old2".
  EXPECT_EQ(field->caretPosition(), 4);
  Type("ab");
  EXPECT_EQ(field->text(), "ab");
  // The caret moves from 2 to 1, between the letters, so the X lands there and the caret ends up
  // behind it.
  Key(EditKey::Left);
  Type("X");
  EXPECT_EQ(field->text(), "aXb");
  // Removes the X before the caret, leaving "ab"; End and a second Backspace then remove the b.
  Key(EditKey::Backspace);
  Key(EditKey::End);
  Key(EditKey::Backspace);
  EXPECT_EQ(field->text(), "a");
  EXPECT_EQ(values.back(), "a");
  EXPECT_TRUE(ended.empty());
  Key(EditKey::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"a"}));

  // Tapping elsewhere ends an edit too.
  Tap(At(0, 0));
  Type("bc");
  // The field reaches 200 sideways and 40 up from the centre, so this point is well outside it.
  Tap(At(400, 700));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.back(), "bc");
}

TEST_F(Fields, ContentTypesAndLimitsFilterTypingAndCode) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* result;
  };
  // A minus counts only in front, and a second decimal point or @ is dropped. Names lose the
  // doubled space and get a capital at the start of each word, but not after the apostrophe. The
  // limit counts characters, not bytes: "héllo" is five characters but six bytes in UTF-8. A limit
  // of 0 means none.
  const Case cases[] = {
      {InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123"},
      {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
      {InputField::ContentType::Alphanumeric, 0, "a b_c9", "abc9"},
      {InputField::ContentType::Name, 0, "john  o'neil", "John O'neil"},
      {InputField::ContentType::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
      {InputField::ContentType::Standard, 5, "héllo world", "héllo"},
  };
  for (const Case& c : cases) {
    field->set_contentType(c.type);
    field->set_characterLimit(c.limit);
    field->set_text("");
    // Return ended the edit of the previous case, so the field has to be focused again before
    // typing.
    Tap(At(0, 0));
    Type(c.typed);
    EXPECT_EQ(field->text(), c.result) << c.typed;
    Key(EditKey::Return);
    // Text from code follows the same rules.
    field->set_text(c.typed);
    EXPECT_EQ(field->text(), c.result) << c.typed;
  }
  field->set_contentType(InputField::ContentType::Password);
  // Lifts the limit of 5 left by the last case, which would cut the six letters of "secret".
  field->set_characterLimit(0);
  field->set_text("secret");
  EXPECT_EQ(label->text(), "******");
}

TEST_F(Widgets, TogglesInAGroupAndWithoutNotify) {
  GameObject* groupGo = Make("Group", {10, 10});
  auto* group = groupGo->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = Make("Toggle", {100, 100});
    // Centres at -200, 0 and 200 with a width of 100 keep the toggles apart, so a tap at the
    // centre hits only the second.
    go->rectTransform()->set_anchoredPosition({-200.0f + 200.0f * i, 0});
    go->AddComponent<Image>();
    auto* t = go->AddComponent<Toggle>();
    t->set_group(group);
    t->onValueChanged().AddListener(
        [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Frame();
  toggles[0]->set_isOn(true);
  Tap(At(0, 0));  // the second one
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  // The group switches the old toggle off before the new one reports on, hence "0-" before "1+".
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
  // The last one on stays on without allowSwitchOff.
  Tap(At(0, 0));
  EXPECT_TRUE(toggles[1]->isOn());
  group->set_allowSwitchOff(true);
  Tap(At(0, 0));
  EXPECT_FALSE(toggles[1]->isOn());
  log.clear();
  toggles[2]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(log.empty());
  // The silent change still reaches the group; only the listeners are skipped.
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
}

TEST_F(Widgets, SliderValuesFillAndDrag) {
  GameObject* go = Make("Slider", {400, 40});
  go->AddComponent<Image>();
  GameObject* fillArea = Make("FillArea", {0, 0}, go->transform());
  fillArea->rectTransform()->set_anchorMin({0, 0});
  fillArea->rectTransform()->set_anchorMax({1, 1});
  RectTransform* fill = Make("Fill", {0, 0}, fillArea->transform())->rectTransform();
  auto* slider = go->AddComponent<Slider>();
  slider->set_fillRect(fill);
  slider->set_maxValue(10);
  slider->set_wholeNumbers(true);
  std::vector<float> values;
  slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
  slider->set_value(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  // The slider shows its value by moving the fill's right anchor: 3 of 10 is 0.3 of the fill area.
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
  // Values beyond the maximum are clamped, and the listener receives the clamped 10, not 42.
  slider->set_value(42);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(values, (std::vector<float>{3, 10}));
  Frame();
  // Pressing at three quarters of the width sets the value there.
  Input::QueuePointerDown(At(100, 0));
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds up
  Input::QueuePointerMove(At(-200, 0));
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0);
  Input::QueuePointerUp(At(-200, 0));
  Frame();
}

TEST_F(Widgets, ButtonTintFollowsItsState) {
  GameObject* go = Make("Button", {200, 100});
  auto* image = go->AddComponent<Image>();
  auto* button = go->AddComponent<Button>();
  button->set_targetGraphic(image);
  Frame();
  EXPECT_EQ(image->canvasRendererColor(), button->colors().normalColor);
  Input::QueuePointerDown(At(0, 0));
  // The tint fades to its new colour, so the colour checks wait ten frames.
  Frames(10);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(image->canvasRendererColor(), button->colors().pressedColor);
  Input::QueuePointerUp(At(0, 0));
  Frames(10);
  button->set_interactable(false);
  Frames(10);
  EXPECT_EQ(image->canvasRendererColor(), button->colors().disabledColor);
  // A canvas group above switching interaction off shows without any pointer event.
  button->set_interactable(true);
  Frames(10);
  EXPECT_EQ(image->canvasRendererColor(), button->colors().normalColor);
  canvas->gameObject()->AddComponent<CanvasGroup>()->set_interactable(false);
  Frame();
  // One frame is enough for the state; the tint would still need time to fade.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(Widgets, CopiesPointAtTheirOwnParts) {
  GameObject* view = Make("View", {400, 400});
  view->AddComponent<Image>();
  GameObject* content = Make("Content", {400, 800}, view->transform());
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->set_content(content->rectTransform());
  GameObject* item = Make("Item", {100, 100}, content->transform());
  auto* image = item->AddComponent<Image>();
  auto* button = item->AddComponent<Button>();
  button->set_targetGraphic(image);
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });

  // References inside the copied tree must lead to the copy's own children. If they kept pointing
  // at the original, scrolling or pressing the copy would change the wrong objects.
  GameObject* copy = Instantiate(view, canvas->transform());
  auto* copiedScroll = copy->GetComponent<ScrollRect>();
  EXPECT_EQ(copiedScroll->content(), copy->transform()->Find("Content")->AsRect());
  auto* copiedButton =
      copy->transform()->Find("Content/Item")->gameObject()->GetComponent<Button>();
  EXPECT_EQ(copiedButton->targetGraphic(),
            copy->transform()->Find("Content/Item")->gameObject()->GetComponent<Image>());
  // Listeners added by code stay with the original.
  EXPECT_EQ(copiedButton->onClick().GetListenerCount(), 0);
  // Pressing the copy must leave the original's counter alone.
  copiedButton->Press();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace uitest
