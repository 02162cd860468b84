/*
 * Shows a one-word guide by lifting the word's line out of the list and under the mask, then puts
 * it back on finish. StartDicGuide saves the line, its parent and its place among the siblings,
 * and DicGuideFinish uses and then clears them, so the two must run as a pair; m_Showing enforces
 * that.
 */
#include "puzzle/level/MainGameDicGuide.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/panels/BackMgr.h"
#include "puzzle/level/LevelPlayHost.h"

namespace UI {

void MainGameDicGuide::Awake() {
  engine::Transform* root = transform();
  auto find = [root](std::string_view path) { return root->Find(path); };
  if (auto* t = find("+content")) content = t->gameObject()->GetComponent<engine::RectTransform>();
  if (auto* t = find("+content/+dicGuidemask")) {
    dicGuidemask = t->gameObject()->GetComponent<engine::Button>();
  }
  if (auto* t = find("+content/+dicGuidHand")) {
    dicGuidHand = t->gameObject()->GetComponent<engine::RectTransform>();
  }
  if (auto* t = find("+content/Toast/+dicGuideDesc")) {
    dicGuideDesc = t->gameObject()->GetComponent<engine::Text>();
  }
  if (dicGuidemask) dicGuidemask->onClick().AddListener({this, &MainGameDicGuide::DicGuideFinish});
}

void MainGameDicGuide::TryShowDicGuide(const FindLine& findLine) {
  LevelPlayHost& host = LevelPlayHost::Current();
  if (!host.IsNewDictionaryFunction()) return;
  host.RemoveDictionaryNewState();
  const Model::LevelProgress* progress = host.Progress();
  if (!progress || progress->findWords.empty() || !findLine) return;
  // The caller's function finds the line; when it has none for the word, no guide shows.
  if (std::optional<WordLineTarget> target = findLine(progress->findWords.front())) {
    StartDicGuide(target->line, target->pos);
  }
}

void MainGameDicGuide::StartDicGuide(engine::Transform* targetWord, engine::Vector3 pos) {
  // A second start while showing would save the mask as the line's parent, and the finish could no
  // longer return it to the list.
  if (!targetWord || m_Showing) return;
  auto& back = TesselFramework::BackMgr::S();
  // Read before the next line sets the flag, otherwise a pause made elsewhere couldn't be told
  // from this one.
  m_PausedBack = !back.isPause;
  back.isPause = true;
  if (dicGuidHand) dicGuidHand->set_position(pos);
  _targetWord = targetWord;
  // Parent and index have to be saved before SetParent below changes both.
  _wordParentTransform = targetWord->parent();
  m_SiblingIndex = targetWord->GetSiblingIndex();
  // Above the dark mask, at the same place on screen.
  if (dicGuidemask) targetWord->SetParent(dicGuidemask->transform(), true);
  LevelPlayHost& host = LevelPlayHost::Current();
  if (dicGuideDesc) {
    dicGuideDesc->set_text(
        host.Localise(host.IsHaveDictionary() ? "view_explanation" : "submit_feedback"));
  }
  if (content) content->gameObject()->SetActive(true);
  m_Showing = true;
}

void MainGameDicGuide::DicGuideFinish() {
  if (!m_Showing) return;
  m_Showing = false;
  if (m_PausedBack) TesselFramework::BackMgr::S().isPause = false;
  m_PausedBack = false;
  if (content) content->gameObject()->SetActive(false);
  // The line or its old parent may be gone by now, for example with a rebuilt list; then there is
  // nothing to put back.
  if (engine::Transform* word = _targetWord.get()) {
    if (engine::Transform* parent = _wordParentTransform.get()) {
      word->SetParent(parent, true);
      // The index counts among the parent's children, so it is restored only after the line is
      // back under that parent.
      word->SetSiblingIndex(m_SiblingIndex);
    }
  }
  _targetWord.reset();
  _wordParentTransform.reset();
}

void MainGameDicGuide::OnCloned(const engine::CloneMap& /*map*/) {
  // Its parts are found by path when the copy wakes.
}

}  // namespace UI
