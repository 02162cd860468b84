/*
 * Draws one box from the temple record and runs its reward pop-up. Refresh reads the current level
 * and the claimed list anew on each call, so it can be repeated after a claim. A click goes no
 * further than the callback handed to Init; the page decides what it means and answers through
 * Refresh or SetPop.
 */
#include "modes/hiddentemple/HiddenTempleBox.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "modes/hiddentemple/HiddenTempleSystem.h"
#include "presentation/resources/SpriteLoader.h"

namespace MainGame {

namespace {

void Show(engine::Image* image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void HiddenTempleBox::DescribeView(engine::ViewFields<HiddenTempleBox>& v) {
  v.Bind<&HiddenTempleBox::level_Image>("+level");
  v.Bind<&HiddenTempleBox::level_HorizontalLayoutGroup>("+level");
  v.Bind<&HiddenTempleBox::curLevel_Image>("+curLevel");
  v.Bind<&HiddenTempleBox::curLevel_HorizontalLayoutGroup>("+curLevel");
  v.Bind<&HiddenTempleBox::collect>("+collect");
  v.Bind<&HiddenTempleBox::light>("+collect/+light");
  v.Bind<&HiddenTempleBox::calimed>("+calimed");
  v.Bind<&HiddenTempleBox::boxBtn>("+boxBtn").OnClick<&HiddenTempleBox::OnBoxClick>();
  v.Bind<&HiddenTempleBox::pop>("+pop");
}

void HiddenTempleBox::Awake() {
  if (engine::Button* button = boxBtn.get()) button->gameObject()->set_tag(kButtonTag);
}

void HiddenTempleBox::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void HiddenTempleBox::Init(std::function<void(int32_t)> onBoxClick) {
  _onBoxClick = std::move(onBoxClick);
  CreateReward();
}

// Sets the pop-up's scale to zero directly, without a tween, so the box starts with it closed and
// no animation to be seen.
void HiddenTempleBox::CreateReward() {
  Refresh();
  if (engine::RectTransform* p = pop.get()) p->set_localScale({0, 0, 0});
  _isPop = false;
}

void HiddenTempleBox::Refresh() {
  auto& temple = PlayerArchitecture::Interface().GetSystem<HiddenTempleSystem>();
  const int32_t level = temple.curLevel();
  // The conditional yields a temporary list, which the const reference keeps alive to the end of
  // the function. Without a record the list is empty and the box counts as not opened.
  const auto& claimed =
      temple.hiddenTempleData ? temple.hiddenTempleData->claimBoxId : std::vector<int32_t>{};
  const bool opened = std::find(claimed.begin(), claimed.end(), index) != claimed.end();
  // With level 2 and claimed {0}, box 0 gets "hidden_box1_2", box 1 gets "hidden_box2_1" and the
  // ready mark, and box 2 is the current one.
  const bool passed = index < level;
  m_SpriteName = "hidden_box" + std::to_string(index + 1) + (passed && opened ? "_2" : "_1");
  if (engine::Button* button = boxBtn.get()) {
    auto* image = button->gameObject()->GetComponent<engine::Image>();
    if (auto sprite = TesselFramework::SpriteLoader::S().GetSpriteByName(m_SpriteName);
        image && sprite)
      image->set_sprite(std::move(sprite));
  }
  Show(collect.get(), passed && !opened);
  Show(calimed.get(), passed && opened);
  Show(curLevel_Image.get(), index == level);
  Show(level_Image.get(), (passed && !opened) || index > level);
}

void HiddenTempleBox::OnBoxClick() {
  if (_onBoxClick) _onBoxClick(index);
}

void HiddenTempleBox::SetPop(bool isPop) {
  engine::RectTransform* p = pop.get();
  // An earlier sequence must go first, or its closing step would shrink a pop-up just reopened and
  // its callback would clear _isPop too soon.
  m_PopTween.Kill();
  _isPop = isPop;
  if (!p) return;
  engine::Sequence s = engine::Tweens::NewSequence();
  s.Append(engine::TweenScale(p, isPop ? 1.0f : 0.0f, kPopTime));
  if (isPop) {
    s.AppendInterval(kPopStay);
    s.Append(engine::TweenScale(p, 0.0f, kPopTime));
    // Runs after 0.2 + 3.0 + 0.2 seconds. Until then isPop() stays true, so a click during the
    // wait closes the pop-up instead of opening it again.
    s.AppendCallback([this] { _isPop = false; });
  }
  s.SetLink(gameObject());
  m_PopTween = s;
}

}  // namespace MainGame
