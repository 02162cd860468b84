/*
 * Builds the level browser's chapters, each with a row of medals for its level ranges and one set
 * of level buttons. InitChapter opens the chapter in state 1, and the first opening creates the
 * medals; selecting a medal calls back into its ChapterItem, which points the level buttons at
 * that medal's range. The buttons are created once and then reused for other ranges. State 0 means
 * locked throughout, and state 1 marks the part that holds the player's current level. Changes of
 * height go through the chapter's Rebuild to the browser.
 */
#include "home/topics/LevelSelectItems.h"

#include "base/Format.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "home/topics/LevelSelectPanel.h"
#include "home/topics/LevelSelectRules.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/panels/UIMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

namespace {

int32_t UnlockLevel() {
  return SaveDataMgr::S().GetLevelData().unlockLevel;
}

// The open browser: the one the panel manager knows, else the one this part is built under
// (while the browser is still being made).
LevelSelectPanel* FindBrowser(const engine::Component* part) {
  if (auto* ui = TesselFramework::UIMgr::S()) {
    if (auto* open = ui->FindPanel<LevelSelectPanel>()) return open;
  }
  return part->gameObject()->GetComponentInParent<LevelSelectPanel>(true);
}

// A part the template does not have is skipped, so callers need no test of their own.
void SetShown(const engine::Ref<engine::GameObject>& ref, bool on) {
  if (engine::GameObject* o = ref.get()) o->SetActive(on);
}

std::shared_ptr<engine::Material> GrayIconMaterial() {
  std::shared_ptr<engine::Shader> shader = engine::Shader::Find("UIGrayShader");
  // Registered just when Find has nothing, so later calls get the existing shader; the material is
  // new at each call.
  if (!shader) shader = engine::Shader::Register("UIGrayShader");
  auto material = std::make_shared<engine::Material>(shader);
  material->SetColor("_GrayColor", engine::Color{0.3f, 0.59f, 0.11f, 1});
  return material;
}

}  // namespace

// --- LevelSelectLevelItem ------------------------------------------------------------------------

void LevelSelectLevelItem::DescribeView(engine::ViewFields<LevelSelectLevelItem>& v) {
  // The click is not bound here, unlike on the medals: InitLevel adds it once the browser is
  // found.
  v.Bind<&LevelSelectLevelItem::btnImg>("");
  v.Bind<&LevelSelectLevelItem::levelBtn>("");
  v.Bind<&LevelSelectLevelItem::levelNumText>("+levelNumText");
  v.Bind<&LevelSelectLevelItem::levelText>("+levelText");
  v.Bind<&LevelSelectLevelItem::locked>("+locked");
  v.Bind<&LevelSelectLevelItem::lockIcon>("+locked/+lockIcon");
  v.Bind<&LevelSelectLevelItem::lockIconShowTitle>("+locked/+lockIconShowTitle");
  v.Bind<&LevelSelectLevelItem::selected>("+selected");
}

void LevelSelectLevelItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// Points the button at a level and redraws it. It returns false, changing nothing, before
// InitLevel has found the browser, and false with the button hidden when the level lies past the
// browser's list.
bool LevelSelectLevelItem::Show(int32_t newLevel) {
  LevelSelectPanel* browser = m_SelectPanel.get();
  if (!browser) return false;
  level = newLevel;
  // Read again at each call, so a reused button follows progress made since it was created.
  _currentLevel = UnlockLevel();
  if (level > static_cast<int32_t>(browser->levelInfos.size())) {
    gameObject()->SetActive(false);
    return false;
  }
  // The button may have been hidden by an earlier range that ran past the last level.
  gameObject()->SetActive(true);
  if (engine::Image* bg = btnImg.get()) bg->set_color(level % 2 == 1 ? color1 : color2);
  _levelState = LevelSelectRules::LevelState(level, _currentLevel);
  UpdateLevelState();
  return true;
}

