#pragma once
// HiddenTempleBox: one of the five pillar boxes on the temple page's progress bar; `index` (set
// in the template) is the level whose passing opens it. Its look follows the record:
//   index < level, opened       "hidden_box{n}_2", the opened mark
//   index < level, not opened   "hidden_box{n}_1", the ready mark and the level label
//   index = level               "hidden_box{n}_1", the current level's label
//   index > level               "hidden_box{n}_1", the level label
// with n = index + 1. Its reward pop-up opens for 3 s (SetPop(true) restarts the wait); the box
// button carries the tag "HiddenButton", so a press on it does not close the pop-ups.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewBinding.h"

namespace MainGame {

class HiddenTempleBox : public engine::Cloneable<HiddenTempleBox, engine::Behaviour> {
 public:
  static constexpr std::string_view kComponentName = "HiddenTempleBox";
  static constexpr const char* kButtonTag = "HiddenButton";
  static constexpr float kPopTime = 0.2f;  // seconds to open or close the pop-up
  static constexpr float kPopStay = 3.0f;  // seconds an opened pop-up stays
  static void DescribeView(engine::ViewFields<HiddenTempleBox>& v);

  int32_t index = 0;

  engine::Ref<engine::Image> level_Image;
  engine::Ref<engine::HorizontalLayoutGroup> level_HorizontalLayoutGroup;
  engine::Ref<engine::Image> curLevel_Image;
  engine::Ref<engine::HorizontalLayoutGroup> curLevel_HorizontalLayoutGroup;
  engine::Ref<engine::Image> collect;
  engine::Ref<engine::Image> light;
  engine::Ref<engine::Image> calimed;
  engine::Ref<engine::Button> boxBtn;
  engine::Ref<engine::RectTransform> pop;

  void Init(std::function<void(int32_t)> onBoxClick);
  void CreateReward();
  void Refresh();
  void OnBoxClick();
  void SetPop(bool isPop);
  void SwitchPop() { SetPop(!_isPop); }
  bool isPop() const { return _isPop; }
  // The box picture's sprite name as last refreshed.
  const std::string& spriteName() const { return m_SpriteName; }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::function<void(int32_t)> _onBoxClick;
  bool _isPop = false;
  std::string m_SpriteName;
  engine::Sequence m_PopTween;
};

}  // namespace MainGame
