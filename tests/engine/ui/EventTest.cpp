#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

// Notes every pointer event it receives as "<name>.<event>".
class Probe : public Cloneable<Probe, UIBehaviour>,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
 public:
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }

 private:
  void Note(const char* what) { log_->push_back(name() + "." + what); }
  std::vector<std::string>* log_;
};

class Events : public UIFixture {
 protected:
  Events() {
    canvas->gameObject()->AddComponent<GraphicRaycaster>();
    system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Frame();
  }
  // Screen point of a local point of the canvas (its centre is the screen's).
  static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }
  void Tap(Vector2 p) {
    Input::QueuePointerDown(p);
    Frame();
    Input::QueuePointerUp(p);
    Frame();
  }
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    Input::QueuePointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Input::QueuePointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
      Frame();
    }
    Input::QueuePointerUp(to);
    Frame();
  }
  std::vector<std::string> Hits(Vector2 p) {
    PointerEventData data(system);
    data.position = p;
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results)
      names.push_back(r.gameObject->name());
    return names;
  }
  GameObject* Box(const char* name, Vector2 size, Transform* parent = nullptr) {
    GameObject* go = Make(name, size, parent);
    go->AddComponent<Image>();
    return go;
  }
  // Draws the canvas through a camera that shows only layer 5 (10 is where panels are parked).
  Camera* UseLayerCamera() {
    auto* camera = GameObject::Create("UICamera")->AddComponent<Camera>();
    camera->MakeScreenCamera();
    camera->set_cullingMask(1 << 5);
    canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(camera);
    return camera;
  }
  static int DepthOf(const GameObject* go) { return go->GetComponent<Image>()->depth(); }

  EventSystem* system = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(Events, RaycastsGoFromTheTopCanvasDownAndHonourFlags) {
  Box("Back", {400, 400});
  GameObject* front = Box("Front", {200, 200});
  Box("Untargeted", {100, 100})->GetComponent<Image>()->set_raycastTarget(false);

  GameObject* popup = Make("Popup", {300, 300});
  auto* popupCanvas = popup->AddComponent<Canvas>();
  popupCanvas->set_overrideSorting(true);
  popupCanvas->set_sortingOrder(5);
  popup->AddComponent<GraphicRaycaster>();
  Box("PopupBox", {50, 50}, popup->transform());

  // A nested canvas without a raycaster of its own is not hit.
  GameObject* silent = Make("Silent", {300, 300});
  silent->AddComponent<Canvas>();
  Box("SilentBox", {50, 50}, silent->transform());
  Frame();

  EXPECT_EQ(Hits(At(0, 0)), (Names{"PopupBox", "Front", "Back"}));
  EXPECT_EQ(Hits(At(150, 0)), (Names{"Back"}));

  // Sorting order beats hierarchy: the popup drops below the root canvas.
  popupCanvas->set_sortingOrder(-1);
  EXPECT_EQ(Hits(At(0, 0)), (Names{"Front", "Back", "PopupBox"}));

  // A canvas group that does not block lets hits through; a disabled raycaster finds nothing.
  front->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
  popup->GetComponent<GraphicRaycaster>()->set_enabled(false);
  EXPECT_EQ(Hits(At(0, 0)), (Names{"Back"}));
}

TEST_F(Events, MasksLimitHitsToTheirRectangle) {
  GameObject* view = Box("View", {200, 200});
  view->AddComponent<RectMask2D>();
  GameObject* item = Box("Item", {400, 100}, view->transform());
  (void)item;
  Frame();
  EXPECT_EQ(Hits(At(50, 0)), (Names{"Item", "View"}));
  EXPECT_EQ(Hits(At(150, 0)), (Names{}));
}

