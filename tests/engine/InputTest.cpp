/*
 * Checks that queued input takes effect one frame at a time: the Queue calls only store events,
 * the next Frame() turns them into state, and the Down and Up answers are gone a frame later while
 * a held button stays held. A separate test, which needs no engine, maps SDL key codes to the
 * engine's own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Input.h"

#include <SDL.h>

#include "engine/Window.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

using InputFrames = EngineFixture;

TEST_F(InputFrames, QueuedEventsBelongToTheNextFrameOnly) {
  Input::QueuePointerDown({100, 200});
  EXPECT_FALSE(Input::GetMouseButtonDown(0));  // not before the frame's input phase
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));

  Input::QueuePointerMove({110, 220});
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // The button is still held although its Down answer has expired: only a release ends this state.
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(110, 220));

  Input::QueuePointerUp({120, 240});
  Input::QueueKeyDown(KeyCode::Escape);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputFrames, PressAndReleaseAlternate) {
  // A release with nothing pressed, and a second press, are dropped.
  Input::QueuePointerUp({1, 1});
  Input::QueuePointerDown({2, 2});
  Input::QueuePointerDown({3, 3});
  Input::QueuePointerUp({4, 4});
  Input::QueueKeyDown(KeyCode::Q);
  Frame();
  const auto& events = Input::pointerEvents();
  // Four pointer calls leave two events, the Down at (2, 2) and the Up at (4, 4).
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, engine::PointerEventType::Down);
  EXPECT_EQ(events[0].position, Vector2(2, 2));
  EXPECT_EQ(events[1].type, engine::PointerEventType::Up);
  // Both answers hold in the same frame, so a tap shorter than a frame is not lost.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_THAT(Input::keysDown(), ::testing::ElementsAre(KeyCode::Q));
}

TEST(WindowKeys, DigitsLettersAndTheBackKey) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // SDL numbers the keypad digits 1 to 9 and then 0, unlike the main row, so KP_0 has a case apart
  // from both ends of that range.
  const Case cases[] = {
      {SDLK_0, KeyCode::Alpha0},
      {SDLK_5, KeyCode::Alpha5},
      {SDLK_9, KeyCode::Alpha9},
      {SDLK_KP_0, KeyCode::Alpha0},
      {SDLK_KP_1, KeyCode::Alpha1},
      {SDLK_KP_9, KeyCode::Alpha9},
      {SDLK_a, KeyCode::A},
      {SDLK_z, KeyCode::Z},
      {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_F1, KeyCode::None},
      {SDLK_SPACE, KeyCode::None},
      {SDLK_KP_PERIOD, KeyCode::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Window::KeyCodeFor(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
  }
}

TEST_F(InputFrames, DigitKeysAreSeenForOneFrame) {
  Input::QueueKeyDown(KeyCode::Alpha7);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha7));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha1));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha7));
}

}  // namespace
}  // namespace enginetest
