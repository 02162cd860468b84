// HiddenTemplePanel: the view, set-up and opening, the level routine and its drawing, the brick
// taps, the pickaxe button and the boxes. The timed sequences are in HiddenTemplePanel_Anim.cpp.
#include "modes/hiddentemple/HiddenTemplePanel.h"

#include <algorithm>
#include <string>

#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "flow/features/FunctionMgr.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "home/HomeHost.h"
#include "home/HomePanel.h"
#include "modes/hiddentemple/BrickItem.h"
#include "modes/hiddentemple/HiddenBrickInput.h"
#include "modes/hiddentemple/HiddenTempleBox.h"
#include "modes/hiddentemple/HiddenTempleGuidePanels.h"
#include "modes/hiddentemple/HiddenTempleSystem.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/SingleRewardEffect.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "presentation/tweens/GlideHelper.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::GlideHelper;
using TesselFramework::Log;
using Cell = HiddenTempleData::Cell;

namespace {

constexpr int32_t kAdClaims = 3;     // claims a day: the free one and two videos
constexpr float kFoundPause = 0.4f;  // seconds from a found gem to its flight
constexpr float kPropSlide = 0.2f;   // seconds the pickaxe counter slides
constexpr float kFlySize = 400.0f;   // the pickaxe flight's icon side
constexpr float kFlyTime = 0.5f;     // seconds
constexpr float kFlyRefresh = 1.0f;  // seconds from a flight to the counter's refresh

// Takes a reference to any component type, since the page's views are of several kinds. One that
// resolves to null is skipped, so callers need no check of their own.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
  if (T* t = ref.get()) t->gameObject()->SetActive(shown);
}

void PlaySound(const char* name) {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySoundShoot(name);
}

std::string Localised(const std::string& key) {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

void SetText(const engine::Ref<TesselFramework::MyText>& label, const std::string& text) {
  if (TesselFramework::MyText* t = label.get()) t->set_text(text);
}

}  // namespace

