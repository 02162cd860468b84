#pragma once
// BrickItem: one brick of the temple's wall (template "UI/Widgets/BrickItem"), anchored at its
// cell's top-left corner. BreakAnim plays the breaker skeleton's "animation" once and hides the
// brick's picture 0.2 s later (a timer that dies with the brick); a broken brick ignores it.
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewBinding.h"
#include "playerdata/records/HiddenTempleData.h"

namespace MainGame {

class BrickItem : public engine::Cloneable<BrickItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kComponentName = "BrickItem";
  static constexpr float kHideDelay = 0.2f;  // seconds from the break to the picture's hiding
  static void DescribeView(engine::ViewFields<BrickItem>& v);

  HiddenTempleData::Cell pos;
  float cellSize = 0;

  engine::Ref<engine::Image> bg;
  engine::Ref<engine::SkeletonGraphic> breaker_SkeletonGraphic;
  engine::Ref<engine::Canvas> breaker_Canvas;

  void Init(HiddenTempleData::Cell cell, float size);
  void BreakAnim();
  void Reset();
  bool isBreak() const { return _isBreak; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool _isBreak = false;
};

}  // namespace MainGame
