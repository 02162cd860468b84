/*
 * Builds a list of tickable words from the level's progress and posts the ticked ones. On opening,
 * Init collects the words, CreateItems clones a WordItem for each and PlaceItems arranges them
 * with LayoutRows, which needs the widths that WordItem::Init has set. A tick travels back as the
 * WordCheckRefresh event, on which the panel rescans its items to enable or disable submit.
 * SubmitClick filters the ticked words against those already recorded in the save data, hands them
 * to a background post and closes.
 */
#include "home/dialogs/WordCheckerDialogPanel.h"

#include <algorithm>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITemplate.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/levels/GameProgressMgr.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "home/dialogs/FeedbackPost.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/FloatMessagePanel.h"

namespace MainGame {

using TesselFramework::Log;

// --- WordItem --------------------------------------------------------------------------------

void WordItem::DescribeView(engine::ViewFields<WordItem>& v) {
  v.Bind<&WordItem::toggle>("+toggle");
  v.Bind<&WordItem::word>("+toggle/+word");
  // The empty path binds the item's own root, whose width Init sets.
  v.Bind<&WordItem::itemRect>("");
}

void WordItem::Awake() {
  if (engine::Toggle* t = toggle.get())
    t->onValueChanged().AddListener({this, &WordItem::OnValueChanged});
}

void WordItem::OnCloned(const engine::CloneMap& map) {
  // Redirects the bound references through the clone map, so a copy drives its own toggle and
  // label and not the template's.
  engine::RemapView(*this, map);
}

// The text must be set before the width is measured. A word 200 wide gives an item of 270; one of
// 800 would give 870 and is held at 860, which still fits a row of 870.
void WordItem::Init(const std::string& text) {
  wordStr = text;
  engine::Text* label = word.get();
  if (label) {
    label->set_text(text);
    label->set_color(isOn() ? _redColor : _grayColor);
  }
  engine::RectTransform* rect = itemRect.get();
  if (!rect || !label) return;
  const float width = std::clamp(label->preferredWidth() + kWordPadding, 0.0f, maxWidth);
  rect->set_sizeDelta({width, rect->sizeDelta().y});
}

bool WordItem::isOn() const {
  const engine::Toggle* t = toggle.get();
  return t && t->isOn();
}

void WordItem::OnValueChanged(bool on) {
  if (engine::Text* label = word.get()) label->set_color(on ? _redColor : _grayColor);
  // The event does not say which item changed; the panel looks at all of them.
  TesselFramework::EnumEventSystem::S().Send(EventID::WordCheckRefresh);
}

// --- WordCheckerArgs -------------------------------------------------------------------------

std::optional<WordCheckerArgs> WordCheckerArgs::FromText(std::string_view text,
                                                         std::string* error) {
  int32_t scene = 0;
  // The whole text has to be a number: "2" is taken, while "", "2x" and a value beyond 32 bits are
  // refused. The range is not checked here; the panel's Init treats every scene other than 2 as
  // the found words.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scene);
  if (ec != std::errc() || end != text.data() + text.size()) {
    if (error)
      *error =
          "takes the scene, 1 (found words) or 2 (bonus words), not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return WordCheckerArgs{scene};
}

// --- WordCheckerDialogPanel ------------------------------------------------------------------

void WordCheckerDialogPanel::DescribeView(engine::ViewFields<WordCheckerDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&WordCheckerDialogPanel::animRoot>("bg");
  v.Bind<&WordCheckerDialogPanel::closeBtn>("bg/title/+closeBtn")
      .OnClick<&WordCheckerDialogPanel::OnClickClose>();
  v.Bind<&WordCheckerDialogPanel::submitBtn>("bg/+submitBtn")
      .OnClick<&WordCheckerDialogPanel::SubmitClick>();
  v.Bind<&WordCheckerDialogPanel::wordContent>("bg/ScrollView/Viewport/+wordContent");
}

// Fills rows greedily and centres each one. With widths 400, 400 and 300, all 80 high, the first
// two take 400 + 30 + 400 = 830; the third would make 1160, over 870, so it wraps. Row 0 has x 20
// and 450 at y -32, row 1 has x 285 at y -141, and the height is 80 + 29 + 80 + 64 = 253.
WordCheckerDialogPanel::Layout WordCheckerDialogPanel::LayoutRows(
    const std::vector<engine::Vector2>& sizes) {
  Layout out;
  const size_t n = sizes.size();
  out.positions.resize(n);
  out.rows.resize(n);
  // Returned here because n - 1 below would wrap round for an empty list; the height stays 0,
  // without margins.
  if (n == 0) return out;
  int row = 0;
  auto place = [&](size_t a, size_t b) {
    // Row spacing relies on all items having one height, since the rows above are measured by this
    // row's first item.
    const float y = -(_top + static_cast<float>(row) * (sizes[a].y + _paddingH));
    float rowWidth = 0;
    for (size_t i = a; i <= b; ++i)
      rowWidth += sizes[i].x + (i > a ? _paddingW : 0);
    float x = (_viewWidth - rowWidth) / 2;
    for (size_t i = a; i <= b; ++i) {
      out.positions[i] = {x, y};
      out.rows[i] = row;
      x += sizes[i].x + _paddingW;
    }
    out.height += (row == 0 ? 0 : _paddingH) + sizes[a].y;
    ++row;
  };
  size_t first = 0;
  float running = 0;
  for (size_t i = 0; i < n; ++i) {
    running += sizes[i].x + _paddingW;
    // The running width carries a gap after its last item, which is taken off before comparing.
    // The i > first test gives an item wider than the view a row to itself and keeps i - 1 from
    // wrapping below zero.
    if (running - _paddingW > _viewWidth && i > first) {
      place(first, i - 1);
      first = i;
      running = sizes[i].x + _paddingW;
    }
  }
  place(first, n - 1);
  out.height += _top + _bom;
  return out;
}

int32_t WordCheckerDialogPanel::WordListTag(int32_t contentTag) {
  const GameData& data = SaveDataMgr::S().GetGameData();
  if (contentTag == 1) return data.wordTestGroup;
  if (contentTag == 2) return data.fixBoardGroup;
  return 0;
}

void WordCheckerDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<WordCheckerDialogPanel>(this)] {
                                              if (WordCheckerDialogPanel* dialog = self.get())
                                                dialog->CloseSelfPanel();
                                            });
}

void WordCheckerDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  if (const WordCheckerArgs* open = args.Find<WordCheckerArgs>()) _scence = open->scene;
  RegisterEvent(
      EventID::WordCheckRefresh,
      TesselFramework::OnEvent([this](int32_t, TesselFramework::EventArgs&) { RefreshBtn(); }));
  Init();
}

void WordCheckerDialogPanel::Init() {
  if (engine::Button* submit = submitBtn.get()) submit->set_interactable(false);
  _wordList.clear();
  if (const auto progress = GameProgressMgr::S().LevelProgress()) {
    if (_scence == 2) {
      _wordList = progress->findExtraWords;
    } else {
      // Goes through the level's words and not the found ones, to keep the level's order: for
      // words A, B, C found as C then A, the list is A, C.
      for (const std::string& w : progress->words)
        if (std::find(progress->findWords.begin(), progress->findWords.end(), w) !=
            progress->findWords.end())
          _wordList.push_back(w);
    }
  }
  CreateItems();
}

void WordCheckerDialogPanel::CreateItems() {
  if (_wordList.empty()) return;
  for (const auto& item : _wordItems)
    if (WordItem* old = item.get()) engine::Destroy(old->gameObject());
  _wordItems.clear();
  auto tmpl = LoadPageRes("Resources/UI/Widgets/WordItem").As<engine::UITemplate>();
  engine::RectTransform* content = wordContent.get();
  if (!tmpl || !content) return;
  for (const std::string& w : _wordList) {
    engine::GameObject* copy = engine::Instantiate(*tmpl, content);
    if (!copy) continue;
    if (WordItem* item = copy->GetComponent<WordItem>()) {
      item->Init(w);
      // A copy without a WordItem is not kept, so _wordItems can be shorter than _wordList and the
      // two must not be matched by index.
      _wordItems.emplace_back(item);
    }
  }
  PlaceItems();
}

void WordCheckerDialogPanel::PlaceItems() {
  std::vector<engine::Vector2> sizes;
  for (const auto& item : _wordItems) {
    const engine::RectTransform* rect = item.get() ? item->itemRect.get() : nullptr;
    // A missing item still adds an empty size, so that sizes, positions and _wordItems share one
    // index.
    sizes.push_back(rect ? rect->sizeDelta() : engine::Vector2{});
  }
  const Layout layout = LayoutRows(sizes);
  for (size_t i = 0; i < _wordItems.size(); ++i)
    if (engine::RectTransform* rect = _wordItems[i].get() ? _wordItems[i]->itemRect.get() : nullptr)
      rect->set_anchoredPosition(layout.positions[i]);
  if (engine::RectTransform* content = wordContent.get())
    content->set_sizeDelta({content->sizeDelta().x, layout.height});
}

void WordCheckerDialogPanel::RefreshBtn() {
  bool any = false;
  for (const auto& item : _wordItems)
    any = any || (item.get() && item->isOn());
  if (engine::Button* submit = submitBtn.get()) submit->set_interactable(any);
}

void WordCheckerDialogPanel::SubmitClick() {
  TesselFramework::FloatMessagePanel::ShowFloatMsg(
      TesselFramework::I18NMgr::S().GetCurrentLanguageStr("feedback_received"));
  // The words are taken, and recorded as reported, now: before the post and whatever its outcome.
  GameData& data = SaveDataMgr::S().GetGameData();
  const int32_t level = GameProgressMgr::S().CurrentLevelNum();
  std::vector<std::string> words;
  for (const auto& item : _wordItems) {
    const WordItem* w = item.get();
    // Leaves out words recorded earlier for this level: with A and B ticked and A reported before,
    // only B is posted and recorded.
    if (!w || !w->isOn() || data.IsReportWord(level, w->wordStr)) continue;
    words.push_back(w->wordStr);
    data.ReportWord(level, w->wordStr);
  }
  // Run by the application object because the dialog closes in this same call; the reply handler
  // captures nothing and only logs.
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(FeedbackPost::Send(
      WordNetHelper::misspelled,
      FeedbackPost::WordsBody(level, words, WordListTag(GameProgressMgr::S().wordListTag)),
      [](bool ok, const std::string&) {
        if (ok)
          Log::Log_Net("新版反馈提交成功");
        else
          Log::ErrorLog_Net("新版反馈提交失败");
      }));
  CloseSelfPanel();
}

}  // namespace MainGame