void HiddenTemplePanel::DescribeView(engine::ViewFields<HiddenTemplePanel>& v) {
  v.Include<AbstractPanel>();
  // The prefixes end in a slash so that child names can be appended directly; a new view under one
  // of these nodes should be built from its prefix.
  const std::string content = "safe/++content/";
  const std::string top = "safe/top/";
  const std::string gem = "safe/top/gemGo/+rectMask/";
  const std::string layers = gem + "content/";
  v.Bind<&HiddenTemplePanel::allPassMask>("safe/+allPassMask");
  // One object is bound under three types: its rectangle is sized by DrawGrid, its input component
  // turns presses into cells, and its raycast target is a view of its own.
  v.Bind<&HiddenTemplePanel::content_RectTransform>("safe/++content");
  v.Bind<&HiddenTemplePanel::content_HiddenBrickInput>("safe/++content");
  v.Bind<&HiddenTemplePanel::content_RaycastTarget>("safe/++content");
  v.Bind<&HiddenTemplePanel::propGo>(content + "+propGo");
  v.Bind<&HiddenTemplePanel::propNum>(content + "+propGo/+propNum");
  v.Bind<&HiddenTemplePanel::propImg>(content + "+propGo/+propImg");
  v.Bind<&HiddenTemplePanel::answer>(content + "+answer");
  v.Bind<&HiddenTemplePanel::bricks>(content + "+bricks");
  v.Bind<&HiddenTemplePanel::contentMask>(content + "+contentMask");
  v.Bind<&HiddenTemplePanel::adBtn>(content + "+adBtn").OnClick<&HiddenTemplePanel::AdClick>();
  v.Bind<&HiddenTemplePanel::adFree>(content + "+adBtn/+adFree");
  v.Bind<&HiddenTemplePanel::adCount>(content + "+adBtn/+adCount");
  v.Bind<&HiddenTemplePanel::adCountText_MyText>(content + "+adBtn/+adCount/+adCountText");
  v.Bind<&HiddenTemplePanel::boxMask>(top + "+boxMask");
  v.Bind<&HiddenTemplePanel::guideContinue>(top + "+boxMask/+guideContinue");
  v.Bind<&HiddenTemplePanel::progress>(top + "box/Image/+progress");
  v.Bind<&HiddenTemplePanel::selectGo>(top + "box/+selectGo");
  v.Bind<&HiddenTemplePanel::timeGo>(top + "box/title/+timeGo");
  v.Bind<&HiddenTemplePanel::time>(top + "box/title/+timeGo/+time");
  // Here the node itself is wanted, not a child, so the closing slash is cut:
  // "safe/top/gemGo/+rectMask/" becomes "safe/top/gemGo/+rectMask".
  v.Bind<&HiddenTemplePanel::rectMask_RectMask2D>(gem.substr(0, gem.size() - 1));
  v.Bind<&HiddenTemplePanel::guideBrick>(gem + "+guideBrick");
  v.Bind<&HiddenTemplePanel::gemBack>(layers + "+gemBack");
  v.Bind<&HiddenTemplePanel::gemBackBg>(layers + "+gemBack/+gemBackBg");
  v.Bind<&HiddenTemplePanel::gemBackMask_Mask>(layers + "+gemBack/+gemBackMask");
  v.Bind<&HiddenTemplePanel::gemBackContent>(layers + "+gemBack/+gemBackMask/+gemBackContent");
  v.Bind<&HiddenTemplePanel::gemCenterMask_Image>(layers + "+gemCenterMask");
  v.Bind<&HiddenTemplePanel::pillarMask>(layers + "+gemCenterMask/+pillarMask");
  v.Bind<&HiddenTemplePanel::pillar>(layers + "+gemCenterMask/+pillarMask/+pillar");
  v.Bind<&HiddenTemplePanel::box>(layers + "+gemCenterMask/+pillarMask/+pillar/+box");
  v.Bind<&HiddenTemplePanel::gemFront>(layers + "+gemFront");
  v.Bind<&HiddenTemplePanel::gemBg>(layers + "+gemFront/+gemBg");
  v.Bind<&HiddenTemplePanel::gemFrontMask_Mask>(layers + "+gemFront/+gemFrontMask");
  v.Bind<&HiddenTemplePanel::gemContent>(layers + "+gemFront/+gemFrontMask/+gemContent");
  v.Bind<&HiddenTemplePanel::closeBtn>(gem + "+closeBtn")
      .OnClick<&HiddenTemplePanel::OnCloseClick>();
  v.Bind<&HiddenTemplePanel::guideBtn>(gem + "+guideBtn")
      .OnClick<&HiddenTemplePanel::OnGuideClick>();
  v.Bind<&HiddenTemplePanel::gemMask>(gem + "+gemMask");
  v.Bind<&HiddenTemplePanel::gemMaskBtn>(gem + "+gemMask/+gemMaskBtn")
      .OnClick<&HiddenTemplePanel::OnGemMaskBtnClick>();
  v.Bind<&HiddenTemplePanel::gemMaskpropGo>(gem + "+gemMask/+gemMaskpropGo");
  v.Bind<&HiddenTemplePanel::gemMaskPropNum>(gem + "+gemMask/+gemMaskpropGo/+gemMaskPropNum");
  v.Bind<&HiddenTemplePanel::hand>(gem + "+gemMask/+hand");
  v.Bind<&HiddenTemplePanel::gemContentMask>(gem + "+gemContentMask");
  v.Bind<&HiddenTemplePanel::guideGemContent>(gem + "+gemContentMask/+guideGemContent");
  v.Bind<&HiddenTemplePanel::boxContent>("safe/top/gemGo/+boxContent");
  v.Bind<&HiddenTemplePanel::allMask>("safe/+allMask")
      .OnClick<&HiddenTemplePanel::OnAllMaskBtnClick>();
  v.Bind<&HiddenTemplePanel::allMaskpropGo>("safe/+allMask/+allMaskpropGo");
  v.Bind<&HiddenTemplePanel::allMaskPropNum>("safe/+allMask/+allMaskpropGo/+allMaskPropNum");
  v.Bind<&HiddenTemplePanel::guideBrickItem>("safe/+guideBrickItem");
}

// Gives null when there is no UIMgr, so callers must check the result.
HiddenTemplePanel* HiddenTemplePanel::Current() {
  auto* ui = TesselFramework::UIMgr::S();
  return ui ? ui->FindPanel<HiddenTemplePanel>() : nullptr;
}

HiddenTempleSystem& HiddenTemplePanel::System() const {
  return PlayerArchitecture::Interface().GetSystem<HiddenTempleSystem>();
}

// --- Creation and opening ------------------------------------------------------------------------

void HiddenTemplePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  std::string error;
  // Loaded once for the page's life; RefreshAd puts it on the pickaxe button when the day's claims
  // are used up.
  _garyMaterial = engine::AssetSource::current().LoadMaterial("UI/Materials/UIGrayMat", &error);
  TesselFramework::CloseOnBack(this);
}

void HiddenTemplePanel::InitBoxes() {
  for (const auto& ref : boxes)
    if (HiddenTempleBox* b = ref.get()) b->Init([this](int32_t index) { ClickBox(index); });
}

