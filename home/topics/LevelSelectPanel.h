#pragma once
// LevelSelectPanel (UIID 64): the past-level browser over the main levels of
// GameProgressMgr.realLevelInfoList (element i is level i + 1; nothing fills it yet, so the
// browser shows one empty chapter and the home screen hides its button), in chapters of
// 25, 25, then 50 levels (LevelSelectRules, the parts in LevelSelectItems.h).
//
// Made once per opening (not cached): the chapters are built when it first opens, the
// current chapter opens, and 0.1 s later (game time) the layout is rebuilt and the view scrolls
// so that the target chapter is centred. Opening under a banner moves the view to (0, -20) and
// shrinks it by (0, -390). The back button and the back key close it.
// Main thread only.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIID.h"
#include "puzzle/model/LevelInfo.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace MainGame {

class ChapterItem;

class LevelSelectPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "LevelSelectPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::LevelSelectPanel;
  static constexpr float kScrollDelay = 0.1f;  // s, game time

  static void DescribeView(engine::ViewFields<LevelSelectPanel>& v);

  engine::Ref<engine::GameObject> chapterItem;
  engine::Ref<engine::Button> backBtnBackground_Button;
  engine::Ref<engine::ScrollRect> chapterScrollRect;
  engine::Ref<engine::RectTransform> chapterContent;
  std::vector<Model::LevelInfo> levelInfos;

  void InitChapters();
  // Takes every chapter away at once, so that InitChapters can build them anew (benchmarks).
  void ClearChapters();
  void ForceRefreshSize();
  void CloseChapters();
  // The chapters' centring scroll (run 0.1 s after they are made).
  void ScrollToTarget();

  int32_t maxLevel() const { return _maxLevel; }
  int32_t currentLevel() const { return _currentLevel; }
  int32_t chapterCount() const { return _chapterCount; }
  int32_t targetChapter() const { return _target; }
  const std::vector<engine::Ref<ChapterItem>>& chapters() const { return _chapterItems; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  int32_t _maxLevel = 0;
  int32_t _currentLevel = 0;
  int32_t _chapterCount = 0;
  int32_t _target = 0;
  bool _built = false;
  std::vector<engine::Ref<ChapterItem>> _chapterItems;
};

}  // namespace MainGame