TEST_F(Events, ClickGoesToTheFirstHandlerUpAndNotAfterADrag) {
  GameObject* button = Box("Button", {300, 300});
  button->AddComponent<Probe>(&log);
  Box("Label", {100, 100}, button->transform());  // no handler: events go up to Button
  Frame();

  Tap(At(0, 0));
  EXPECT_EQ(log,
            (Names{"Button.enter", "Button.down", "Button.up", "Button.click", "Button.exit"}));

  // Moving less than the threshold is still a click; more is a drag and cancels it.
  log.clear();
  Drag(At(0, 0), At(8, 0));
  EXPECT_EQ(log.back(), "Button.exit");
  EXPECT_NE(std::find(log.begin(), log.end(), "Button.click"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "Button.begin"), log.end());

  log.clear();
  Drag(At(0, 0), At(60, 0));
  EXPECT_EQ(std::find(log.begin(), log.end(), "Button.click"), log.end());
  ASSERT_NE(std::find(log.begin(), log.end(), "Button.begin"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Button.end"), log.end());

  // A larger threshold (set from the screen's density by the game) keeps that a click.
  system->set_pixelDragThreshold(100);
  log.clear();
  Drag(At(0, 0), At(60, 0));
  EXPECT_NE(std::find(log.begin(), log.end(), "Button.click"), log.end());

  // Released elsewhere: no click.
  log.clear();
  Input::QueuePointerDown(At(0, 0));
  Frame();
  Input::QueuePointerUp(At(400, 400));
  Frame();
  EXPECT_EQ(std::find(log.begin(), log.end(), "Button.click"), log.end());
}

TEST_F(Events, ButtonsInAScrollViewClickOrScroll) {
  GameObject* view = Box("View", {400, 400});
  view->AddComponent<RectMask2D>();
  GameObject* content = Make("Content", {400, 1200}, view->transform());
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->set_content(content->rectTransform());
  scroll->set_horizontal(false);
  GameObject* b = Box("Item", {300, 100}, content->transform());
  auto* button = b->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  Frame();

  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  Drag(At(0, 0), At(0, 100));
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(content->rectTransform()->anchoredPosition().y, 50);

  // Not interactable (directly or through a canvas group): no clicks.
  scroll->StopMovement();
  content->rectTransform()->set_anchoredPosition({0, 0});
  Frame();
  view->AddComponent<CanvasGroup>()->set_interactable(false);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(Events, HiddenLayersAreNeitherDrawnNorHitThroughTheCamera) {
  UseLayerCamera();
  GameObject* shown = Box("Shown", {200, 200});
  GameObject* hidden = Box("Hidden", {100, 100});
  RectTransformUtility::SetLayerRecursively(canvas->gameObject(), 5);
  hidden->set_layer(10);
  Frame();
  EXPECT_EQ(Hits(At(0, 0)), (Names{"Shown"}));
  EXPECT_EQ(hidden->GetComponent<Image>()->depth(), -1);
  EXPECT_GE(shown->GetComponent<Image>()->depth(), 0);
  hidden->set_layer(5);
  Frame();
  EXPECT_EQ(Hits(At(0, 0)), (Names{"Hidden", "Shown"}));
}

TEST_F(Events, ParkedSubtreesSkipOnlyWhatNothingInThemShows) {
  Camera* camera = UseLayerCamera();
  GameObject* panel = Box("Panel", {400, 400});
  GameObject* row = Box("Row", {300, 300}, panel->transform());
  GameObject* cell = Box("Cell", {200, 200}, row->transform());
  GameObject* badge = Box("Badge", {100, 100}, panel->transform());
  RectTransformUtility::SetLayerRecursively(canvas->gameObject(), 10);
  canvas->gameObject()->set_layer(5);
  // One object of the parked panel stays on the shown layer: it draws under hidden parents.
  badge->set_layer(5);
  Frame();
  EXPECT_EQ(Hits(At(0, 0)), (Names{"Badge"}));
  EXPECT_GE(DepthOf(badge), 0);
  EXPECT_EQ(DepthOf(cell), -1);

  // A deep object changing layer brings its branch back.
  cell->set_layer(5);
  Frame();
  EXPECT_EQ(Hits(At(0, 0)), (Names{"Badge", "Cell"}));
  EXPECT_GE(DepthOf(cell), 0);

  // Parked again, a graphic drawn before reads undrawn.
  cell->set_layer(10);
  badge->set_layer(10);
  Frame();
  EXPECT_TRUE(Hits(At(0, 0)).empty());
  EXPECT_EQ(DepthOf(cell), -1);
  EXPECT_EQ(DepthOf(badge), -1);

  // An object on the shown layer moved into the parked branch is drawn there; moved out, the
  // branch is skipped again.
  GameObject* moved = Box("Moved", {50, 50});
  moved->set_layer(5);
  moved->transform()->SetParent(row->transform(), false);
  Frame();
  EXPECT_EQ(Hits(At(0, 0)), (Names{"Moved"}));
  moved->transform()->SetParent(canvas->transform(), false);
  moved->set_layer(10);
  Frame();
  EXPECT_TRUE(Hits(At(0, 0)).empty());

  // A camera that shows the parking layer sees the whole panel.
  camera->set_cullingMask((1 << 5) | (1 << 10));
  Frame();
  EXPECT_EQ(Hits(At(0, 0)), (Names{"Moved", "Badge", "Cell", "Row", "Panel"}));
}

TEST_F(Events, OverlayCanvasesSkipOnlyWholeUnitsThatNoCameraShows) {
  // The canvas stays an overlay: objects on any layer draw and are hit in it. Panels are units
  // of their own (a canvas that overrides sorting), parked on layer 10.
  auto panel = [&](const char* name, Vector2 size) {
    GameObject* go = Box(name, size);
    auto* own = go->AddComponent<Canvas>();
    own->set_overrideSorting(true);
    go->AddComponent<GraphicRaycaster>();
    return go;
  };
  GameObject* shown = panel("Shown", {400, 400});
  GameObject* area = Box("Area", {300, 300}, shown->transform());
  GameObject* parked = panel("Parked", {200, 200});
  GameObject* row = Box("Row", {100, 100}, parked->transform());
  auto* column = parked->AddComponent<VerticalLayoutGroup>();
  column->set_childForceExpandHeight(false);
  row->AddComponent<LayoutElement>()->set_preferredHeight(40);
  RectTransformUtility::SetLayerRecursively(canvas->gameObject(), 5);
  // A touch area of a shown panel on the parking layer, and the parked panel.
  area->set_layer(10);
  RectTransformUtility::SetLayerRecursively(parked, 10);

  // Without a camera no layer counts as hidden. The group puts the row at the panel's top.
  Frame();
  const Vector2 top = At(0, 80);
  EXPECT_EQ(Hits(top), (Names{"Row", "Parked", "Area", "Shown"}));

  auto* camera = GameObject::Create("UICamera")->AddComponent<Camera>();
  camera->set_cullingMask(1 << 5);
  row->GetComponent<LayoutElement>()->set_preferredHeight(60);
  Frame();
  EXPECT_EQ(Hits(top), (Names{"Area", "Shown"}));
  EXPECT_EQ(DepthOf(parked), -1);
  EXPECT_EQ(DepthOf(row), -1);
  EXPECT_GE(DepthOf(area), 0);
  // Not laid out while parked; laid out in the frame it is shown again.
  EXPECT_FLOAT_EQ(row->rectTransform()->rect().height, 40);

  RectTransformUtility::SetLayerRecursively(parked, 5);
  Frame();
  EXPECT_EQ(Hits(top), (Names{"Row", "Parked", "Area", "Shown"}));
  EXPECT_FLOAT_EQ(row->rectTransform()->rect().height, 60);

  // Parked again, and then a camera that sees the parking layer: the panel is shown.
  RectTransformUtility::SetLayerRecursively(parked, 10);
  Frame();
  EXPECT_EQ(DepthOf(row), -1);
  camera->set_cullingMask((1 << 5) | (1 << 10));
  Frame();
  EXPECT_GE(DepthOf(row), 0);
  // A disabled camera shows nothing: only the enabled ones count.
  camera->set_cullingMask(1 << 5);
  auto* other = GameObject::Create("OtherCamera")->AddComponent<Camera>();
  other->set_enabled(false);
  Frame();
  EXPECT_EQ(DepthOf(row), -1);
}

TEST_F(Events, AHandlerMayDestroyWhatWasClicked) {
  GameObject* panel = Box("Panel", {400, 400});
  GameObject* close = Box("Close", {100, 100}, panel->transform());
  auto* button = close->AddComponent<Button>();
  button->onClick().AddListener([panel] { DestroyImmediate(panel); });
  Frame();
  Tap(At(0, 0));
  Frame();
  EXPECT_EQ(Hits(At(0, 0)), (Names{}));
  // Pointer state that named the gone objects reads null; the next press works as usual.
  Tap(At(0, 0));
  EXPECT_FALSE(system->IsPointerOverGameObject());
}

}  // namespace
}  // namespace uitest
