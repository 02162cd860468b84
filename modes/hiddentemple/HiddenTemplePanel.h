#pragma once
// HiddenTemplePanel: the hidden temple's one screen, opened by class without arguments from the
// home screen's temple icon and from the tile-skin prompt; closing it opens the home screen. A
// square wall of bricks (584 units a side, `_cellSize` = 584 / MatrixLength) lies over the
// level's gems; above it the pillar display of the gem slots with the five pillar boxes on a
// progress bar, the pickaxe counter and the daily pickaxe button. Everything it reads and writes
// goes through HiddenTempleSystem.
//
// Opening: covers reset, the countdown (FunctionMgr.GetLeftTime, a 1-s timer tied to its text),
// the level's row and cell size, the level routine (not awaited), the progress and boxes.
//
// The level routine (InitLevel): every level passed -> the grid area hides behind allPassMask;
// else the gem images and bricks are built anew from the record (found gems on the pillar
// display), then the first-visit guide runs (TryShowGuide), then taps are taken.
//
// A brick tap (BrickBreaker): ignored while taps are closed or on a broken cell; spends a
// pickaxe (none: the toast "hidden_guide1"), saves the cell, breaks the brick; when that finds a
// gem, taps close, 0.4 s later the record moves on at once if it was the level's last gem
// (NextLevel), the gem flies to its slot, a passed level plays its pass sequence and the next
// level is drawn; then taps open again.
//
// The pickaxe button by the day's claims: 0 gives one at once (a show-only reward dialog whose
// cell flies into the counter), 1 and 2 play a rewarded video whose completion gives the
// group's count; 3 and more show "hidden_guide12". A claim is counted at once when it is free and
// when its video pays (a video that is not completed leaves the claim).
//
// Boxes: a passed level's unopened box opens (saved first, then granted, then the reward dialog
// shows it as box index + 101); any other tap toggles that box's pop-up and closes the others.
// A press anywhere but on a box button closes every pop-up.
//
// Timed sequences (the gem flight, the level pass, the layer swap, the first-visit guide) are in
// HiddenTemplePanel_Anim.cpp. Routines, tweens and timers belong to the panel and die with it.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "framework/eventing/OnEvent.h"
#include "modes/hiddentemple/BrickItem.h"
#include "modes/hiddentemple/HiddenBrickInput.h"
#include "modes/hiddentemple/HiddenTempleBox.h"
#include "modes/hiddentemple/MatrixPositionCalculator.h"
#include "playerdata/records/HiddenTempleData.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Material;
}  // namespace engine

namespace MainGame {

class HiddenTempleSystem;
struct HiddenTempleLevelDataConfigClass;

class HiddenTemplePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "HiddenTemplePanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"HiddenTemplePanel", 1, 0};
  static constexpr float kGridSide = 584.0f;
  static constexpr const char* kBrickTemplate = "UI/Widgets/BrickItem";

  static void DescribeView(engine::ViewFields<HiddenTemplePanel>& v);

  // --- The view
  engine::Ref<engine::Image> allPassMask;
  engine::Ref<engine::RectTransform> content_RectTransform;
  engine::Ref<HiddenBrickInput> content_HiddenBrickInput;
  engine::Ref<engine::Image> content_RaycastTarget;
  engine::Ref<engine::Image> propGo;
  engine::Ref<TesselFramework::MyText> propNum;
  engine::Ref<engine::Image> propImg;
  engine::Ref<engine::RectTransform> answer;
  engine::Ref<engine::RectTransform> bricks;
  engine::Ref<engine::Image> contentMask;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Image> adFree;
  engine::Ref<engine::Image> adCount;
  engine::Ref<TesselFramework::MyText> adCountText_MyText;
  engine::Ref<engine::Button> boxMask;
  engine::Ref<TesselFramework::MyText> guideContinue;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Image> selectGo;
  engine::Ref<engine::Image> timeGo;
  engine::Ref<TesselFramework::MyText> time;
  engine::Ref<engine::RectMask2D> rectMask_RectMask2D;
  engine::Ref<engine::RectTransform> guideBrick;
  engine::Ref<engine::RectTransform> gemBack;
  engine::Ref<engine::Image> gemBackBg;
  engine::Ref<engine::Mask> gemBackMask_Mask;
  engine::Ref<engine::Image> gemBackContent;
  engine::Ref<engine::Image> gemCenterMask_Image;
  engine::Ref<engine::Image> pillarMask;
  engine::Ref<engine::Image> pillar;
  engine::Ref<engine::Image> box;
  engine::Ref<engine::RectTransform> gemFront;
  engine::Ref<engine::Image> gemBg;
  engine::Ref<engine::Mask> gemFrontMask_Mask;
  engine::Ref<engine::Image> gemContent;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> guideBtn;
  engine::Ref<engine::Image> gemMask;
  engine::Ref<engine::Button> gemMaskBtn;
  engine::Ref<engine::Image> gemMaskpropGo;
  engine::Ref<TesselFramework::MyText> gemMaskPropNum;
  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::Image> gemContentMask;
  engine::Ref<engine::Image> guideGemContent;
  engine::Ref<engine::RectTransform> boxContent;
  engine::Ref<engine::Button> allMask;
  engine::Ref<engine::Image> allMaskpropGo;
  engine::Ref<TesselFramework::MyText> allMaskPropNum;
  engine::Ref<engine::Image> guideBrickItem;
  // Set in the template: the five boxes in level order, and the pillar's blur material.
  std::vector<engine::Ref<HiddenTempleBox>> boxes;
  std::shared_ptr<engine::Material> blurMaterial;

