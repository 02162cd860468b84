/*
 * Walks a laid-out object tree once, testing texts and images as it goes and collecting each
 * button whose face shows. The button pairs are compared only after the walk, when the list is
 * complete. Text checks lay the string out again with a text generator and compare the glyphs' box
 * with the object's rectangle, both in world coordinates. Faults gather in one list, in the order
 * found, and are handed to the caller at the end.
 */
#include "tools/layoutcheck/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace layoutcheck {
namespace {

using engine::GameObject;
using engine::Rect;

// Climbs from the object to just below the root, so the root's own name is left out: a Title in
// Body under the root gives "Body/Title".
std::string PathOf(const GameObject& go, const GameObject& root) {
  std::string path = go.name();
  for (engine::Transform* t = go.transform()->parent(); t && t->gameObject() != &root;
       t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

std::string Px(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

std::string Box(const Rect& r) {
  return Px(r.width) + " x " + Px(r.height);
}

// Strict comparisons: rectangles that only touch do not meet. With `by` above zero they must
// overlap deeper than that on both axes: spans 0 to 100 and 97 to 197 fail at 4, since 97 + 4 is
// not below 100.
bool Meets(const Rect& a, const Rect& b, float by = 0) {
  return a.x + by < b.x + b.width && b.x + by < a.x + a.width && a.y + by < b.y + b.height &&
         b.y + by < a.y + a.height;
}

// Each side may stick out by kTolerance, so two equal rectangles are inside each other.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
         inner.x + inner.width <= outer.x + outer.width + kTolerance &&
         inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

class Checker {
 public:
  // Keeps references only, so the tree and the rules must outlive the checker.
  Checker(const GameObject& root, const Rules& rules) : root_(root), rules_(rules) {}

  std::vector<Fault> Run() {
    Walk(root_);
    CheckOverlaps();
    // Empties the member list, so a checker serves for one run.
    return std::move(faults_);
  }

 private:
  bool Shows(const GameObject& go) const {
    if (!go.activeInHierarchy() || !engine::Camera::LayerShown(&go)) return false;
    if (!(engine::Camera::LayersSeenByAnyCamera() & (1u << go.layer()))) return false;
    if (engine::CanvasGroup::AlphaAt(&go) <= 0.01f) return false;
    const engine::RectTransform* r = go.rectTransform();
    if (!r) return false;
    const Rect w = r->worldRect();
    return w.width > 0 && w.height > 0 && Meets(w, {0, 0, rules_.screenWidth, rules_.screenHeight});
  }

  // Takes null and looks at the component alone; whether its object shows is for Shows to say.
  static bool Drawn(const engine::Graphic* g) { return g && g->enabled() && g->color().a > 0.01f; }

  void Add(const char* kind, const GameObject& go, std::string problem) {
    faults_.push_back({kind, PathOf(go, root_), std::move(problem)});
  }

  // What shows is checked by every rule; a text that waits hidden (an inactive object, a group
  // faded out) is still checked to fit its rectangle, since it will show in some state.
  void Walk(const GameObject& go) {
    if (!go.activeInHierarchy() || !Shows(go)) {
      // Layout and CheckText use the rectangle unchecked. Shows has proved it exists in the other
      // branch; here it must be tested.
      if (auto* text = go.GetComponent<engine::Text>();
          text && text->enabled() && !text->text().empty() && go.rectTransform())
        CheckText(go, *text);
    } else {
      if (auto* text = go.GetComponent<engine::Text>(); Drawn(text) && !text->text().empty())
        CheckText(go, *text);
      if (auto* image = go.GetComponent<engine::Image>(); Drawn(image) && !image->overrideSprite())
        Add("sprite", go, "an image without a sprite (drawn as a white block)");
      if (auto* button = go.GetComponent<engine::Button>(); button && button->enabled()) {
        const engine::Graphic* face = button->targetGraphic();
        if (Drawn(face) && Shows(*face->gameObject())) {
          // Only buttons with a drawn, showing face get in, which is why FaceRect can follow the
          // target graphic without null checks.
          buttons_.push_back(&go);
          CheckLabel(go);
        }
      }
    }
    // Goes on below an object that does not show, as a child of an empty or off-screen rectangle
    // can itself be on the screen.
    for (const auto& child : go.children())
      Walk(*child);
  }

  // The glyphs of `text` laid out in its rectangle as they are drawn: their box in world
  // coordinates, and whether characters were cut.
  struct Laid {
    std::optional<Rect> ink;
    int shown = 0;
    int characters = 0;
    int fontSize = 0;
  };
  static Laid Layout(const engine::Text& text) {
    Laid out;
    const engine::RectTransform* r = text.gameObject()->rectTransform();
    engine::TextGenerator generator;
    const engine::TextGenerationSettings settings = text.GetGenerationSettings(r->rect().size());
    // On failure the counts stay 0 and the ink stays unset, so the callers report no cut and no
    // overhang.
    if (!generator.Populate(text.text(), settings)) return out;
    out.fontSize = generator.fontSizeUsedForBestFit();
    out.characters = generator.characterCount();
    out.shown = generator.characterCountVisible();
    // Vertices come in the generator's pixels: at 2 pixels per unit, a vertex at 50 lies at 25 in
    // local space, before the transform takes it to world space.
    const float unitsPerPixel = 1 / text.pixelsPerUnit();
    const std::vector<engine::UIVertex>& verts = generator.verts();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::UIVertex& v : verts) {
      const engine::Vector3 world = text.transform()->TransformPoint(v.position * unitsPerPixel);
      x0 = std::min(x0, world.x);
      y0 = std::min(y0, world.y);
      x1 = std::max(x1, world.x);
      y1 = std::max(y1, world.y);
    }
    // Without vertices the starting extremes would make a nonsense box, so none is given.
    if (!verts.empty()) out.ink = Rect{x0, y0, x1 - x0, y1 - y0};
    return out;
  }

  // Characters that take room on a line: everything but white space.
  static int Printable(const engine::TextGenerator&, const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
      if (c > ' ' && (c & 0xC0) != 0x80) ++count;
    return count;
  }

  void CheckText(const GameObject& go, const engine::Text& text) {
    const std::string& value = text.text();
    // A prefix test; the string must also hold no space, so a sentence that happens to begin with
    // "no_" passes.
    if (value.rfind("no_", 0) == 0 && value.find(' ') == std::string::npos) {
      Add("raw", go, "shows the missing-key text \"" + value + "\"");
    } else if (auto it = rules_.texts.find(value);
               it != rules_.texts.end() && it->second != value) {
      Add("raw", go, "shows the key \"" + value + "\" instead of its text");
    }
    const Rect box = go.rectTransform()->worldRect();
    // A text without a rectangle of its own (a flying letter, sized by what carries it) runs on
    // by design.
    if (box.width < 1 || box.height < 1) return;
    const Laid laid = Layout(text);
    if (laid.shown < laid.characters) {
      // A truncated line drops whole characters: count the printable ones that did not make it.
      engine::TextGenerator all;
      engine::TextGenerationSettings s =
          text.GetGenerationSettings(go.rectTransform()->rect().size());
      // The second layout uses the same width and the font size the first one settled on, but may
      // run past the bottom. With 20 characters and 17 shown, a count of 17 here means nothing was
      // cut and the checks go on; 18 or more is a fault.
      s.verticalOverflow = engine::VerticalWrapMode::Overflow;
      s.resizeTextForBestFit = false;
      s.fontSize = laid.fontSize > 0 ? laid.fontSize : s.fontSize;
      all.Populate(value, s);
      if (all.lineCount() > 0 && laid.shown < all.characterCountVisible()) {
        Add("text", go,
            "cut: \"" + value + "\" needs " + std::to_string(all.lineCount()) + " lines at size " +
                std::to_string(s.fontSize) + " in " + Box(box));
        return;
      }
    }
    // Comes after the cut check, since a best-fit text can still lose characters at its smallest
    // size.
    if (!laid.ink || text.resizeTextForBestFit()) return;
    const Rect& ink = *laid.ink;
    const bool wraps = text.horizontalOverflow() == engine::HorizontalWrapMode::Wrap;
    // The larger overhang of the two sides, negative when the ink is within. A box from 100 to 300
    // with ink from 95 to 307 gives max(5, 7) = 7, a fault at a tolerance of 4.
    const float over = std::max(box.x - ink.x, ink.x + ink.width - (box.x + box.width));
    if (!wraps && over > kTolerance) {
      Add("text", go, "\"" + value + "\" is " + Px(ink.width) + " wide in " + Box(box));
      return;
    }
    const float tall = std::max(box.y - ink.y, ink.y + ink.height - (box.y + box.height));
    if (tall > kTolerance) {
      Add("text", go, "\"" + value + "\" is " + Px(ink.height) + " tall in " + Box(box));
    }
  }

  // The one text under a button, when the button shows nothing else (no icon of its own).
  void CheckLabel(const GameObject& button) {
    // Expects a button with a target graphic, as Walk makes sure before calling.
    const engine::Text* label = nullptr;
    const engine::Graphic* face = button.GetComponent<engine::Button>()->targetGraphic();
    // A button whose face is a picture below it (an icon) shows more than its label.
    bool other = face->gameObject() != &button;
    ForShown(button, [&](const GameObject& go) {
      if (&go != &button && go.GetComponent<engine::Button>()) return false;  // a button of its own
      if (auto* t = go.GetComponent<engine::Text>(); Drawn(t) && !t->text().empty()) {
        // A second text makes the label ambiguous, so the button is left unjudged.
        other = other || label != nullptr;
        label = t;
      } else if (auto* g = go.GetComponent<engine::Graphic>(); Drawn(g) && g != face) {
        other = true;
      }
      return true;
    });
    if (!label || other) return;
    const Laid laid = Layout(*label);
    if (!laid.ink) return;
    Rect body = face->gameObject()->rectTransform()->worldRect();
    // With y up, this takes the edge off the bottom and lifts the centre by half of it: a face at
    // 100, 108 high, becomes 108 and 100 high, its centre moving from 154 to 158.
    body.y += kPressedEdge;
    body.height -= kPressedEdge;
    const float dx = (laid.ink->x + laid.ink->width / 2) - (body.x + body.width / 2);
    const float dy = (laid.ink->y + laid.ink->height / 2) - (body.y + body.height / 2);
    if (std::fabs(dx) > kLabelTolerance || std::fabs(dy) > kLabelTolerance) {
      Add("label", *label->gameObject(),
          "\"" + label->text() + "\" sits " + Px(dx) + ", " + Px(dy) + " off the centre of " +
              PathOf(button, root_));
    }
  }

  // Calls visit on go and every shown object below it; visit returns false to skip a subtree.
  template <class F>
  void ForShown(const GameObject& go, F&& visit) {
    // Unlike Walk, this drops the whole subtree of an object that does not show.
    if (!Shows(go)) return;
    if (!visit(go)) return;
    for (const auto& child : go.children())
      ForShown(*child, visit);
  }

  void CheckOverlaps() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
      for (size_t j = i + 1; j < buttons_.size(); ++j) {
        const GameObject& a = *buttons_[i];
        const GameObject& b = *buttons_[j];
        // A button nested in another is meant to lie over it.
        if (a.transform()->IsChildOf(b.transform()) || b.transform()->IsChildOf(a.transform()))
          continue;
        const Rect ra = FaceRect(a);
        const Rect rb = FaceRect(b);
        // Each pair is compared once, and the fault goes to the button the walk met first.
        if (!Meets(ra, rb, kTolerance) || Inside(ra, rb) || Inside(rb, ra)) continue;
        Add("overlap", a, "overlaps " + PathOf(b, root_));
      }
    }
  }

  static Rect FaceRect(const GameObject& button) {
    return button.GetComponent<engine::Button>()
        ->targetGraphic()
        ->gameObject()
        ->rectTransform()
        ->worldRect();
  }

  const GameObject& root_;
  const Rules& rules_;
  // Borrowed from the tree, which must not change between the walk and the overlap check.
  std::vector<const GameObject*> buttons_;
  std::vector<Fault> faults_;
};

}  // namespace

std::vector<Fault> CheckTree(const engine::GameObject& root, const Rules& rules) {
  return Checker(root, rules).Run();
}

}  // namespace layoutcheck
