/*
 * Turns static label calls into triangles in the frame's draw list. The static functions forward
 * to the ImmediateGui of the current engine and do nothing without one. Its render hook calls Run,
 * which points current_ at the draw list while the passes run; Label draws through that pointer.
 * Successive labels reuse one text generator and two scratch buffers.
 */
#include "engine/ui/GUI.h"

#include <algorithm>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Screen.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "platform/Paths.h"

namespace engine {

void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
  if (ImmediateGui* gui = ImmediateGui::Current()) gui->Label(rect, text, style);
}

HookHandle GUI::AddPass(std::function<void()> pass) {
  ImmediateGui* gui = ImmediateGui::Current();
  return gui ? gui->AddPass(std::move(pass)) : HookHandle();
}

ImmediateGui::ImmediateGui(Engine& engine) {
  renderHook_ = engine.AddRenderHook([this](DrawList& list) { Run(list); }, kRenderOrder);
}

ImmediateGui::~ImmediateGui() = default;

ImmediateGui* ImmediateGui::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindSystem<ImmediateGui>() : nullptr;
}

HookHandle ImmediateGui::AddPass(std::function<void()> pass) {
  int id = nextId_++;
  passes_->push_back({id, std::move(pass)});
  // The handle holds the list weakly, so dropping it after the system is gone does nothing.
  std::weak_ptr<std::vector<Pass>> weak = passes_;
  return HookHandle(weak, [weak, id] {
    if (auto passes = weak.lock()) {
      std::erase_if(*passes, [id](const Pass& p) { return p.id == id; });
    }
  });
}

void ImmediateGui::Run(DrawList& list) {
  if (passes_->empty()) return;
  current_ = &list;
  // A pass may drop its own or another's handle while it runs: walk by id.
  std::vector<int> ids;
  ids.reserve(passes_->size());
  for (const Pass& p : *passes_)
    ids.push_back(p.id);
  for (int id : ids) {
    auto it =
        std::find_if(passes_->begin(), passes_->end(), [id](const Pass& p) { return p.id == id; });
    // A pass removed earlier in this walk is skipped; one added during it waits for the next
    // frame.
    if (it == passes_->end()) continue;
    // Runs a copy, because a pass that drops its own handle erases the stored function while it
    // executes.
    std::function<void()> run = it->run;
    run();
  }
  current_ = nullptr;
}

void ImmediateGui::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
  if (!current_) return;
  // Top-left, y down -> the draw list's bottom-left, y up.
  float top = static_cast<float>(Screen::height()) - rect.y;
  // With a screen 600 high, a rect at y 10 and height 20 gives top 590 and a box from 570 to 590.
  Rect box(rect.x, top - rect.height, rect.width, rect.height);
  if (style.background.a > 0) current_->AddRect(box, style.background);
  std::shared_ptr<Font> font = style.font ? style.font : Text::defaultFont();
  if (!font) {
    if (!fallbackTried_) {
      fallbackTried_ = true;
      fallbackFont_ =
          Font::Load((platform::Paths::ContentDir() / "Fonts" / "DejaVuSans.ttf").string(), 32);
    }
    font = fallbackFont_;
  }
  if (!font || text.empty()) return;
  TextGenerationSettings s;
  s.font = font;
  s.color = style.textColor;
  s.fontSize = style.fontSize;
  s.richText = true;
  s.textAnchor = TextAnchor::UpperLeft;
  s.generationExtents = {rect.width, rect.height};
  // The pivot is the top-left corner, so vertex positions are offsets from box.x and top.
  s.pivot = {0, 1};
  s.verticalOverflow = VerticalWrapMode::Overflow;
  if (!generator_.Populate(text, s)) return;
  const std::vector<UIVertex>& verts = generator_.verts();
  if (verts.empty()) return;
  scratch_.resize(verts.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    const UIVertex& v = verts[i];
    scratch_[i] = {{box.x + v.position.x, top + v.position.y}, v.color, {v.uv0.x, 1 - v.uv0.y}};
  }
  indices_.clear();
  for (int q = 0; q + 3 < static_cast<int>(verts.size()); q += 4) {
    // Four vertices make one quad: the second gets 4, 5, 6 and 6, 7, 4.
    indices_.insert(indices_.end(), {q, q + 1, q + 2, q + 2, q + 3, q});
  }
  // Fetched after Populate, since adding a glyph can make the atlas replace its texture.
  const std::shared_ptr<Texture>& texture = GlyphAtlas::Instance().texture();
  current_->AddTriangles(texture.get(), scratch_.data(), static_cast<int>(scratch_.size()),
                         indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
