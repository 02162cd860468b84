/*
 * Fills the level banner, holds it on screen and passes control to the entry animation.
 * StartLevelShow picks the normal or the challenge layout and sets its texts, then BannerRoutine
 * runs the timing and ends in Finish, which starts the entry animation and lets EndShow hide the
 * banner once that animation reports its end. Skip is the other way out: it stops the routine and
 * makes the same hand-over at once. m_Skippable is set when a show starts and cleared as soon as
 * either way out begins, so a tap can't trigger a second hand-over.
 */
#include "puzzle/level/LevelShow.h"

#include "base/CaseMap.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "framework/extensions/DateHelper.h"
#include "puzzle/board/EnterAnim.h"
#include "puzzle/level/LevelPlayHost.h"
#include "services/EventReportMgr.h"

namespace UI {

namespace {

// Null when the path leads nowhere or the object lacks the component. A template without a part
// leaves its field null, which is why the later uses test each field.
template <class T>
T* Part(engine::Transform* root, std::string_view path) {
  engine::Transform* t = root->Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

}  // namespace

void LevelShow::Awake() {
  engine::Transform* root = transform();
  levelShowBg_RawImage = Part<engine::RawImage>(root, "+levelShowBg");
  tipGroup = Part<engine::CanvasGroup>(root, "Contents/+tipGroup");
  normalNew = Part<engine::RectTransform>(root, "Contents/+tipGroup/+normalNew");
  levelNew = Part<engine::Text>(root, "Contents/+tipGroup/+normalNew/+levelNew");
  contentNew = Part<engine::Text>(root, "Contents/+tipGroup/+normalNew/+contentNew");
  if (engine::Transform* skip = root->Find("Contents/+tipGroup/+tipSkipText")) {
    tipSkipText = skip->gameObject();
  }
  // Awake adds the one skip listener; both ways out of the banner remove it again.
  if (skipBtn) skipBtn->onClick().AddListener({this, &LevelShow::Skip});
  if (animTransform) m_AnimGroup = animTransform->gameObject()->GetComponent<engine::CanvasGroup>();
  m_SelfGroup = GetComponent<engine::CanvasGroup>();
}

// The feature-level test comes first, so a level that answers yes to both questions gets the
// "christmas" text and not its theme category.
std::string LevelShow::GetLevel() {
  LevelPlayHost& host = LevelPlayHost::Current();
  if (host.IsFunctionLevelMode()) {
    return TesselFramework::CustomExtensions::OnlyFirstToUpper(host.Localise("christmas"));
  }
  if (host.IsInThemeLevel()) return host.LevelThemeCategory();
  return base::ToUpperInvariant(host.Localise("level_text")) + " " +
         std::to_string(host.CurrentLevelNum());
}

std::string LevelShow::GetContent() {
  LevelPlayHost& host = LevelPlayHost::Current();
  const Model::LevelProgress* progress = host.Progress();
  // Without progress the topic is the empty string and the title labels are simply cleared.
  const std::string topic = progress ? progress->topic : "";
  if (host.IsFunctionLevelMode()) {
    return progress && progress->level == 1
               ? TesselFramework::CustomExtensions::AllWordFirstToUpper(topic)
               : topic;
  }
  return TesselFramework::CustomExtensions::OnlyFirstToUpper(topic);
}

void LevelShow::StartLevelShow() {
  LevelPlayHost& host = LevelPlayHost::Current();
  const bool challenge = host.IsInChallenge();
  // Undoes what EndShow left behind: the banner is visible again and catches touches while it
  // shows.
  if (m_SelfGroup) {
    m_SelfGroup->set_alpha(1);
    m_SelfGroup->set_blocksRaycasts(true);
  }
  if (!challenge) {
    if (tipGroup) {
      tipGroup->gameObject()->SetActive(true);
      // The group is active but transparent, so nothing flashes up before the delayed fade in
      // BannerRoutine.
      tipGroup->set_alpha(0);
    }
    if (normalObj) normalObj->SetActive(false);
    if (normalNew) normalNew->gameObject()->SetActive(true);
    if (tipSkipText) tipSkipText->SetActive(false);
    if (normalObj) animTransform = normalObj->transform();
    const std::string name = GetLevel();
    const std::string title = GetContent();
    // The same two texts go to the labels of both layouts, normalObj and normalNew, though only
    // normalNew is switched on.
    SetText(titleText, name);
    SetText(levelNew, name);
    SetText(contentText, title);
    SetText(contentNew, title);
  } else if (tipGroup) {
    tipGroup->gameObject()->SetActive(false);
  }
  if (dcObj) dcObj->SetActive(challenge);
  if (challenge && dcObj) {
    animTransform = dcObj->transform();
    SetText(dcMonthText,
            host.Localise(TesselFramework::DateHelper::GetMonthString(host.ChallengeMonth())));
    SetText(dcDayText, std::to_string(host.ChallengeDay()));
    if (dcStarOnImg) dcStarOnImg->SetActive(host.ChallengeDayFinished());
  }
  // Has to come after animTransform was chosen, because the group fetched in Awake may belong to
  // another object. An object without a CanvasGroup gives null, and the fades on it are skipped.
  if (animTransform) m_AnimGroup = animTransform->gameObject()->GetComponent<engine::CanvasGroup>();
  if (m_AnimGroup) m_AnimGroup->set_alpha(0);
  // Set before the routine starts, so a tap is accepted from the first moment of the show.
  m_Skippable = true;
  StartCoroutine(BannerRoutine(challenge));
}

// Runs one show from fade-in to hand-over. It is a coroutine on this component, so
// StopAllCoroutines in Skip can end it at either wait.
engine::Routine LevelShow::BannerRoutine(bool challenge) {
  if (!challenge) {
    if (enter) enter->HideMainPage();
    if (levelShowBg_RawImage) levelShowBg_RawImage->set_enabled(false);
    if (tipGroup) {
      tipGroup->set_alpha(0);
      engine::TweenFade(tipGroup.get(), 1, 0.2f).SetDelay(0.3f).SetLink(gameObject());
    }
    if (contentNew) {
      engine::Transform* t = contentNew->transform();
      t->set_localScale({1, 1, 1});
      // The pop and the fade end together: the scale peaks at 0.3 + 0.16 = 0.46 s and is back at 1
      // at 0.50 s, just when the fade (0.3 + 0.2) is complete.
      engine::TweenScale(t, 1.1f, 0.16f).SetDelay(0.3f).SetLink(gameObject()).OnComplete([t] {
        engine::TweenScale(t, 1.0f, 0.04f);
      });
    }
  } else {
    if (m_AnimGroup) {
      m_AnimGroup->set_alpha(0);
      engine::TweenFade(m_AnimGroup.get(), 1, 0.3f).SetLink(gameObject()).OnComplete([] {
        LevelPlayHost::Current().PlaySound("game_enter", 1.0f);
      });
    }
    if (animTransform) {
      animTransform->set_localScale({0.8f, 0.8f, 0.8f});
      engine::TweenScale(animTransform.get(), 1.0f, 0.3f)
          .SetEase(engine::Ease::OutQuart)
          .SetLink(gameObject());
    }
  }
  // Counted from the start of the fade-in, not from its end: the normal banner is fully visible
  // for about 1.8 - 0.5 = 1.3 s, the challenge banner for 1.5 s.
  co_await engine::WaitForSeconds(kShowTime);

  // Cleared before the hand-over, so Skip returns early for a tap during the fade-out and
  // levelShowEnd isn't run twice.
  m_Skippable = false;
  if (skipBtn) skipBtn->onClick().RemoveAllListeners();
  if (levelShowEnd) levelShowEnd();
  if (!challenge) {
    if (tipGroup) engine::TweenFade(tipGroup.get(), 0, 0.3f).SetLink(gameObject());
    if (tipSkipText) tipSkipText->SetActive(false);
    // The normal banner doesn't wait for its fade: the entry animation starts alongside it. The
    // challenge banner below first flies to `end` for 0.3 s and finishes after that.
    Finish();
    co_return;
  }
  if (m_AnimGroup) engine::TweenFade(m_AnimGroup.get(), 0, 0.3f).SetLink(gameObject());
  if (animTransform && end) {
    engine::TweenMove(animTransform.get(), end->position(), 0.3f).SetLink(gameObject());
  }
  co_await engine::WaitForSeconds(0.3f);
  Finish();
}

// The callback holds a Ref and tests it, because the entry animation may end after this component
// was destroyed. Without an entry animation nothing would report an end, so the banner is hidden
// directly.
void LevelShow::Finish() {
  engine::Ref<LevelShow> self(this);
  if (!enter) {
    EndShow();
    return;
  }
  // Registered before the start, so an end reported during StartEnterAnim is not missed.
  enter->AddFinished([self] {
    if (self) self->EndShow();
  });
  enter->StartEnterAnim();
}

// Hides by transparency and lets touches through to the board; the object itself stays active, and
// StartLevelShow turns both settings back.
void LevelShow::EndShow() {
  if (!m_SelfGroup) return;
  m_SelfGroup->set_alpha(0);
  m_SelfGroup->set_blocksRaycasts(false);
}

void LevelShow::Skip() {
  if (!m_Skippable) return;
  m_Skippable = false;
  MainGame::EventReportMgr::S().ReportEvent("start_game_skip", MainGame::EventPlatform::Firebase);
  // Without this BannerRoutine would wake after its wait and do the hand-over a second time.
  StopAllCoroutines();
  if (skipBtn) skipBtn->onClick().RemoveAllListeners();
  if (levelShowEnd) levelShowEnd();
  // No finished callback is registered here, since EndShow hides the banner right away instead of
  // at the animation's end.
  if (enter) enter->StartEnterAnim();
  EndShow();
}

// Points the template fields at the copy's own objects. The fields bound by path aren't listed,
// because Awake looks them up.
void LevelShow::OnCloned(const engine::CloneMap& map) {
  titleText = map.Remap(titleText);
  contentText = map.Remap(contentText);
  from = map.Remap(from);
  end = map.Remap(end);
  animTransform = map.Remap(animTransform);
  enter = map.Remap(enter);
  normalObj = map.Remap(normalObj);
  dcObj = map.Remap(dcObj);
  dcMonthText = map.Remap(dcMonthText);
  dcDayText = map.Remap(dcDayText);
  dcStarOnImg = map.Remap(dcStarOnImg);
  content = map.Remap(content);
  skipBtn = map.Remap(skipBtn);
}

}  // namespace UI
