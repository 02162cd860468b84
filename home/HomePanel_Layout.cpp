// HomePanel: the two layouts and the entry slide. The classic layout keeps the feature buttons in
// a left and a right column; the large layout puts them in one middle row with a bigger level
// text. At each opening the screen's edges slide in, and outside the animation group the centre
// items bounce and the level buttons fade in with the slide.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shared/GameUtility.h"
#include "home/HomePanel.h"
#include "presentation/localisation/MyText.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/FlowLights.h"

namespace MainGame {

using TesselFramework::GlideHelper;

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kSideSlide = 210;  // units the side columns travel

void FadeIn(engine::CanvasGroup* group, float time, engine::GameObject* link) {
  if (!group) return;
  GlideHelper::DoFloat(group->alpha(), 1, time,
                       [g = engine::Ref<engine::CanvasGroup>(group)](float a) {
                         if (engine::CanvasGroup* cg = g.get()) cg->set_alpha(a);
                       })
      .SetLink(link);
}

void MoveUnder(engine::Button* button, engine::Transform* parent) {
  if (button && parent) button->transform()->SetParent(parent, false);
}

void SetLevelTextSize(TesselFramework::MyText* text, int size) {
  if (!text) return;
  text->set_resizeTextMaxSize(size);
  text->set_fontSize(size);
}

}  // namespace

float HomePanel::BottomRowSpacing(int activeButtons) {
  switch (activeButtons) {
    case 4:
      return 74;
    case 5:
      return 30;
    default:
      return 122;
  }
}

void HomePanel::DoAnim() {
  if (TesselFramework::UIFlowLight* light = uiFlowLight.get()) light->StartAnim();
  if (engine::RectTransform* t = top.get(); t && topFrom)
    GlideHelper::DoMoveFromTo(t, topFrom->position(), t->position(), kSlideTime)
        .SetLink(t->gameObject());
  if (engine::RectTransform* b = bottom.get(); b && bottomFrom)
    GlideHelper::DoMoveFromTo(b, bottomFrom->position(), b->position(), kSlideTime)
        .SetLink(b->gameObject());
  // The columns slide in their own anchored frame, which the layouts have just set.
  for (auto [column, offset] : {std::pair{left.get(), -kSideSlide}, {right.get(), kSideSlide}}) {
    if (!column) continue;
    const engine::Vector2 at = column->anchoredPosition();
    column->set_anchoredPosition({at.x + offset, at.y});
    GlideHelper::DoFloat(at.x + offset, at.x, kSlideTime,
                         [c = engine::Ref<engine::RectTransform>(column), y = at.y](float x) {
                           if (engine::RectTransform* rt = c.get())
                             rt->set_anchoredPosition({x, y});
                         })
        .SetLink(column->gameObject());
  }
  if (GameUtility::IsTestElderlyAnimation()) return;  // the post-level sequence brings them in
  for (size_t i = 0; i < center.size() && i < centerScale.size(); ++i) {
    engine::Transform* item = center[i].get();
    if (!item) continue;
    const engine::Vector3 stored = centerScale[i];
    item->set_localScale(stored);
    engine::Ref<engine::Transform> ref(item);
    GlideHelper::DoScaleFromTo(item, 0.95f * stored.x, 1.05f * stored.x, 0.2f)
        .SetLink(item->gameObject())
        .OnComplete([ref, x = stored.x] {
          if (engine::Transform* t = ref.get())
            GlideHelper::DoScale(t, 0.95f * x, 0.1f).SetLink(t->gameObject());
        });
  }
  // The level buttons come in with the slide, so a group that waits faded out is never left
  // without its Play button.
  FadeIn(levelBtnGroup.get(), kSlideTime, gameObject());
  FadeIn(dcAndTopicBtnGroup.get(), kSlideTime, gameObject());
}

void HomePanel::RefreshElderlyUI() {
  const bool large = GameUtility::IsTestElderlyHome();
  for (const auto& obj : elderObjs)
    if (engine::GameObject* go = obj.get()) go->SetActive(large);
  if (engine::GameObject* light = levelBtnStarLightEffect.get()) light->SetActive(false);
  auto* score = scoreBtn ? dynamic_cast<engine::RectTransform*>(scoreBtn->transform()) : nullptr;
  if (large) {
    MoveUnder(themeBtn.get(), middleLayout.get());
    const bool newAnim = GameUtility::IsTestNewHomeAnim();
    if (score) {
      score->set_anchorMin({0.5f, 0.5f});
      score->set_anchorMax({0.5f, 0.5f});
      if (newAnim) {
        score->set_localScale({0.82f, 0.82f, 1});
        score->set_anchoredPosition({0, 426});
      } else {
        score->set_anchoredPosition({0, 317});
      }
    }
    if (engine::Image* light = btnLightImg.get()) light->set_enabled(newAnim);
    SetLevelTextSize(levelText.get(), newAnim ? 66 : 54);
    m_ActiveHeight = _activtiyOffsetY + 656;
    if (engine::RectTransform* l = left.get()) l->set_anchoredPosition({100, m_ActiveHeight});
    if (engine::RectTransform* r = right.get()) r->set_anchoredPosition({-100, m_ActiveHeight});
    if (middleLayout) JustSpaceBomBtn(middleLayout.get());
    if (engine::Animation* anim = levelAnimation.get())
      anim->set_enabled(GameUtility::IsTestElderlyAnimation());
  } else {
    MoveUnder(themeBtn.get(), rightLayout.get());
    if (score) {
      score->set_anchorMin({0.5f, 0.6f});
      score->set_anchorMax({0.5f, 0.6f});
      score->set_anchoredPosition({0, -14});
      score->set_localScale(engine::Vector3::one());
    }
    SetLevelTextSize(levelText.get(), 54);
    if (engine::Image* light = btnLightImg.get()) light->set_enabled(false);
    m_ActiveHeight = 422;
    if (engine::RectTransform* l = left.get()) l->set_anchoredPosition({93, m_ActiveHeight});
    if (engine::RectTransform* r = right.get()) r->set_anchoredPosition({-93, m_ActiveHeight});
    if (engine::Animation* anim = levelAnimation.get()) anim->set_enabled(false);
  }
  RefreshAdCoinsBtn();
}

void HomePanel::JustSpaceBomBtn(engine::Transform* botMid) {
  if (!botMid) return;
  auto* row = botMid->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
  if (!row) return;
  int active = 0;
  for (int i = 0; i < botMid->childCount(); ++i)
    if (botMid->GetChild(i)->gameObject()->activeSelf()) ++active;
  row->set_spacing(BottomRowSpacing(active));
  if (active == 5)
    row->set_padding(engine::RectOffset(m_RectOffset.left, m_RectOffset.right, m_RectOffset.top,
                                        m_RectOffset.bottom));
}

void HomePanel::RefreshUIAfterAnim() {
  // The theme progress and the past-level button are not part of the screen: nothing to show or
  // hide after the entry.
}

}  // namespace MainGame