void LevelSelectLevelItem::InitLevel(int32_t newLevel) {
  m_SelectPanel = engine::Ref<LevelSelectPanel>(FindBrowser(this));
  if (!m_SelectPanel.get()) return;
  Show(newLevel);
  // The listener is added here and not in Show, which runs for each new range; otherwise one click
  // would start the level several times. OnBtnClick reads the level at the time of the click, so a
  // reused button starts the one it shows.
  if (engine::Button* b = levelBtn.get())
    b->onClick().AddListener({this, &LevelSelectLevelItem::OnBtnClick});
}

void LevelSelectLevelItem::RefreshLevel(int32_t newLevel) {
  Show(newLevel);
}

void LevelSelectLevelItem::UpdateLevelState() {
  // Both marks are cleared first, because the button may still carry them from the level it showed
  // before.
  SetShown(lockIconShowTitle, false);
  SetShown(selected, false);
  const bool open = _levelState != 0;
  SetShown(lockIcon, !open);
  if (engine::Text* t = levelText.get()) t->gameObject()->SetActive(open);
  if (_levelState == 1) SetShown(selected, true);
  if (engine::Text* n = levelNumText.get()) n->set_text(std::to_string(level));
  engine::Text* t = levelText.get();
  LevelSelectPanel* browser = m_SelectPanel.get();
  if (!t || !browser) return;
  const GameProgressMgr& progress = GameProgressMgr::S();
  // The level in progress takes its title from the running game's own topic, or stays blank
  // without one. Others read the browser's list, where level 5 is at index 4.
  if (level == progress.CurrentLevelNum()) {
    const auto play = progress.LevelProgress();
    t->set_text(play ? play->topic : std::string());
  } else if (level >= 1 && static_cast<size_t>(level) <= browser->levelInfos.size()) {
    t->set_text(browser->levelInfos[static_cast<size_t>(level - 1)].title);
  }
}

void LevelSelectLevelItem::OnBtnClick() {
  // Reported before the lock test, so clicks on locked levels are counted too.
  EventReportMgr::S().ReportEvent("past_level_click", "level", level);
  if (_levelState == 0) return;
  GameMgr::S().PlayOldLevel(level);
}

// --- LevelSelectMedalItem ------------------------------------------------------------------------

void LevelSelectMedalItem::DescribeView(engine::ViewFields<LevelSelectMedalItem>& v) {
  v.Bind<&LevelSelectMedalItem::unLocked>("+unLocked");
  v.Bind<&LevelSelectMedalItem::medalBtn>("+unLocked").OnClick<&LevelSelectMedalItem::OnBtnClick>();
  v.Bind<&LevelSelectMedalItem::medalIcon>("+unLocked/+medalIcon");
  v.Bind<&LevelSelectMedalItem::locked>("+locked");
  v.Bind<&LevelSelectMedalItem::lockedBtn>("+locked")
      .OnClick<&LevelSelectMedalItem::OnLockedBtnClick>();
  v.Bind<&LevelSelectMedalItem::selected>("+selected");
  v.Bind<&LevelSelectMedalItem::arrow>("+arrow");
  v.Bind<&LevelSelectMedalItem::rangeText>("+rangeText");
}

void LevelSelectMedalItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

void LevelSelectMedalItem::InitMedalItem(int32_t start, int32_t end, int32_t current,
                                         ChapterItem* chapter) {
  // The range and the chapter must be stored before SelectMedal below, which passes them on to the
  // level buttons.
  _startLevel = start;
  _endLevel = end;
  _curLevel = current;
  _chapterItem = engine::Ref<ChapterItem>(chapter);
  if (engine::Text* t = rangeText.get()) t->set_text(base::Format("{0}-{1}", start, end));
  SetSelected(false);
  _medalState = LevelSelectRules::RangeState(current, {start, end});
  if (_medalState == 1) {
    SelectMedal();
    // State 3 is state 1 for the test group: UpdateState treats both as current, while SetSelected
    // shows the selected mark for 3 alone.
    if (_isTestGroup) _medalState = 3;
  }
  UpdateState();
}

