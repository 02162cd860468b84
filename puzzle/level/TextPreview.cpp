/*
 * Shows the dragged letters in a bubble sized to its text, and hides it by a delayed call after
 * the drag ends. The delayed calls hold a Ref and test it before they touch the component.
 */
#include "puzzle/level/TextPreview.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/tweens/GlideHelper.h"

namespace UI {

using TesselFramework::GlideHelper;

void TextPreview::Awake() {
  Hide();
}

bool TextPreview::shown() const {
  return content && content->activeSelf();
}

void TextPreview::Hide() {
  if (content) content->SetActive(false);
}

void TextPreview::SetAnim(bool on) {
  if (anim) anim->set_enabled(on);
}

void TextPreview::ShowText(const std::string& str) {
  if (text) {
    text->set_text(str);
    // Measured after the text was set, since the width depends on it: a text 200 wide gives a
    // bubble of 320. The height stays.
    if (rt) rt->set_sizeDelta({text->preferredWidth() + kWidthPadding, rt->sizeDelta().y});
  }
  if (content) content->SetActive(true);
}

void TextPreview::ShowFind() {
  SetAnim(false);
  engine::Ref<TextPreview> self(this);
  GlideHelper::Delay(
      kHideDelay,
      [self] {
        if (self) self->Hide();
      },
      gameObject());
}

void TextPreview::DoErrorAnim() {
  SetAnim(true);
  engine::Ref<TextPreview> self(this);
  GlideHelper::Delay(
      kHideDelay,
      [self] {
        if (!self) return;
        // Switched off before hiding, so the next ShowText doesn't appear with the error
        // animation.
        self->SetAnim(false);
        self->Hide();
      },
      gameObject());
}

void TextPreview::OnCloned(const engine::CloneMap& map) {
  content = map.Remap(content);
  rt = map.Remap(rt);
  text = map.Remap(text);
  anim = map.Remap(anim);
}

}  // namespace UI
