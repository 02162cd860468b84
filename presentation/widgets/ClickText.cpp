/*
 * Polls for a mouse press each frame and follows it from screen point to local point, to character
 * index, to the piece of text around that character, and so to the callback. A step that finds
 * nothing ends the chain. The text is laid out afresh for a press inside the label, so no layout
 * is kept between presses. Character indices count code points, which is why both lookup methods
 * convert the UTF-8 text to UTF-32 first.
 */
#include "presentation/widgets/ClickText.h"

#include "base/Utf16.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "framework/logging/Log.h"

namespace TesselFramework {

using engine::Vector2;

void ClickText::OnCloned(const engine::CloneMap& map) {
  text = map.Remap(text);
  // The callback belongs to whoever registered it on the original.
  m_ClickAction = nullptr;
}

void ClickText::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  engine::Text* label = text.get();
  if (!label) return;
  engine::RectTransform* rect = label->rectTransform();
  const engine::Canvas* canvas = label->canvas();
  const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  const Vector2 screen = engine::Input::mousePosition();
  // A press outside the label stops here, before the cost of a full text layout.
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screen, camera)) return;
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera,
                                                                        local)) {
    return;
  }
  const int32_t index = GetCharacterIndexFromPosition(local);
  if (index != -1) HandleWordClick(GetWordAtCharacterIndex(index));
}

int32_t ClickText::GetCharacterIndexFromPosition(Vector2 position) const {
  const engine::Text* label = text.get();
  if (!label) return -1;
  engine::TextGenerator generator;
  const engine::TextGenerationSettings settings =
      label->GetGenerationSettings(label->rectTransform()->rect().size());
  if (!generator.Populate(label->text(), settings)) return -1;
  // The layout is in pixels: the text's units times its canvas scale.
  const float u = 1 / label->pixelsPerUnit();
  const float lineHeight = static_cast<float>(label->fontSize());
  const auto& characters = generator.characters();
  // The generator's character list and the text can differ in length; taking the smaller keeps the
  // index valid for both.
  const size_t count = std::min(characters.size(), base::ToUtf32(label->text()).size());
  for (size_t i = 0; i < count; ++i) {
    const engine::UICharInfo& c = characters[i];
    const float left = c.cursorPos.x * u, top = c.cursorPos.y * u;
    // The far edges are excluded, so a point on the border of two neighbours hits just the
    // right-hand one, and a character of zero width cannot be hit.
    if (left <= position.x && position.x < left + c.charWidth * u &&
        top - lineHeight <= position.y && position.y < top) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

std::string ClickText::GetWordAtCharacterIndex(int32_t index) const {
  const engine::Text* label = text.get();
  if (!label) return {};
  const std::u32string s = base::ToUtf32(label->text());
  if (index < 0 || static_cast<size_t>(index) >= s.size()) return {};
  const size_t at = static_cast<size_t>(index);
  size_t start = 0;
  // The scan stops before index 0, where start already points, so a text without "<" yields a
  // piece from its beginning.
  for (size_t i = at; i >= 1; --i) {
    if (s[i] == U'<') {
      start = i;
      break;
    }
  }
  size_t end = s.find(U'>', at);
  // The bounds check above rules out an empty string, so size() - 1 cannot wrap.
  if (end == std::u32string::npos) end = s.size() - 1;
  return base::ToUtf8(std::u32string_view(s).substr(start, end - start + 1));
}

void ClickText::HandleWordClick(const std::string& word) const {
  // Both tags must be in the piece: text after the link yields "</color> to continue", which lacks
  // the opening tag and is ignored.
  if (word.find("<color=blue>") == std::string::npos ||
      word.find("</color>") == std::string::npos) {
    return;
  }
  Log::i("Clicked on blue word");
  if (m_ClickAction) m_ClickAction();
}

}  // namespace TesselFramework