void LevelSelectMedalItem::UpdateState() {
  const bool open = _medalState != 0;
  SetShown(locked, !open);
  SetShown(unLocked, open);
  if (!open) return;
  if (!grayMaterial) grayMaterial = GrayIconMaterial();
  const bool current = _medalState == 1 || _medalState == 3;
  // States 1 and 3 draw the icon gray; an open medal in another state gets no special material and
  // keeps its own colours.
  if (engine::Image* icon = medalIcon.get()) icon->set_material(current ? grayMaterial : nullptr);
}

void LevelSelectMedalItem::SetSelected(bool on) {
  _isSelected = on;
  SetShown(selected, on && _medalState == 3);
  SetShown(arrow, on);
}

void LevelSelectMedalItem::SelectMedal() {
  ChapterItem* chapter = _chapterItem.get();
  if (!chapter) return;
  chapter->RefreshLevels(_startLevel, _endLevel);
  // RefreshMedal deselects all of the chapter's medals, this one included, so it has to run before
  // SetSelected(true).
  chapter->RefreshMedal();
  SetSelected(true);
}

void LevelSelectMedalItem::OnBtnClick() {
  SelectMedal();
}

// --- ChapterItem ---------------------------------------------------------------------------------

void ChapterItem::DescribeView(engine::ViewFields<ChapterItem>& v) {
  v.Bind<&ChapterItem::chapterClose>("+chapterClose");
  v.Bind<&ChapterItem::openBtn>("+chapterClose").OnClick<&ChapterItem::OnClickOpenBtn>();
  v.Bind<&ChapterItem::title>("+chapterClose/+title");
  v.Bind<&ChapterItem::chapterText>("+chapterClose/+chapterText");
  v.Bind<&ChapterItem::chapterOpen>("+chapterOpen");
  v.Bind<&ChapterItem::titleOpen>("+chapterOpen/+titleOpen");
  v.Bind<&ChapterItem::chapterTextOpen>("+chapterOpen/+chapterTextOpen");
  v.Bind<&ChapterItem::closeBtn>("+chapterOpen/+closeBtn").OnClick<&ChapterItem::OnClickCloseBtn>();
  v.Bind<&ChapterItem::medalContent>("+chapterOpen/+medalContent");
  v.Bind<&ChapterItem::levelContent>("+chapterOpen/+levelContent");
  v.Bind<&ChapterItem::medalItem>("+medalItem");
  v.Bind<&ChapterItem::levelItem>("+levelItem");
}

void ChapterItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// Sets the chapter up for levels start to end. The fields come before OpenList, which may create
// medals from them at once.
void ChapterItem::InitChapter(int32_t start, int32_t end, int32_t number) {
  _panel = engine::Ref<LevelSelectPanel>(FindBrowser(this));
  if (engine::Text* t = title.get()) t->set_text(base::Format("CHAPTER {0}", number));
  _startLevel = start;
  _endLevel = end;
  _len = LevelSelectRules::MedalLength(end);
  _currentLevel = UnlockLevel();
  // Must be read before OpenList stretches the view, since OnClickCloseBtn folds the chapter back
  // to this height.
  _foldedHeight = static_cast<engine::RectTransform*>(transform())->rect().height;
  _chapterState = LevelSelectRules::RangeState(_currentLevel, {start, end});
  if (_chapterState == 1) OpenList();
  UpdateChapterState();
}

void ChapterItem::UpdateChapterState() {
  SetShown(chapterOpen, _isOpen);
  SetShown(chapterClose, !_isOpen);
  if (engine::GameObject* folded = chapterClose.get()) {
    engine::Transform* view = folded->transform();
    // These two marks are found by their position under the folded view, so reordering the
    // template's children changes what is switched: index 2 for state 2, index 3 for a locked
    // chapter. State 1 shows neither.
    if (view->childCount() > 2) view->GetChild(2)->gameObject()->SetActive(_chapterState == 2);
    if (view->childCount() > 3) view->GetChild(3)->gameObject()->SetActive(_chapterState == 0);
  }
  const std::string range = base::Format("{0}-{1}", _startLevel, _endLevel);
  if (engine::Text* t = chapterText.get()) t->set_text(range);
  if (engine::Text* t = chapterTextOpen.get()) t->set_text(range);
  if (engine::Text* t = titleOpen.get()) t->set_text(title.get() ? title->text() : std::string());
}

