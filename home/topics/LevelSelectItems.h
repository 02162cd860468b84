#pragma once
// The past-level browser's parts (LevelSelectPanel):
//   ChapterItem            one chapter: folded (title, "{0}-{1}", the passed mark as the folded
//                          view's third child, the lock as its fourth) or open (five medals and
//                          the level buttons of the chosen medal, 1398 high). The current chapter
//                          opens by itself; a locked one never opens. Opening another chapter
//                          folds the others. Its medals and buttons are made once, when first
//                          needed, and the buttons are reused for every medal.
//   LevelSelectMedalItem   a run of 5 levels (10 after level 50): locked, current (grey icon,
//                          chosen at once; the alternative look with `_isTestGroup`), passed
//   LevelSelectLevelItem   one level: passed and current ones show their title and replay
//                          through GameMgr.PlayOldLevel; every tap reports "past_level_click"
//                          {level}; a level beyond the list's end is hidden
// Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

class ChapterItem;
class LevelSelectPanel;

class LevelSelectLevelItem : public engine::Cloneable<LevelSelectLevelItem> {
 public:
  static constexpr std::string_view kComponentName = "LevelSelectLevelItem";
  static void DescribeView(engine::ViewFields<LevelSelectLevelItem>& v);

  int32_t level = 0;
  engine::Color color1{0.996f, 0.961f, 0.878f, 1};  // odd levels
  engine::Color color2{0.878f, 0.937f, 0.996f, 1};  // even levels
  engine::Ref<engine::Image> btnImg;
  engine::Ref<engine::Button> levelBtn;
  engine::Ref<engine::Text> levelNumText;
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::GameObject> selected;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<engine::GameObject> lockIconShowTitle;

  void InitLevel(int32_t level);
  void RefreshLevel(int32_t level);
  void UpdateLevelState();
  void OnBtnClick();
  int32_t levelState() const { return _levelState; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool Show(int32_t level);
  int32_t _currentLevel = 0;
  int32_t _levelState = 0;
  engine::Ref<LevelSelectPanel> m_SelectPanel;
};

class LevelSelectMedalItem : public engine::Cloneable<LevelSelectMedalItem> {
 public:
  static constexpr std::string_view kComponentName = "LevelSelectMedalItem";
  static void DescribeView(engine::ViewFields<LevelSelectMedalItem>& v);

  engine::Ref<engine::GameObject> unLocked;
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::GameObject> selected;
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::Button> medalBtn;
  engine::Ref<engine::Button> lockedBtn;
  engine::Ref<engine::Image> medalIcon;
  engine::Ref<engine::Text> rangeText;
  bool _isTestGroup = false;  // template setting: the alternative look of the current medal

  void InitMedalItem(int32_t start, int32_t end, int32_t current, ChapterItem* chapter);
  void SelectMedal();
  void SetSelected(bool on);
  void UpdateState();
  void OnBtnClick();
  void OnLockedBtnClick() {}
  int32_t medalState() const { return _medalState; }
  bool isSelected() const { return _isSelected; }
  int32_t startLevel() const { return _startLevel; }
  int32_t endLevel() const { return _endLevel; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int32_t _medalState = 0;
  int32_t _startLevel = 0;
  int32_t _endLevel = 0;
  int32_t _curLevel = 0;
  bool _isSelected = false;
  engine::Ref<ChapterItem> _chapterItem;
  std::shared_ptr<engine::Material> grayMaterial;
};

class ChapterItem : public engine::Cloneable<ChapterItem> {
 public:
  static constexpr std::string_view kComponentName = "ChapterItem";
  static void DescribeView(engine::ViewFields<ChapterItem>& v);

  engine::Ref<engine::GameObject> levelItem;
  engine::Ref<engine::GameObject> medalItem;
  engine::Ref<engine::GameObject> chapterOpen;
  engine::Ref<engine::GameObject> chapterClose;
  engine::Ref<engine::RectTransform> medalContent;
  engine::Ref<engine::RectTransform> levelContent;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> titleOpen;
  engine::Ref<engine::Text> chapterText;
  engine::Ref<engine::Text> chapterTextOpen;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> openBtn;

  void InitChapter(int32_t start, int32_t end, int32_t number);
  void OpenList();
  void UpdateChapterState();
  void SetChapterState(int32_t state) { _chapterState = state; }
  void InitLevels(int32_t start, int32_t end);
  void RefreshLevels(int32_t start, int32_t end);
  void InitMedals();
  void RefreshMedal();
  void CloseChapter();
  void OnClickOpenBtn();
  void OnClickCloseBtn();

  bool isOpen() const { return _isOpen; }
  int32_t chapterState() const { return _chapterState; }
  int32_t startLevel() const { return _startLevel; }
  int32_t endLevel() const { return _endLevel; }
  int32_t medalLength() const { return _len; }
  const std::vector<engine::Ref<LevelSelectMedalItem>>& medals() const { return _medalItems; }
  const std::vector<engine::Ref<LevelSelectLevelItem>>& levels() const { return _levelItems; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Rebuild();
  bool _isOpen = false;
  int32_t _chapterState = 0;
  int32_t _startLevel = 1;
  int32_t _endLevel = 25;
  int32_t _len = 5;
  int32_t _currentLevel = 0;
  float _foldedHeight = 0;
  bool _isMedalInited = false;
  bool _isLevelInited = false;
  engine::Ref<LevelSelectPanel> _panel;
  std::vector<engine::Ref<LevelSelectLevelItem>> _levelItems;
  std::vector<engine::Ref<LevelSelectMedalItem>> _medalItems;
};

}  // namespace MainGame
