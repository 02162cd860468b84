/*
 * Builds the chapter list by copying one template row per chapter, then centres the chapter chosen
 * from the unlocked level. The first opening takes the level list, InitChapters derives the
 * chapter count and the target from it and fills _chapterItems, and a delayed call runs
 * ScrollToTarget. The target is an index into _chapterItems, so that vector has to keep the order
 * in which the chapters were built.
 */
#include "home/topics/LevelSelectPanel.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "home/topics/LevelSelectItems.h"
#include "home/topics/LevelSelectRules.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

void LevelSelectPanel::DescribeView(engine::ViewFields<LevelSelectPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&LevelSelectPanel::backBtnBackground_Button>("+backBtn")
      .OnClick<&LevelSelectPanel::CloseSelfPanel>();
  v.Bind<&LevelSelectPanel::chapterScrollRect>("+safeArea/+chapterScroll");
  v.Bind<&LevelSelectPanel::chapterContent>("+safeArea/+chapterScroll/Viewport/+chapterContent");
  v.Bind<&LevelSelectPanel::chapterItem>("+safeArea/+chapterItem");
}

void LevelSelectPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void LevelSelectPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  // The panel is not cached, so its first opening is its creation: the chapters are built once.
  if (!_built) {
    _built = true;
    // Must come before InitChapters, which takes _maxLevel from the size of this vector.
    levelInfos = GameProgressMgr::S().realLevelInfoList;
    InitChapters();
  }
  if (!GameMgr::S().bannerShowing) return;
  if (engine::ScrollRect* scroll = chapterScrollRect.get()) {
    auto* rect = static_cast<engine::RectTransform*>(scroll->transform());
    rect->set_anchoredPosition({0, -20});
    rect->set_sizeDelta({0, -390});
  }
}

void LevelSelectPanel::InitChapters() {
  _currentLevel = SaveDataMgr::S().GetLevelData().unlockLevel;
  _maxLevel = static_cast<int32_t>(levelInfos.size());
  _chapterCount = LevelSelectRules::ChapterCount(_maxLevel);
  _target = LevelSelectRules::TargetChapter(_currentLevel);
  engine::GameObject* source = chapterItem.get();
  engine::RectTransform* parent = chapterContent.get();
  if (!source || !parent) return;
  for (int32_t i = 0; i < _chapterCount; ++i) {
    engine::GameObject* copy = engine::Instantiate(source, parent);
    copy->set_name("chapter_" + std::to_string(i + 1));
    copy->SetActive(true);
    ChapterItem* chapter = copy->GetComponent<ChapterItem>();
    // A copy without the component is not recorded, so the vector can be shorter than
    // _chapterCount; ScrollToTarget checks its index against the vector's size.
    if (!chapter) continue;
    _chapterItems.emplace_back(chapter);
    const LevelSelectRules::Range range = LevelSelectRules::Chapter(i, _chapterCount, _maxLevel);
    chapter->InitChapter(range.start, range.end, i + 1);
  }
  TesselFramework::GlideHelper::Delay(
      kScrollDelay,
      [self = engine::Ref<LevelSelectPanel>(this)] {
        // The panel may be closed before the delay ends, so it is looked up again through the Ref.
        if (LevelSelectPanel* p = self.get()) p->ScrollToTarget();
      },
      gameObject());
}

void LevelSelectPanel::ClearChapters() {
  for (const auto& ref : _chapterItems) {
    if (ChapterItem* chapter = ref.get()) engine::DestroyImmediate(chapter->gameObject());
  }
  // Without this the next InitChapters would append behind the dead entries, and _target would
  // index one of those.
  _chapterItems.clear();
}

void LevelSelectPanel::ScrollToTarget() {
  // Comes first because the heights and the row position read below are results of the layout.
  ForceRefreshSize();
  engine::ScrollRect* scroll = chapterScrollRect.get();
  engine::RectTransform* contentRect = chapterContent.get();
  if (!scroll || !contentRect || !scroll->viewport()) return;
  const float contentH = contentRect->rect().height;
  const float viewportH = scroll->viewport()->rect().height;
  float y = 0;
  float h = 0;
  // The target can lie past the last row: 100 levels make 3 chapters, but an unlockLevel of 120
  // gives target 3. Then y and h stay 0, and ScrollPosition returns 0 without using them.
  if (_target >= 0 && _target < static_cast<int32_t>(_chapterItems.size())) {
    if (ChapterItem* chapter = _chapterItems[static_cast<size_t>(_target)].get()) {
      auto* rect = static_cast<engine::RectTransform*>(chapter->transform());
      y = rect->anchoredPosition().y;
      h = rect->rect().height;
    }
  }
  const float position =
      LevelSelectRules::ScrollPosition(_target, _chapterCount, y, h, contentH, viewportH);
  scroll->set_normalizedPosition({0, position});
}

void LevelSelectPanel::ForceRefreshSize() {
  if (engine::RectTransform* rect = chapterContent.get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void LevelSelectPanel::CloseChapters() {
  for (const auto& ref : _chapterItems) {
    if (ChapterItem* chapter = ref.get()) chapter->CloseChapter();
  }
  // Runs after the loop, so that the layout is computed with all chapters folded.
  ForceRefreshSize();
}

}  // namespace MainGame
