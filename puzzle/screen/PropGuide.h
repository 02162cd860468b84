#pragma once
// PropGuide: the one-time guide that introduces a booster. It lifts the booster's button out of
// the bottom row into its guide layer, points at it with a speech box and makes that booster free
// for the rest of the level (the game manager's guided type). The player's record remembers the
// guide as soon as it shows, so it shows once per player.
//
//   guide->GuideProp(searchButton);   // "us_serach_next"; tips "tips_hint"; shuffle "shuffle_hint"
//   guide->HideGuideProp();           // the button goes back to its row, which lays out again
//
// OK on the shuffle or tips guide reports "shuffle_guide_popup_OK_click" or
// "tips_guide_popup_OK_click" with "time" = the seconds shown ("3.25"); the search guide reports
// nothing.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class PropButton;

class PropGuide : public engine::Cloneable<PropGuide> {
 public:
  static constexpr std::string_view kComponentName = "PropGuide";

  static void DescribeView(engine::ViewFields<PropGuide>& v);

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::GameObject> newBox;  // the newer look's box; the screen has none
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> contextTextOld;
  engine::Ref<engine::Transform> triangleOld;

  void GuideProp(PropButton* prop);
  void HideGuideProp();
  void OnOkClick();

  PropButton* guided() const { return _propButton.get(); }

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<PropButton> _propButton;
  engine::Ref<engine::Transform> _propParent;
  int m_StartIndex = 0;
  float m_ShowTime = 0;
};

}  // namespace MainGame
