/*
 * Sets up shared UI state before each test and puts it back afterwards, since screen size and
 * default font are static and outlive the fixture. Helpers then build objects under the canvas
 * made by the constructor.
 */
#pragma once
// A headless engine with a 1080 x 1920 screen and a root canvas, and helpers for UI tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/EngineFixture.h"

namespace uitest {

using namespace engine;

class UIFixture : public enginetest::EngineFixture {
 protected:
  UIFixture() {
    Screen::SetSize(1080, 1920);
    // MakeText assigns no font, so its texts depend on this default being set first.
    Text::set_defaultFont(Font::Load(FontPath("DejaVuSans.ttf"), 32));
    GameObject* root = GameObject::CreateUI("Canvas");
    canvas = root->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
  }
  ~UIFixture() override {
    Screen::SetSize(1080, 1920);
    Text::set_defaultFont(nullptr);
  }

  static std::string FontPath(const std::string& file) {
    const char* dir = std::getenv("WORDGAME_CONTENT_DIR");
    // An unset variable falls back to the compile-time source directory; one set to /data gives
    // /data/Fonts/ plus the file name.
    return std::string(dir ? dir : WORDGAME_SOURCE_DIR "/content") + "/Fonts/" + file;
  }

  Text* MakeText(const char* name, Vector2 size, const std::string& value, int fontSize = 40,
                 Transform* parent = nullptr) {
    auto* t = Make(name, size, parent)->AddComponent<Text>();
    t->set_fontSize(fontSize);
    t->set_text(value);
    return t;
  }

  // A UI object under parent (the canvas by default) with the given size, centred.
  GameObject* Make(const char* name, Vector2 size, Transform* parent = nullptr) {
    // A null parent means the root canvas, so MakeText can pass its own default straight through.
    GameObject* go = GameObject::CreateUI(name, parent ? parent : canvas->transform());
    go->rectTransform()->set_sizeDelta(size);
    return go;
  }

  // A texture of one colour.
  static std::shared_ptr<Texture> SolidTexture(int w, int h, Color32 c) {
    // Four bytes per pixel: 2 x 3 needs 24. The cast comes first so the product is computed in
    // size_t, not int.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = c.r;
      px[i + 1] = c.g;
      px[i + 2] = c.b;
      px[i + 3] = c.a;
    }
    return Texture::FromPixels(w, h, px.data());
  }

  Canvas* canvas = nullptr;
};

// Compares each axis separately, so both may be off by eps at once.
inline void ExpectNear(Vector2 actual, Vector2 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

}  // namespace uitest
