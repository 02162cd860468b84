#pragma once
// MainGameDicGuide: points once at a found word in the word list when the dictionary feature
// becomes available, telling the player that a tap on a found word opens its explanation (or, in
// a language without a dictionary, the feedback form).
//
//   TryShowDicGuide(findLine)   on the event FunctionChange: when the dictionary is new, its new
//                               mark goes (even with no word found yet, so it is offered once)
//                               and the guide shows at the first found word's line
//   DicGuideFinish()            a tap on the mask, or the event HideMainGameDicGuide
//
// While it shows, the back key does nothing. The finish acts only while the guide shows, and
// resumes the back key only when the guide paused it, so another panel's pause stays.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace UI {

class MainGameDicGuide : public engine::Cloneable<MainGameDicGuide> {
 public:
  static constexpr std::string_view kComponentName = "MainGameDicGuide";

  // --- bound by path when the component wakes ---
  engine::Ref<engine::RectTransform> content;      // "+content"
  engine::Ref<engine::Button> dicGuidemask;        // "+content/+dicGuidemask"
  engine::Ref<engine::RectTransform> dicGuidHand;  // "+content/+dicGuidHand"
  engine::Ref<engine::Text> dicGuideDesc;          // "+content/Toast/+dicGuideDesc"

  // A found word's line: the line and the world position the hand points at.
  struct WordLineTarget {
    engine::Transform* line = nullptr;
    engine::Vector3 pos;
  };
  using FindLine = std::function<std::optional<WordLineTarget>(const std::string& word)>;

  void TryShowDicGuide(const FindLine& findLine);
  void StartDicGuide(engine::Transform* targetWord, engine::Vector3 pos);
  void DicGuideFinish();

  bool showing() const { return m_Showing; }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Transform> _targetWord;
  engine::Ref<engine::Transform> _wordParentTransform;
  int32_t m_SiblingIndex = 0;
  bool m_Showing = false;
  bool m_PausedBack = false;
};

}  // namespace UI
