/*
 * Rebuilds its content from the level progress and the host at each opening. InitWords makes one
 * text label per bonus word, measures them all, and only then lets LevelScreenLayout::FlowLabels
 * place them, because the flow needs every size at once. OnPanelOpen then fills in the reward and
 * the progress bar from the host's counters. The labels, their sizes and the flow's positions are
 * matched purely by index, so they must stay the same length and order.
 */
#include "puzzle/screen/ExtraDialogPanel.h"

#include "engine/Font.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/logging/Log.h"
#include "presentation/panels/BackMgr.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/LevelScreenLayout.h"
#include "puzzle/screen/LevelScreenTexts.h"

namespace MainGame {

void ExtraDialogPanel::DescribeView(engine::ViewFields<ExtraDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&ExtraDialogPanel::closeBtn>("bg/+closeBtn").OnClick<&ExtraDialogPanel::OnCloseClick>();
  v.Bind<&ExtraDialogPanel::closeBtnNew>("bg/+closeBtnNew")
      .OnClick<&ExtraDialogPanel::OnCloseClick>();
  // Found beside "bg" and not below it, yet it closes the dialog just as the two close buttons do.
  v.Bind<&ExtraDialogPanel::emptyBtn>("+emptyBtn").OnClick<&ExtraDialogPanel::OnCloseClick>();
  v.Bind<&ExtraDialogPanel::wordContainer>("bg/content/+wordContainer");
  v.Bind<&ExtraDialogPanel::noWord>("bg/content/+noWord");
  v.Bind<&ExtraDialogPanel::progressBee>("bg/Progress/+progressBee");
  v.Bind<&ExtraDialogPanel::progressBeeText>("bg/Progress/+progressBeeText");
  v.Bind<&ExtraDialogPanel::rewardText>("bg/Reward/+rewardText");
  v.Bind<&ExtraDialogPanel::animRoot>("bg");
}

void ExtraDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  // The Ref is checked when back is pressed, so the callback has no effect once the dialog is
  // gone.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<ExtraDialogPanel>(this)] {
                                              if (ExtraDialogPanel* d = self.get())
                                                d->CloseSelfPanel();
                                            });
}

void ExtraDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  InitWords();
  LevelScreenHost& host = LevelScreenHost::Current();
  if (rewardText) rewardText->set_text("+" + std::to_string(host.BonusWordRewardCoins()));
  const int32_t now = host.ExtraNowCount();
  const int32_t target = host.ExtraTargetCount();
  if (progressBeeText) progressBeeText->set_text(LevelScreenTexts::Fraction(now, target));
  if (progressBee) {
    // The bar shows now / target: 3 of 10 fills 0.3, and 12 of 10 counts as full. A target of zero
    // or less also shows a full bar, which keeps the division away from zero.
    const bool full = now >= target;
    progressBee->set_fillAmount(
        full || target <= 0 ? 1.0f : static_cast<float>(now) / static_cast<float>(target));
  }
  host.ReportEvent("extra_word_dialog", {});
}

void ExtraDialogPanel::InitWords() {
  // Labels of the last opening are destroyed and their references dropped. Leftover entries would
  // make m_Labels longer than the sizes and positions, and the placing loop would index past their
  // ends.
  for (auto& label : m_Labels)
    if (label) engine::Destroy(label->gameObject());
  m_Labels.clear();
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  const std::vector<std::string> words =
      progress ? progress->findExtraWords : std::vector<std::string>{};
  // Without words, or without level progress, the container gives way to the noWord object. Both
  // branches set both objects, since an earlier opening may have left them the other way round.
  if (words.empty()) {
    if (wordContainer) wordContainer->gameObject()->SetActive(false);
    if (noWord) noWord->SetActive(true);
    return;
  }
  if (noWord) noWord->SetActive(false);
  if (!wordContainer) return;
  wordContainer->gameObject()->SetActive(true);
  // Read before the container is resized at the end, so the flow works with the size it had on
  // entry.
  const float W = wordContainer->rect().width;
  const float H = wordContainer->rect().height;
  // Decided once for all labels: in the dictionary group each gets a button, otherwise they are
  // plain text that takes no taps.
  const bool tappable = LevelScreenHost::Current().IsTestDictionary();
  std::vector<engine::Vector2> sizes;
  for (const std::string& word : words) {
    engine::GameObject* go = engine::GameObject::CreateUI(word, wordContainer.get());
    auto* text = go->AddComponent<engine::Text>();
    text->set_fontSize(wordFontSize);
    // One line a word: the label takes the word's own width.
    text->set_horizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // The font comes from the progress text. It has to be set, like the size and the text itself,
    // before the label is measured below.
    if (engine::Text* font = progressBeeText.get()) text->set_font(font->font());
    text->set_color(wordColor);
    text->set_text(word);
    text->set_raycastTarget(tappable);
    if (tappable) {
      auto* button = go->AddComponent<engine::Button>();
      // The word is captured by copy because the list it comes from is local to InitWords and is
      // gone by the time of a tap. Scene 2 makes the dictionary page through the bonus words.
      button->onClick().AddListener(
          [word] { LevelScreenHost::Current().TryShowDictionaryInfo(2, word); });
    }
    engine::RectTransform* r = go->rectTransform();
    // With the pivot at the label's top left and the anchor at the container's top centre, a
    // position is the offset from the top centre to the label's top left corner.
    r->set_pivot({0, 1});
    r->set_anchorMin({0.5f, 1});
    r->set_anchorMax({0.5f, 1});
    // The measured size serves twice: as the label's own size and, through sizes, as the input of
    // the flow.
    const engine::Vector2 size{text->preferredWidth(), text->preferredHeight()};
    r->set_sizeDelta(size);
    sizes.push_back(size);
    m_Labels.emplace_back(text);
  }
  LabelFlow flow = LevelScreenLayout::FlowLabels(sizes, W, H);
  for (size_t i = 0; i < m_Labels.size(); ++i) {
    m_Labels[i]->gameObject()->rectTransform()->set_anchoredPosition(flow.positions[i]);
    TesselFramework::Log::Log_Game("X=" + std::to_string(flow.positions[i].x) +
                                   ",Y=" + std::to_string(flow.positions[i].y) +
                                   ",text.preferredWidth=" + std::to_string(sizes[i].x) +
                                   ",text.preferredHeight=" + std::to_string(sizes[i].y));
  }
  // The container takes the height the flow reports, so it fits the lines just laid out.
  wordContainer->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, flow.height);
  m_ContentHeight = flow.height;
}

}  // namespace MainGame