void HiddenTemplePanel::OnPanelOpen(const TesselFramework::PanelArgs& /*args*/) {
  // The system and the boxes are set up at the first opening rather than at creation, so that a
  // page built without being opened (the template viewer) makes no level.
  if (!m_BoxesReady) {
    m_BoxesReady = true;
    // Fetched before the boxes are set up, because Init leads to HiddenTempleBox::Refresh, which
    // reads the level and claims from this system.
    System();
    InitBoxes();
  }
  RegisterEvent(EventID::OnNextDay,
                TesselFramework::OnEvent(this, &HiddenTemplePanel::HandleEvent));
  ResetUI();
  TryRefreshTime();
  InitConfig();
  m_LevelRoutine = StartCoroutine(InitLevel());
  // Follows the start of InitLevel because DrawUnlockGems, at its end, reads _unlockGemIndex,
  // which InitLevel fills, and adds to _gemImages, which InitLevel empties.
  RefreshProgress();
}

void HiddenTemplePanel::OnClose() {
  AbstractPanel::OnClose();
  if (auto* ui = TesselFramework::UIMgr::S()) ui->OpenPanel<HomePanel>();
}

// The id is ignored because OnPanelOpen registers this handler for OnNextDay alone.
void HiddenTemplePanel::HandleEvent(int32_t /*id*/, TesselFramework::EventArgs& /*args*/) {
  if (System().hiddenTempleData) System().hiddenTempleData->NextDay();
}

void HiddenTemplePanel::OnCloseClick() {
  CloseSelfPanel();
}

void HiddenTemplePanel::OnGuideClick() {
  if (auto* ui = TesselFramework::UIMgr::S()) ui->OpenPanel<HiddenTempleGuidePanel>();
}

// Brings the page to a known state at each opening, whatever an earlier guide or animation left
// on. contentMask is the exception that gets shown: it stays over the grid until DrawGrid has
// placed the gems and hides it.
void HiddenTemplePanel::ResetUI() {
  SetShown(boxMask, false);
  SetShown(gemMask, false);
  SetShown(allMask, false);
  SetShown(allPassMask, false);
  SetShown(contentMask, true);
  if (engine::RectMask2D* clip = rectMask_RectMask2D.get()) clip->set_enabled(false);
}

// Starts the countdown from the time FunctionMgr reports. With zero or less it returns at once and
// leaves the label and timer as they are.
void HiddenTemplePanel::TryRefreshTime() {
  _hiddenLeftTime = FunctionMgr::S().GetLeftTime(FunctionMgr::FunctionEnum::HiddenTemple);
  if (_hiddenLeftTime <= 0) return;
  SetText(time, TesselFramework::DateHelper::FormatLeftTimeTwo(_hiddenLeftTime));
  // A page opened again may still have its earlier timer; two running together would take two
  // seconds off the count at each tick.
  _hiddenTweenTimer.Kill();
  TesselFramework::MyText* label = time.get();
  _hiddenTweenTimer = GlideHelper::AddTimer(
      _hiddenLeftTime, 1, [this] { RefreshHiddenTempleTimer(); },
      label ? label->gameObject() : gameObject(), true);
}

// Called by the timer once a second. Completion is tested first, so a player who passes the last
// level sees the "completed" text at the next tick and the counting stops. Otherwise a count of 61
// becomes 60 and is written out, while 1 becomes 0, which hides timeGo and leaves the text alone.
void HiddenTemplePanel::RefreshHiddenTempleTimer() {
  if (System().IsAllPass(-1)) {
    _hiddenLeftTime = 0;
    _hiddenTweenTimer.Kill();
    SetText(time, TesselFramework::CustomExtensions::OnlyFirstToUpper(Localised("completed")));
    return;
  }
  --_hiddenLeftTime;
  SetShown(timeGo, _hiddenLeftTime > 0);
  if (_hiddenLeftTime > 0)
    SetText(time, TesselFramework::DateHelper::FormatLeftTimeTwo(_hiddenLeftTime));
}

// Loads the page's own copy of the level number, its configuration and the cell size. It also
// empties the list of found gems, so FindUnlockGems has to run afterwards to fill it again.
void HiddenTemplePanel::InitConfig() {
  _unlockGemIndex.clear();
  HiddenTempleSystem& temple = System();
  _curLevel = temple.curLevel();
  // Once all levels are passed, _config and _cellSize keep their earlier values. A non-null
  // _config therefore does not prove that a level is being played, which is why InitLevel tests
  // IsAllPass as well.
  if (!temple.IsAllPass(-1)) {
    _config = temple.GetLevelData(_curLevel);
    // A grid of 5 cells a side gets cells of kGridSide / 5. The length test keeps a zero out of
    // the division.
    if (_config && _config->MatrixLength > 0)
      _cellSize = kGridSide / static_cast<float>(_config->MatrixLength);
  }
}

// --- The level -----------------------------------------------------------------------------------