  // --- Handlers
  void OnCloseClick();
  void OnGuideClick();
  void AdClick();
  void GetAdCall(const std::string& info, bool isSuccess);
  void ClickBox(int32_t index);
  void OnGemMaskBtnClick();
  void OnAllMaskBtnClick();
  // The tap input's action: starts the brick routine.
  void OnBrickTap(HiddenTempleData::Cell pos);
  engine::Routine BrickBreaker(HiddenTempleData::Cell pos);

  // --- State, read by tests and the dump
  int32_t curLevel() const { return _curLevel; }
  float cellSize() const { return _cellSize; }
  bool isCanClick() const { return _isCanClick; }
  bool isGuiding() const { return _isGuiding; }
  bool isBackGem() const { return _isBackGem; }
  const std::vector<int32_t>& unlockGemIndex() const { return _unlockGemIndex; }
  size_t brickCount() const { return _brickItems.size(); }
  BrickItem* BrickAt(HiddenTempleData::Cell cell) const;
  const MatrixPositionCalculator& calculator() const { return _matrixPositionCalculator; }
  const std::vector<HiddenTempleData::Cell>& guideGemPos() const { return _guideGemPos; }
  // The open page, or none.
  static HiddenTemplePanel* Current();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;
  void Update() override;

 private:
  HiddenTempleSystem& System() const;
  void InitBoxes();
  void ResetUI();
  void TryRefreshTime();
  void RefreshHiddenTempleTimer();
  void InitConfig();
  engine::Routine InitLevel();
  int32_t FindUnlockGems();
  void DrawGrid();
  void DrawBricks();
  void DrawUnlockGems();
  void RefreshProgress();
  void RefreshCurGem(int32_t level);
  void RefreshPillarBox();
  void RefreshProp();
  void RefreshAd();
  void FlyProp(engine::Vector2 startPos);
  void ClaimBox(int32_t index);
  void ShowPickaxeReward(int32_t count);
  engine::Image* GetImage();
  void RecycleImage(engine::Image* image);
  void RecycleBrick(BrickItem* brick);
  float GetGemScale(int32_t index) const;
  engine::Vector2 GetGemSlot(int32_t index) const;
  int32_t GemIdOf(int32_t index) const;
  float GridTop() const;
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  engine::Image* CurrentSlotPicture() const;

  // HiddenTemplePanel_Anim.cpp
  engine::Routine PlayGemAnimation(int32_t index);
  engine::Routine PlayFindGem(int32_t index);
  engine::Routine PlayPassAnimation();
  engine::Routine PlayGemAnim();
  engine::Routine TryShowGuide();
  engine::Routine GemMaskBtnAsync();
  void GuideFindGem();
  void GuidePickaxes();
  void GuideBox();

  MatrixPositionCalculator _matrixPositionCalculator;
  int32_t _curLevel = 0;
  const HiddenTempleLevelDataConfigClass* _config = nullptr;
  float _cellSize = 100;
  std::vector<engine::Ref<engine::Image>> _gemImages;
  std::vector<int32_t> _unlockGemIndex;
  std::map<std::pair<int32_t, int32_t>, engine::Ref<BrickItem>> _brickItems;
  // The bricks in the order they were drawn (row by row), as the pass sequence breaks them.
  std::vector<engine::Ref<BrickItem>> _brickOrder;
  bool _isCanClick = false;
  bool _isBackGem = false;
  bool _isGuiding = false;
  bool _isGemMaskBtnCanClick = false;
  std::vector<HiddenTempleData::Cell> _guideGemPos;
  engine::Ref<engine::Image> _guideImg;
  int32_t _hiddenLeftTime = 0;
  engine::Tween _hiddenTweenTimer;
  std::shared_ptr<engine::Material> _garyMaterial;
  engine::RoutineHandle m_LevelRoutine;
  bool m_BoxesReady = false;
};

}  // namespace MainGame