void ChapterItem::OnClickOpenBtn() {
  if (_chapterState == 0) return;
  // A chapter in state 1 already got its buttons from its current medal. Another one has no medal
  // selected by itself, so its first range is shown: with a start of 101 and a length of 20,
  // levels 101 to 120.
  if (!_isLevelInited) InitLevels(_startLevel, _startLevel + _len - 1);
  // Comes before OpenList, so that this chapter ends up open whichever ones the browser folds.
  if (LevelSelectPanel* browser = _panel.get()) browser->CloseChapters();
  OpenList();
}

void ChapterItem::OpenList() {
  if (_chapterState == 0) return;
  if (!_isMedalInited) InitMedals();
  _isOpen = true;
  UpdateChapterState();
  // The new height is set before Rebuild, so the browser lays out the chapters with it.
  static_cast<engine::RectTransform*>(transform())
      ->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 0,
                                      LevelSelectRules::kOpenHeight);
  Rebuild();
}

void ChapterItem::InitMedals() {
  // Set at the start, so a template without its medal parts is not tried again at each opening.
  _isMedalInited = true;
  engine::GameObject* source = medalItem.get();
  engine::RectTransform* parent = medalContent.get();
  if (!source || !parent) return;
  for (int32_t k = 0; k < LevelSelectRules::kMedals; ++k) {
    engine::GameObject* copy = engine::Instantiate(source, parent);
    copy->SetActive(true);
    auto* medal = copy->GetComponent<LevelSelectMedalItem>();
    if (!medal) continue;
    // The medal joins the list before InitMedalItem, which may select it and thereby walk this
    // list through RefreshMedal.
    _medalItems.emplace_back(medal);
    const LevelSelectRules::Range range = LevelSelectRules::Medal(_startLevel, _len, k);
    medal->InitMedalItem(range.start, range.end, _currentLevel, this);
  }
}

void ChapterItem::InitLevels(int32_t start, int32_t end) {
  _isLevelInited = true;
  engine::GameObject* source = levelItem.get();
  engine::RectTransform* parent = levelContent.get();
  if (!source || !parent) return;
  // Both ends are included: 21 to 40 makes 20 buttons. Levels past the browser's list get a button
  // too, hidden by Show, so a button's place in the list still gives its offset from the range's
  // start.
  for (int32_t level = start; level <= end; ++level) {
    engine::GameObject* copy = engine::Instantiate(source, parent);
    copy->SetActive(true);
    auto* button = copy->GetComponent<LevelSelectLevelItem>();
    if (!button) continue;
    _levelItems.emplace_back(button);
    button->InitLevel(level);
  }
}

// Moves the existing buttons to a new range. The first call creates them and so fixes their
// number; after that only start counts: with a start of 41, the button at k = 3 shows level 44.
void ChapterItem::RefreshLevels(int32_t start, int32_t end) {
  if (!_isLevelInited) InitLevels(start, end);
  for (size_t k = 0; k < _levelItems.size(); ++k) {
    if (LevelSelectLevelItem* button = _levelItems[k].get())
      button->RefreshLevel(start + static_cast<int32_t>(k));
  }
}

void ChapterItem::RefreshMedal() {
  for (const auto& ref : _medalItems) {
    if (LevelSelectMedalItem* medal = ref.get()) medal->SetSelected(false);
  }
}

void ChapterItem::OnClickCloseBtn() {
  _isOpen = false;
  UpdateChapterState();
  // Folded again at its own height (the open view's height is for the medals and buttons).
  static_cast<engine::RectTransform*>(transform())
      ->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 0, _foldedHeight);
  if (_panel.get()) Rebuild();
}

void ChapterItem::CloseChapter() {
  // A folded chapter is left alone, which spares it the resize and the browser a new layout.
  if (_isOpen) OnClickCloseBtn();
}

void ChapterItem::Rebuild() {
  if (LevelSelectPanel* browser = _panel.get()) browser->ForceRefreshSize();
}

}  // namespace MainGame