engine::Routine HiddenTemplePanel::InitLevel() {
  RefreshProp();
  InitConfig();
  if (System().IsAllPass(-1) || !_config) {
    if (engine::RectTransform* area = content_RectTransform.get())
      area->gameObject()->SetActive(false);
    SetShown(allPassMask, true);
    // There are no bricks left to tap, but ClickBox tests this flag too, and the remaining boxes
    // must still open.
    _isCanClick = true;
    co_return;
  }
  Log::log("InitLevel:" + std::to_string(_curLevel));
  // Must come before DrawGrid, which leaves out gems already found. The returned index is not
  // needed here, just the filled list.
  FindUnlockGems();
  for (const auto& image : _gemImages)
    RecycleImage(image.get());
  _gemImages.clear();
  for (const auto& [cell, brick] : _brickItems)
    RecycleBrick(brick.get());
  _brickItems.clear();
  // Holds the same bricks as _brickItems, which were destroyed in the loop above, so clearing the
  // list is enough.
  _brickOrder.clear();
  DrawGrid();
  co_await TryShowGuide();
  _isCanClick = true;
}

// Finds the gems whose cells have all been opened and that are not yet in _unlockGemIndex, and
// adds them. It returns the last one added, or -1 for none. For a gem on cells (0,0) and (0,1),
// opening the first gives -1, opening the second gives its index, and a further call gives -1
// again because the gem is now listed.
int32_t HiddenTemplePanel::FindUnlockGems() {
  const HiddenTempleData::LevelInfo* info = System().levelInfo();
  if (!info) return -1;
  int32_t result = -1;
  for (const auto& gem : info->gemPos) {
    // std::all_of is true for an empty range, so a gem without cells would otherwise count as
    // found.
    if (gem.answerPos.empty()) continue;
    if (std::find(_unlockGemIndex.begin(), _unlockGemIndex.end(), gem.gemIndex) !=
        _unlockGemIndex.end())
      continue;
    const bool found = std::all_of(gem.answerPos.begin(), gem.answerPos.end(), [&](const Cell& c) {
      return std::find(info->unlockPos.begin(), info->unlockPos.end(), c) != info->unlockPos.end();
    });
    if (found) {
      _unlockGemIndex.push_back(gem.gemIndex);
      result = gem.gemIndex;
    }
  }
  return result;
}

// Needs _config, which InitLevel has checked. The position calculator is set up first because the
// gems, the pickaxe counter and the bricks all take their places from it.
void HiddenTemplePanel::DrawGrid() {
  const int32_t m = _config->MatrixLength;
  _matrixPositionCalculator.InitCalculator(m, _cellSize);
  const float side = _cellSize * static_cast<float>(m);
  if (engine::RectTransform* area = content_RectTransform.get()) {
    area->gameObject()->SetActive(true);
    area->set_sizeDelta({side, side});
  }
  if (HiddenBrickInput* input = content_HiddenBrickInput.get())
    input->Init([this](Cell pos) { OnBrickTap(pos); }, m, _cellSize);
  const HiddenTempleData::LevelInfo* info = System().levelInfo();
  for (const auto& gem : info->gemPos) {
    if (std::find(_unlockGemIndex.begin(), _unlockGemIndex.end(), gem.gemIndex) !=
        _unlockGemIndex.end()) {
      // The empty entry keeps _gemImages in step with gemPos: entry i belongs to gem i even when
      // that gem is already found and gets no picture in the grid.
      _gemImages.emplace_back();
      continue;
    }
    const engine::Vector2 p =
        _matrixPositionCalculator.GetCellPosition(gem.posIndex.x, gem.posIndex.y);
    engine::Image* image = GetImage();
    _gemImages.emplace_back(image);
    System().InitGemImage(image, GemIdOf(gem.gemIndex), gem.isRotation, p, _cellSize);
  }
  SetShown(contentMask, false);
  if (engine::Image* counter = propGo.get()) {
    // The counter slides up from behind the top row. If that row lies at y = 300, it moves from
    // 200 to 315.
    const float t = GridTop();
    GlideHelper::DoLocalMoveFromTo(counter->transform(), {0, t - 100, 0}, {0, t + 15, 0},
                                   kPropSlide);
  }
  DrawBricks();
}

