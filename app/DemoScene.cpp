/*
 * Builds a small scene of a full-screen canvas, a title and a button whose label shows a count.
 * One DemoState, held by shared_ptr, ties the parts together: the two behaviours write it and the
 * dump section reads it. Register creates that state once and gives it to both the scene builder
 * and the dump section, so the section has something to report even before the scene is first
 * built.
 */
#include "app/DemoScene.h"

#include <memory>

#include "app/StateDump.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/LabelRenderer.h"
#include "engine/QuadRenderer.h"
#include "engine/Screen.h"
#include "platform/Paths.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Input;
using engine::Vector2;

// The counts live outside the scene's objects, so they can be read whether or not those objects
// exist.
struct DemoState {
  int clicks = 0;
  int backs = 0;
};

std::shared_ptr<engine::Font> LoadFont(const char* file, int size) {
  return engine::Font::Load((platform::Paths::ContentDir() / "Fonts" / file).string(), size);
}

// A click is a press and a release both inside the rectangle.
class CountingButton : public engine::Behaviour {
 public:
  CountingButton(std::shared_ptr<DemoState> state, engine::Ref<engine::LabelRenderer> label)
      : state_(std::move(state)), label_(label) {}

 protected:
  void Start() override { Show(); }
  // Goes through the pointer events in order, so a press and a release that arrive in the same
  // call still make a click.
  void Update() override {
    engine::Rect area = gameObject()->rectTransform()->worldRect();
    for (const engine::PointerEvent& e : Input::pointerEvents()) {
      bool inside = area.Contains(e.position);
      if (e.type == engine::PointerEventType::Down) {
        // A press outside clears the flag, so pressing elsewhere and releasing on the button does
        // not count.
        pressed_ = inside;
      } else if (e.type == engine::PointerEventType::Up) {
        if (pressed_ && inside) {
          ++state_->clicks;
          Show();
        }
        // A release ends the press wherever it happens; after sliding off and letting go, a later
        // release inside counts nothing.
        pressed_ = false;
      }
    }
    // Set after the events, so the colour shows the state they left. The idle colour repeats the
    // one Build gives the quad; change both together.
    if (auto* quad = GetComponent<engine::QuadRenderer>()) {
      quad->set_color(pressed_ ? Color(0.16f, 0.45f, 0.75f) : Color(0.22f, 0.56f, 0.90f));
    }
  }

 private:
  void Show() {
    // The label is a separate object, so the reference is tested before use; the count goes on
    // without it.
    if (label_) label_->set_text("Clicks: " + std::to_string(state_->clicks));
  }
  std::shared_ptr<DemoState> state_;
  engine::Ref<engine::LabelRenderer> label_;
  // Kept between frames, because a press and its release usually arrive in different ones.
  bool pressed_ = false;
};

// Keeps the canvas the size of the screen and counts the back key.
class DemoCanvas : public engine::Behaviour {
 public:
  explicit DemoCanvas(std::shared_ptr<DemoState> state) : state_(std::move(state)) {}

 protected:
  // Fits once before the first Update, so the children anchored to the canvas have the real screen
  // size to hang from.
  void Awake() override { Fit(); }
  void Update() override {
    Fit();
    if (Input::GetKeyDown(engine::KeyCode::Escape)) ++state_->backs;
  }

 private:
  void Fit() {
    Vector2 size(static_cast<float>(engine::Screen::width()),
                 static_cast<float>(engine::Screen::height()));
    // Writes only on a change, so a steady screen size does not set the rectangle anew each frame.
    if (gameObject()->rectTransform()->sizeDelta() != size) {
      gameObject()->rectTransform()->set_sizeDelta(size);
    }
  }
  std::shared_ptr<DemoState> state_;
};

// Resets the counts through the pointer instead of making a new state, because the dump section
// holds the same one; a rebuilt scene starts from zero.
void Build(const std::shared_ptr<DemoState>& state) {
  *state = DemoState{};
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->rectTransform()->set_pivot({0, 0});
  canvas->rectTransform()->set_anchoredPosition({0, 0});
  canvas->AddComponent<engine::QuadRenderer>(Color(0.10f, 0.12f, 0.16f));
  canvas->AddComponent<DemoCanvas>(state);

  GameObject* title = GameObject::CreateUI("Title", canvas->transform());
  auto* t = title->rectTransform();
  // Both anchors sit at the middle of the canvas's top edge and the pivot at the title's own top
  // middle, so the title hangs 320 units below the top edge whatever the screen's width.
  t->set_anchorMin({0.5f, 1});
  t->set_anchorMax({0.5f, 1});
  t->set_pivot({0.5f, 1});
  t->set_anchoredPosition({0, -320});
  t->set_sizeDelta({1000, 160});
  title->AddComponent<engine::LabelRenderer>(LoadFont("DejaVuSans-Bold.ttf", 96), "Word Game");

  GameObject* button = GameObject::CreateUI("Button", canvas->transform());
  auto* b = button->rectTransform();
  b->set_anchorMin({0.5f, 0.5f});
  b->set_anchorMax({0.5f, 0.5f});
  b->set_sizeDelta({640, 200});
  button->AddComponent<engine::QuadRenderer>(Color(0.22f, 0.56f, 0.90f));

  GameObject* label = GameObject::CreateUI("Label", button->transform());
  auto* l = label->rectTransform();
  // Anchors in opposite corners with a zero sizeDelta stretch the label over the button's whole
  // 640 x 200 rectangle.
  l->set_anchorMin({0, 0});
  l->set_anchorMax({1, 1});
  l->set_sizeDelta({0, 0});
  auto* text =
      label->AddComponent<engine::LabelRenderer>(LoadFont("DejaVuSans.ttf", 64), "Clicks: 0");
  // Added last because it needs the label's renderer; its Start then writes the text from the
  // state.
  button->AddComponent<CountingButton>(state, text);
}

}  // namespace

std::string DemoScene::Register(engine::Engine& engine, StateDump& dump,
                                std::function<void()> alsoBuild) {
  auto state = std::make_shared<DemoState>();
  // The lambdas hold the pointer by value, so the state outlives this call. alsoBuild runs after
  // Build and finds the demo's objects already there.
  engine.RegisterScene(kName, [state, alsoBuild] {
    Build(state);
    if (alsoBuild) alsoBuild();
  });
  dump.AddSection("demo", [state] {
    return nlohmann::json{{"clicks", state->clicks}, {"backs", state->backs}};
  });
  return kName;
}

}  // namespace app
