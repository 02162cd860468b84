#pragma once
// TextPreview: the bubble above the board that shows the letters being dragged across. It goes
// 0.8 s after the drag was judged: quietly for a found word (ShowFind), with its error animation
// for a bonus or a wrong word (DoErrorAnim). A hide already scheduled is not cancelled by a later
// ShowText. The delayed hides die with the component.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace UI {

class TextPreview : public engine::Cloneable<TextPreview> {
 public:
  static constexpr std::string_view kComponentName = "TextPreview";
  static constexpr float kWidthPadding = 120;  // units around the text
  static constexpr float kHideDelay = 0.8f;    // seconds

  // --- template fields ---
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::RectTransform> rt;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Behaviour> anim;  // the error animation's animator

  void ShowText(const std::string& str);
  void ShowFind();
  void DoErrorAnim();

  bool shown() const;

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetAnim(bool on);
  void Hide();
};

}  // namespace UI