// Makes a brick for each cell still closed and files it in both _brickItems and _brickOrder.
// Without a parent nothing is drawn; a template that fails to load is logged and leaves the grid
// without bricks.
void HiddenTemplePanel::DrawBricks() {
  engine::RectTransform* parent = bricks.get();
  if (!parent) return;
  std::string error;
  auto brickTemplate = engine::AssetSource::current().LoadTemplate(kBrickTemplate, &error);
  if (!brickTemplate) {
    Log::e("hidden temple: " + error);
    return;
  }
  const HiddenTempleData::LevelInfo* info = System().levelInfo();
  const int32_t m = _config->MatrixLength;
  for (int32_t r = 0; r < m; ++r) {
    for (int32_t c = 0; c < m; ++c) {
      const Cell cell{r, c};
      // Opened cells stay bare, so a level left halfway comes back as it was: a 5 by 5 grid with 3
      // opened cells gets 22 bricks.
      if (std::find(info->unlockPos.begin(), info->unlockPos.end(), cell) != info->unlockPos.end())
        continue;
      engine::GameObject* go = engine::Instantiate(*brickTemplate, parent);
      if (!go) continue;
      TesselFramework::CustomExtensions::ResetTrs(go);
      go->set_name("brick_" + std::to_string(r) + "_" + std::to_string(c));
      auto* brick = go->GetComponent<BrickItem>();
      if (!brick) continue;
      brick->Init(cell, _cellSize);
      if (auto* rect = go->rectTransform())
        rect->set_localPosition(_matrixPositionCalculator.GetCellPosition(r, c));
      _brickItems[{r, c}] = engine::Ref<BrickItem>(brick);
      _brickOrder.emplace_back(brick);
    }
  }
}

// Looks up with x as the row and y as the column, the order in which DrawBricks stores the keys. A
// cell opened before the grid was drawn has no entry and gives null.
BrickItem* HiddenTemplePanel::BrickAt(Cell cell) const {
  auto found = _brickItems.find({cell.x, cell.y});
  return found == _brickItems.end() ? nullptr : found->second.get();
}

// The page has a front and a back gem picture, and _isBackGem tells which is in use. RefreshCurGem
// picks its background by the same flag, so both change sides together.
engine::Image* HiddenTemplePanel::CurrentSlotPicture() const {
  return _isBackGem ? gemBackContent.get() : gemContent.get();
}

// Puts the gems found so far into the slots of the current picture. The images join _gemImages
// after the grid's own entries, so the next InitLevel destroys them with the rest.
void HiddenTemplePanel::DrawUnlockGems() {
  engine::Image* slots = CurrentSlotPicture();
  if (!slots || !_config) return;
  for (int32_t index : _unlockGemIndex) {
    engine::Image* image = GetImage();
    // GetImage creates the object under answer, so it has to be moved to the slot picture before
    // it is sized and placed.
    image->transform()->SetParent(slots->transform(), false);
    _gemImages.emplace_back(image);
    image->set_sprite(System().GetGemSprite(GemIdOf(index)));
    TesselFramework::CustomExtensions::ResetTrs(image->gameObject());
    // Has to follow set_sprite, as the size comes from the sprite. The next step converts it from
    // art cells to grid cells: with _cellSize at half of kGemArtCell, a 200 by 100 sprite becomes
    // 100 by 50. The level's own slot scale is then applied on top.
    image->SetNativeSize();
    if (auto* rect = image->rectTransform()) {
      const engine::Vector2 natural = rect->sizeDelta();
      rect->set_sizeDelta(natural * (_cellSize / HiddenTempleSystem::kGemArtCell));
      const float s = GetGemScale(index);
      rect->set_localScale({s, s, s});
      rect->set_anchoredPosition(GetGemSlot(index));
    }
  }
}

void HiddenTemplePanel::RefreshProgress() {
  RefreshAd();
  const int32_t level = System().curLevel();
  const auto last = static_cast<int32_t>(boxes.size()) - 1;
  // Limits the level to a valid box: with five boxes, level 5 gives 4 and a negative level gives
  // 0. An empty list makes last -1, which the range check before the marker is moved catches.
  const int32_t i = level < 0 ? 0 : std::min(level, last);
  // Five boxes have four gaps, so each level adds a quarter: level 2 fills 0.5 and level 4 fills
  // the bar.
  if (engine::Image* bar = progress.get()) bar->set_fillAmount(static_cast<float>(i) * 0.25f);
  if (engine::Image* marker = selectGo.get()) {
    if (i >= 0 && i < static_cast<int32_t>(boxes.size()))
      if (HiddenTempleBox* b = boxes[static_cast<size_t>(i)].get())
        marker->transform()->set_position(b->transform()->position());
  }
  RefreshCurGem(level);
  // RefreshCurGem deals with one side at a time; after the last level both slot pictures have to
  // go.
  if (System().IsAllPass(-1)) {
    SetShown(gemContent, false);
    SetShown(gemBackContent, false);
  }
  DrawUnlockGems();
}

// Level 0 uses "hidden_bg1_1" for the background and "hidden_bg1_2" for the slots. Levels above 4
// have no gems to collect, so they share "hidden_bg6" and the slot picture is hidden.
void HiddenTemplePanel::RefreshCurGem(int32_t level) {
  engine::Image* bg = _isBackGem ? gemBackBg.get() : gemBg.get();
  engine::Image* slots = CurrentSlotPicture();
  auto& sprites = TesselFramework::SpriteLoader::S();
  if (level > 4) {
    if (bg) bg->set_sprite(sprites.GetSpriteByName("hidden_bg6"));
    if (slots) slots->gameObject()->SetActive(false);
    return;
  }
  const std::string n = std::to_string(level + 1);
  if (bg) bg->set_sprite(sprites.GetSpriteByName("hidden_bg" + n + "_1"));
  if (slots) {
    slots->gameObject()->SetActive(true);
    slots->set_sprite(sprites.GetSpriteByName("hidden_bg" + n + "_2"));
  }
}

// Follows the page's _curLevel rather than the system's level, which may already be one ahead
// while the animations of a passed level run.
void HiddenTemplePanel::RefreshPillarBox() {
  if (engine::Image* b = box.get())
    b->set_sprite(TesselFramework::SpriteLoader::S().GetSpriteByName(
        "hidden_box" + std::to_string(_curLevel + 1) + "_1"));
}

// Writes the pickaxe count to the counter and to its two copies on the masks. The copies are also
// moved onto the counter, so they cover it exactly when a mask is shown; call this again after the
// count changes.
void HiddenTemplePanel::RefreshProp() {
  const std::string count = std::to_string(PropMgr::S().GetPropCount(PropEnum::Pickaxes));
  SetText(propNum, count);
  SetText(gemMaskPropNum, count);
  SetText(allMaskPropNum, count);
  if (engine::Image* counter = propGo.get()) {
    const engine::Vector3 at = counter->transform()->position();
    if (engine::Image* copy = gemMaskpropGo.get()) copy->transform()->set_position(at);
    if (engine::Image* copy = allMaskpropGo.get()) copy->transform()->set_position(at);
  }
}

// --- Bricks --------------------------------------------------------------------------------------

void HiddenTemplePanel::OnBrickTap(Cell pos) {
  // Each tap starts a routine of its own and several may overlap, so BrickBreaker makes its checks
  // before its first wait.
  StartCoroutine(BrickBreaker(pos));
}

engine::Routine HiddenTemplePanel::BrickBreaker(Cell pos) {
  HiddenTempleSystem& temple = System();
  const HiddenTempleData::LevelInfo* info = temple.levelInfo();
  if (!_isCanClick || !info) co_return;
  // Tested before the pickaxe is taken, so a tap on an opened cell costs nothing.
  if (std::find(info->unlockPos.begin(), info->unlockPos.end(), pos) != info->unlockPos.end())
    co_return;
  // A failed payment ends the tap with a message, before the record or the brick has been touched.
  if (!PropMgr::S().CostProp(PropEnum::Pickaxes, 1, true)) {
    TesselFramework::FloatMessagePanel::ShowFloatMsg(Localised("hidden_guide1"));
    co_return;
  }
  PlaySound("rocky");
  EventReportMgr::S().ReportEvent("knockblock_use_pickaxes", "level", _curLevel + 1);
  RefreshProp();
  // The cell must be in the record before FindUnlockGems runs, since that compares the gems with
  // the recorded cells.
  temple.hiddenTempleData->AddUnlockPos(pos);
  if (BrickItem* brick = BrickAt(pos)) brick->BreakAnim();
  const int32_t index = FindUnlockGems();
  // With no gem completed, tapping is never blocked, so the player can go on while the brick is
  // still breaking.
  if (index == -1) co_return;
  // Holds off brick taps and box clicks during the pause and the flight, as both test this flag.
  _isCanClick = false;
  co_await engine::WaitForSeconds(kFoundPause);
  // Each gem is listed once, so equal sizes mean that all are found. It is worked out before
  // NextLevel, while levelInfo() still describes the level being played.
  const bool passed = _unlockGemIndex.size() == temple.levelInfo()->gemPos.size();
  // The level advances before the animations, so progress does not depend on the page staying open
  // until they end. This routine leaves _config alone, so GetGemScale and GetGemSlot go on
  // answering for the passed level.
  if (passed) temple.NextLevel();
  PlaySound("diamond_reward_sound");
  co_await PlayGemAnimation(index);
  if (passed) {
    co_await PlayPassAnimation();
    m_LevelRoutine = StartCoroutine(InitLevel());
  }
  _isCanClick = true;
}

engine::Image* HiddenTemplePanel::GetImage() {
  engine::GameObject* go = engine::GameObject::CreateUI("gem", answer.get());
  TesselFramework::CustomExtensions::ResetTrs(go);
  auto* image = go->AddComponent<engine::Image>();
  // Gem pictures are decoration and must not take the taps meant for the grid.
  image->set_raycastTarget(false);
  return image;
}

// Null is expected here: DrawGrid leaves empty entries in _gemImages for gems already found.
void HiddenTemplePanel::RecycleImage(engine::Image* image) {
  if (image) engine::Destroy(image->gameObject());
}

void HiddenTemplePanel::RecycleBrick(BrickItem* brick) {
  if (!brick) return;
  // Hidden first, so that the old brick is out of sight whenever the destruction takes effect.
  brick->gameObject()->SetActive(false);
  engine::Destroy(brick->gameObject());
}

// An index outside the level's list gives 1, which leaves the gem at its computed size.
float HiddenTemplePanel::GetGemScale(int32_t index) const {
  if (!_config || index < 0 || index >= static_cast<int32_t>(_config->scale.size())) return 1;
  return _config->scale[static_cast<size_t>(index)];
}

// A missing slot, or one with fewer than two numbers, gives the zero position instead of reading
// past the end.
engine::Vector2 HiddenTemplePanel::GetGemSlot(int32_t index) const {
  if (!_config || index < 0 || index >= static_cast<int32_t>(_config->positions.size())) return {};
  const auto& p = _config->positions[static_cast<size_t>(index)];
  return p.size() >= 2 ? engine::Vector2{p[0], p[1]} : engine::Vector2{};
}

int32_t HiddenTemplePanel::GemIdOf(int32_t index) const {
  if (!_config || index < 0 || index >= static_cast<int32_t>(_config->gemIds.size())) return 0;
  return _config->gemIds[static_cast<size_t>(index)];
}

// Meaningful once DrawGrid has set up the calculator for the current level; row 0 is the top row.
float HiddenTemplePanel::GridTop() const {
  return _matrixPositionCalculator.GetCellPosition(0, 0).y;
}

// --- The pickaxe button --------------------------------------------------------------------------

void HiddenTemplePanel::RefreshAd() {
  // The button has three looks by claims made today: at 0 the free label, at 1 or 2 the pickaxe
  // count, and from 3 on the grey material with neither label. The button itself stays enabled, so
  // AdClick can explain with a message. A missing record counts as 0.
  HiddenTempleSystem& temple = System();
  const int32_t claims = temple.hiddenTempleData ? temple.hiddenTempleData->adCount : 0;
  engine::Button* button = adBtn.get();
  auto* image = button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (claims >= kAdClaims) {
    if (image) image->set_material(_garyMaterial);
    SetShown(adFree, false);
    SetShown(adCount, false);
    return;
  }
  // Takes off the grey that an earlier refresh may have put on.
  if (image) image->set_material(nullptr);
  SetText(adCountText_MyText, "×" + std::to_string(temple.GetAdRewardCount()));
  SetShown(adFree, claims == 0);
  SetShown(adCount, claims != 0);
}

void HiddenTemplePanel::AdClick() {
  HiddenTempleData* record = System().hiddenTempleData;
  if (!record) return;
  if (record->adCount >= kAdClaims) {
    TesselFramework::FloatMessagePanel::ShowFloatMsg(Localised("hidden_guide12"));
    return;
  }
  // The first claim is free: the pickaxe is added, shown and counted at once, without a video.
  if (record->adCount == 0) {
    PropMgr::S().AddProp(PropEnum::Pickaxes, 1, false);
    ShowPickaxeReward(1);
    record->AddAdCount();
  } else {
    EventReportMgr::S().ReportEvent("knockblock_reward_ad_prepare");
    // The claim is counted when the video pays (GetAdCall); the answer may come after the page
    // has closed, and the pickaxes are the player's all the same.
    engine::Ref<HiddenTemplePanel> self(this);
    // The callback holds a Ref instead of using this, because the page may be gone by the time the
    // answer comes.
    HomeHost::Current().ShowReward([self](const std::string& info, bool earned) {
      if (HiddenTemplePanel* page = self.get()) {
        page->GetAdCall(info, earned);
        return;
      }
      if (!earned) return;
      auto& temple = PlayerArchitecture::Interface().GetSystem<HiddenTempleSystem>();
      if (temple.hiddenTempleData) temple.hiddenTempleData->AddAdCount();
      EventReportMgr::S().ReportEvent("knockblock_reward_ad_show");
      EventReportMgr::S().ReportEvent("knockblock_collect_pickaxes");
      // The returned amount is dropped, as there is no page left to show it flying in.
      temple.GetAdReward();
    });
  }
  // Shows the free claim at once. After a video the count changes later, and GetAdCall refreshes
  // the button itself.
  RefreshAd();
}

// Pays out a watched video while the page is open. The branch in AdClick for a closed page does
// the same counting, reporting and rewarding, so a change to one belongs in the other. An
// unfinished video changes nothing and uses up no claim.
void HiddenTemplePanel::GetAdCall(const std::string& /*info*/, bool isSuccess) {
  if (!isSuccess) return;
  HiddenTempleSystem& temple = System();
  if (temple.hiddenTempleData) temple.hiddenTempleData->AddAdCount();
  EventReportMgr::S().ReportEvent("knockblock_reward_ad_show");
  EventReportMgr::S().ReportEvent("knockblock_collect_pickaxes");
  const int32_t n = temple.GetAdReward();
  ShowPickaxeReward(n);
  RefreshAd();
}

// Only shows the reward; the callers have dealt with the pickaxes themselves. The dialog reports
// where its icon is, and FlyProp starts the flight there, if the page still exists by then.
void HiddenTemplePanel::ShowPickaxeReward(int32_t count) {
  auto* ui = TesselFramework::UIMgr::S();
  if (!ui || count <= 0) return;
  auto* dialog = ui->OpenPanel<RewardCommonDialogPanel>(
      RewardArgs{.rewards = {PropItem(PropEnum::Pickaxes, count)}, .flyHome = false});
  if (!dialog) return;
  dialog->SetOnlyEffect(true);
  engine::Ref<HiddenTemplePanel> self(this);
  dialog->AddPosCallBack([self](engine::Vector2 at) {
    if (HiddenTemplePanel* page = self.get()) page->FlyProp(at);
  });
}

void HiddenTemplePanel::FlyProp(engine::Vector2 startPos) {
  SingleRewardEffect* effect = PropMgr::S().CreateSingleRewardEffect();
  if (!effect) return;
  engine::Image* target = propImg.get();
  // Without a target picture the icon flies to the origin.
  const engine::Vector3 end = target ? target->transform()->position() : engine::Vector3{};
  effect->Init(PropEnum::Pickaxes, kFlySize, engine::Quaternion::identity(),
               engine::Vector3(startPos), end, kFlyTime, 0);
  // Waits 1 second although the flight takes 0.5, so the number goes up after the icon has landed.
  GlideHelper::Delay(
      kFlyRefresh, [this] { RefreshProp(); }, gameObject());
}

// --- Boxes ---------------------------------------------------------------------------------------

void HiddenTemplePanel::ClickBox(int32_t index) {
  // Clicks are ignored while a found gem or a passed level is being animated.
  if (!_isCanClick) return;
  HiddenTempleData* record = System().hiddenTempleData;
  if (!record) return;
  const bool opened = std::find(record->claimBoxId.begin(), record->claimBoxId.end(), index) !=
                      record->claimBoxId.end();
  // The same condition under which HiddenTempleBox::Refresh shows the ready mark, so a box that
  // looks ready is one that pays out.
  if (index < System().curLevel() && !opened) {
    ClaimBox(index);
    if (index >= 0 && index < static_cast<int32_t>(boxes.size()))
      if (HiddenTempleBox* b = boxes[static_cast<size_t>(index)].get()) b->Refresh();
    return;
  }
  for (const auto& ref : boxes) {
    HiddenTempleBox* b = ref.get();
    if (!b) continue;
    // Opens the clicked box's pop-up and closes the others. A click on box 2 opens it; a second
    // click finds isPop() true and closes it again.
    b->SetPop(b->index == index && !b->isPop());
  }
}

// Relies on ClickBox having checked that the record exists and that the box is passed and not yet
// opened. The claim is recorded before the reward is fetched, so a further click finds the box
// opened.
void HiddenTemplePanel::ClaimBox(int32_t index) {
  System().hiddenTempleData->ClaimBox(index);
  std::vector<PropItem> items = System().ClaimReward(index);
  auto* ui = TesselFramework::UIMgr::S();
  if (!ui || items.empty()) return;
  // The dialog's box ids start at 101: index 0 becomes 101 and index 4 becomes 105.
  auto* dialog = ui->OpenPanel<RewardCommonDialogPanel>(RewardArgs{
      .rewards = std::move(items), .isCommon = false, .boxId = index + 101, .flyHome = false});
  if (dialog) dialog->SetOnlyEffect(true);
}

// Closes open pop-ups on a press anywhere but on a box button.
void HiddenTemplePanel::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  engine::EventSystem* events = engine::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  // A press on a box is left to ClickBox. Closing the pop-up here would clear isPop(), and the
  // click that follows would open it again. The tag is set in HiddenTempleBox::Awake.
  if (selected && selected->tag() == HiddenTempleBox::kButtonTag) return;
  for (const auto& ref : boxes)
    if (HiddenTempleBox* b = ref.get(); b && b->isPop()) b->SetPop(false);
}

}  // namespace MainGame
