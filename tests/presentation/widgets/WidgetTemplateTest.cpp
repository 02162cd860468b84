// Templates name the presentation components and set their fields: one template carries every
// one of them, builds, and a list view made from it works as one made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Instantiate.h"
#include "engine/Texture.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "presentation/setup/PresentationSetup.h"
#include "presentation/tweens/VibrationMgr.h"
#include "presentation/widgets/AlphaGradient.h"
#include "presentation/widgets/CameraSizeAdjuster.h"
#include "presentation/widgets/CustomEmojiText.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "presentation/widgets/EmojiText.h"
#include "presentation/widgets/FlowGuide.h"
#include "presentation/widgets/FollowTarget.h"
#include "presentation/widgets/GuideMaskImage.h"
#include "presentation/widgets/ModelShow3D.h"
#include "presentation/widgets/MultiStepProgressBar.h"
#include "presentation/widgets/NetImageView.h"
#include "presentation/widgets/PositionAdjuster.h"
#include "presentation/widgets/RewardLayout.h"
#include "presentation/widgets/RoundedImage.h"
#include "presentation/widgets/SpinReward.h"
#include "presentation/widgets/UIMeshModify.h"
#include "presentation/widgets/USimpleListView.h"
#include "presentation/widgets/WorldUI.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/TempDir.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using namespace TesselFramework;

// Turns a JSON screen into live objects and checks that the fields written as text reach the
// components with the right types. The fixture registers the component types, Parse reads the text
// into a template, and Instantiate builds it under the canvas; the checks then look objects up by
// name. A ref is a path below the root, such as List/Viewport/Content, so renaming an object here
// means changing the refs and the Find calls with it. The second test gives the loader a wrong
// value and checks what the error says.
constexpr const char* kEverything = R"({"root": {"name": "Screen",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "children": [
    {"name": "List", "rect": {"sizeDelta": [600, 550]},
     "components": [
       {"component": "ScrollRect", "viewport": {"ref": "List/Viewport"},
        "content": {"ref": "List/Viewport/Content"}},
       {"component": "USimpleListView", "itemFormlet": {"ref": "List/Row"}, "layout": "Vertical",
        "content": {"ref": "List/Viewport/Content"}, "viewPort": {"ref": "List/Viewport"},
        "spacing": [0, 10], "alignment": "Mid", "moveTime": 0.5, "autoAdjustPosition": true},
       {"component": "ScrollRectProtect"}],
     "children": [
       {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [{"name": "Content", "rect": {}}]},
       {"name": "Row", "active": false, "rect": {"sizeDelta": [600, 90]},
        "components": [{"component": "IUListItemView"}, {"component": "Image"}]}]},
    {"name": "Grid", "rect": {"sizeDelta": [1000, 700]},
     "components": [{"component": "ScrollRect"},
                    {"component": "UGridListView", "m_MaxRow": 4, "m_MaxCol": 0, "center": true}]},
    {"name": "Shapes", "rect": {},
     "components": [{"component": "RoundedImage", "Radius": 24, "TriangleNum": 8, "color": "#3FA34D"},
                    {"component": "AlphaGradient", "m_MaxStep": 0.1}]},
    {"name": "Raw", "rect": {}, "components": [
      {"component": "RoundedRawImage", "Radius": 5, "TriangleNum": 4},
      {"component": "SwitchAnimShaderEffect", "m_FadeInDuration": 0.4, "m_Radium": 0.3},
      {"component": "UIMeshModify", "m_BindPos": [[0, 0, 0], [0, 10, 0], [10, 10, 0], [10, 0, 0]]}]},
    {"name": "Hollow", "rect": {}, "components": [
      {"component": "HollowCircleImage", "center": [5, 5], "Radius": 20, "TriangleNum": 9}]},
    {"name": "Guide", "rect": {}, "components": [
      {"component": "GuideMaskImage", "inner_trans": {"ref": "Shapes"}, "Radius": 6,
       "realtimeRefresh": true, "ShowHollowOut": false}]},
    {"name": "Label", "rect": {}, "components": [
      {"component": "Text", "text": "Tap <color=blue>here</color>"},
      {"component": "TextVerticalGradient", "colorTop": "#FFC857", "colorBottom": "#E4572E"},
      {"component": "ClickText", "text": {"ref": "Label"}}]},
    {"name": "Rewards", "rect": {}, "components": [
      {"component": "RewardLayout", "pos1": {"ref": "Shapes"}, "pos2": [{"ref": "Raw"}, {"ref": "Hollow"}],
       "angle": [150, 30], "radius": [3, 2], "centerOffset": 4},
      {"component": "CustomGridLayout", "align": "Middle", "cellSize": [180, 180], "spacing": [8, 8]},
      {"component": "CustomGridCenter", "padding": 12, "cellSize": [90, 90]}]},
    {"name": "Popup", "rect": {}, "components": [
      {"component": "PositionAdjuster", "m_Root": {"ref": "Label"}, "m_Offset": [0, 30],
       "m_AnimTime": 0.3, "m_AnimEase": "OutBack", "m_CenterVec": [0.5, 0]},
      {"component": "SizeAdjuster", "m_Target": {"ref": "Shapes"}, "m_Offset": [10, 10]},
      {"component": "RectTransformModify"},
      {"component": "SpriteBorderSetting", "border": [4, 4, 4, 4]}]},
    {"name": "Progress", "rect": {"sizeDelta": [400, 40]}, "components": [
      {"component": "MultiStepProgressBar", "targetImages": [{"ref": "Shapes"}], "precents": [1],
       "progress": 0.5},
      {"component": "ProgressPositionSetter", "m_Target": {"ref": "Raw"},
       "m_EndLocalPosition": [100, 0, 0], "progress": 0.5}]},
    {"name": "Flow", "rect": {}, "components": [
      {"component": "CanvasGroup"},
      {"component": "FlowGuide", "guide": {"ref": "Flow"}, "guideMask": {"ref": "Flow"}},
      {"component": "SpinReward", "pack": {"ref": "Shapes"}, "singleText": {"ref": "Label"}},
      {"component": "RaycastArea", "raycastTarget": true},
      {"component": "VibrationComponent", "vibrationEnum": "Wrong"}]},
    {"name": "Pinned", "rect": {}, "components": [
      {"component": "WorldUIBindPos", "m_TargetUI": {"ref": "Pinned"}, "m_FollowPosition": [1, 2, 0],
       "m_UIOffset": [0, 40, 0], "m_WorldOffset": [0, 0.5, 0]},
      {"component": "WorldUIBindTransform", "m_FollowObject": {"ref": "Shapes"}},
      {"component": "FollowTarget", "m_Target": {"ref": "Shapes"}, "m_Offset": [0, 1, -10],
       "m_Axis": [1, 0, 1], "m_LookAtTarget": true}]},
    {"name": "Camera", "rect": {}, "components": [
      {"component": "Camera"},
      {"component": "CameraSizeAdjuster", "m_ReferenceResolution": [1080, 2400], "m_MatchMode": "Width",
       "m_NeedFit": false, "m_ReferencePixelsPerUnit": 50}]},
    {"name": "Pictures", "rect": {}, "components": [
      {"component": "RawImage"},
      {"component": "NetImageView", "m_PrefixKey": "NetImage:", "m_HideWhenLoading": false},
      {"component": "ModelShow3D", "m_Camera": {"ref": "Pictures/ModelCamera"}, "m_Size": [300, 200],
       "m_Depth": 16, "m_Format": "ARGB32", "m_FilterMode": "Point", "m_WrapMode": "Repeat"}],
     "children": [{"name": "ModelCamera", "components": [{"component": "Camera"}]}]},
    {"name": "Capture", "rect": {}, "components": [
      {"component": "RawImage"}, {"component": "CaptureHelperTester", "m_Image": {"ref": "Capture"}}]},
    {"name": "GameEmoji", "rect": {}, "components": [
      {"component": "CustomEmojiText", "text": "Win [3]", "offsetY": 2, "emojiTag": "OO"}]},
    {"name": "FrameworkEmoji", "rect": {}, "components": [
      {"component": "EmojiText", "text": "Hi [smile]", "fontSize": 30}]}
  ]}})";

class WidgetTemplateTest : public uitest::UIFixture {
 protected:
  // Must come before any Parse, because the template knows the components only by their registered
  // names. With both tests in one process it runs twice, so registering again has to be harmless.
  WidgetTemplateTest() { RegisterPresentationTypes(); }
};

TEST_F(WidgetTemplateTest, EveryComponentLoadsFromATemplateWithItsFields) {
  // The test puts nothing into this folder, so the template has to load without any asset file.
  testsupport::TempDir dir;
  engine::FileAssetSource assets(dir.path().string());
  std::string error;
  // Parsing only makes the template; no screen object exists until Instantiate. A fault leaves the
  // result empty and its text in error, which the assertion prints.
  auto t = engine::TemplateLoader::Parse(kEverything, "everything.template.json", assets, &error);
  ASSERT_TRUE(t) << error;
  GameObject* screen = engine::Instantiate(*t, canvas->transform());
  ASSERT_TRUE(screen);
  // Lets the new components go through a first frame before their state is read.
  Frame();

  auto* list = screen->transform()->Find("List")->gameObject()->GetComponent<USimpleListView>();
  ASSERT_TRUE(list);
  // Enum fields are written by name in the template, so the text Mid has to arrive as the
  // enumerator.
  EXPECT_EQ(list->alignment, IUListView::Alignment::Mid);
  EXPECT_FLOAT_EQ(list->moveTime, 0.5f);
  EXPECT_TRUE(list->autoAdjustPosition());
  int rendered = 0;
  // Set before the count, because the rows are rendered inside SetDataCount: the number is checked
  // below with no frame in between.
  list->SetCellRenderAction([&](engine::RectTransform*, int32_t) { ++rendered; });
  // More items than the view can hold, so the number of rows is decided by the view and not by the
  // data.
  list->SetDataCount(30);
  // A row is 90 high with a spacing of 10, so 550 / 100 = 5.5 rounds up to 6, and one more row
  // makes 7.
  EXPECT_EQ(list->GetMaxShowItemNum(), 7);  // ceil(550 / 100) + 1
  EXPECT_EQ(rendered, 7);

  auto* shapes = screen->transform()->Find("Shapes")->gameObject();
  // Two components on one object, each with its own fields: the values must not end up on the
  // neighbour.
  EXPECT_FLOAT_EQ(shapes->GetComponent<RoundedImage>()->Radius, 24);
  EXPECT_FLOAT_EQ(shapes->GetComponent<AlphaGradient>()->m_MaxStep, 0.1f);
  auto* guide = screen->transform()->Find("Guide")->gameObject()->GetComponent<GuideMaskImage>();
  // The ref gives only the object's name; the type of the field decides what is taken from it,
  // here the RectTransform of Shapes.
  EXPECT_EQ(guide->inner_trans.get(), shapes->rectTransform());
  EXPECT_FALSE(guide->ShowHollowOut);
  // Covers a list of vectors: four arrays of three numbers must become four points.
  EXPECT_EQ(screen->transform()
                ->Find("Raw")
                ->gameObject()
                ->GetComponent<UIMeshModify>()
                ->m_BindPos.size(),
            4u);
  auto* rewards = screen->transform()->Find("Rewards")->gameObject();
  // Covers a list of refs, two objects here, next to the plain list of numbers checked below.
  EXPECT_EQ(rewards->GetComponent<RewardLayout>()->pos2.size(), 2u);
  // Written as whole numbers in the template but stored as floats, and the order has to be kept,
  // since the vectors are compared entry by entry.
  EXPECT_EQ(rewards->GetComponent<RewardLayout>()->radius, (std::vector<float>{3, 2}));
  EXPECT_EQ(rewards->GetComponent<CustomGridLayout>()->align, CustomGridLayout::Align::Middle);
  auto* popup = screen->transform()->Find("Popup")->gameObject()->GetComponent<PositionAdjuster>();
  // An enum of the engine rather than of a widget, read by name in the same way.
  EXPECT_EQ(popup->m_AnimEase, engine::Ease::OutBack);
  auto* bar =
      screen->transform()->Find("Progress")->gameObject()->GetComponent<MultiStepProgressBar>();
  // This goes in as a property and not as a plain field; reading it back shows that the value was
  // stored.
  EXPECT_FLOAT_EQ(bar->progress(), 0.5f);
  auto* flow = screen->transform()->Find("Flow")->gameObject();
  EXPECT_EQ(flow->GetComponent<VibrationComponent>()->vibrationEnum,
            VibrationMgr::VibrationEnum::Wrong);
  // Label carries a Text, a gradient and a ClickText. The field wants a Text, so the ref has to
  // pick that component and not the object or one of the other two.
  EXPECT_EQ(flow->GetComponent<SpinReward>()->singleText.get(),
            screen->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>());

  auto* pinned = screen->transform()->Find("Pinned")->gameObject();
  // The template uses the member names, such as m_FollowPosition, while the test reads the values
  // through the getters.
  EXPECT_EQ(pinned->GetComponent<WorldUIBindPos>()->followPosition(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(pinned->GetComponent<WorldUIBindPos>()->uiOffset(), engine::Vector3(0, 40, 0));
  // Shapes again, this time taken as a plain Transform: one object can serve refs of several
  // types.
  EXPECT_EQ(pinned->GetComponent<WorldUIBindTransform>()->followTransform(), shapes->transform());
  EXPECT_EQ(pinned->GetComponent<FollowTarget>()->m_Axis, engine::Vector3(1, 0, 1));
  auto* sizer =
      screen->transform()->Find("Camera")->gameObject()->GetComponent<CameraSizeAdjuster>();
  // The mode is Width by name, and the 50 below is a whole number in the template that must arrive
  // as a float.
  EXPECT_EQ(sizer->m_MatchMode, CameraSizeAdjuster::MatchMode::Width);
  EXPECT_FLOAT_EQ(sizer->m_ReferencePixelsPerUnit, 50);
  auto* pictures = screen->transform()->Find("Pictures")->gameObject();
  EXPECT_FALSE(pictures->GetComponent<NetImageView>()->m_HideWhenLoading);
  auto* model = pictures->GetComponent<ModelShow3D>();
  // In the template the format and the wrap mode stand directly on the component, but they are
  // kept inside m_Config, so the loader has to write one level deeper.
  EXPECT_EQ(model->m_Config.m_Format, RenderTextureFormat::ARGB32);
  EXPECT_EQ(model->m_Config.m_WrapMode, TextureWrapMode::Repeat);
  // The texture exists without any call from this test, so building the screen was enough to
  // create it. The assertion guards the width check, which would otherwise use a null texture.
  ASSERT_TRUE(model->renderTexture());
  // The first number of m_Size, so the configured size was in place before the texture was made.
  EXPECT_EQ(model->renderTexture()->width(), 300);
  auto* game =
      screen->transform()->Find("GameEmoji")->gameObject()->GetComponent<CustomEmojiText>();
  // The template gives the text "Win [3]" and the tag "OO"; the code in brackets is replaced by
  // the tag, which leaves "Win OO".
  EXPECT_EQ(game->emojiText(), "Win OO");
  EXPECT_FLOAT_EQ(game->offsetY, 2);
  // This object has no separate Text component, so EmojiText itself has to accept the text fields,
  // the font size among them.
  EXPECT_EQ(screen->transform()
                ->Find("FrameworkEmoji")
                ->gameObject()
                ->GetComponent<EmojiText>()
                ->fontSize(),
            30);
}

TEST_F(WidgetTemplateTest, AFaultInAWidgetFieldNamesThePlace) {
  testsupport::TempDir dir;
  engine::FileAssetSource assets(dir.path().string());
  std::string error;
  // Diagonal is not a layout the list knows. The fault has to show while parsing, before any
  // object is built, so this test never calls Instantiate.
  EXPECT_FALSE(engine::TemplateLoader::Parse(R"({"root": {"name": "A", "rect": {}, "components": [
      {"component": "USimpleListView", "layout": "Diagonal"}]}})",
                                             "bad.template.json", assets, &error));
  // The error must name the file, the component and the field, enough to find the spot in a large
  // template. Looking for the three parts one by one leaves the rest of the wording free to
  // change.
  EXPECT_NE(error.find("bad.template.json"), std::string::npos) << error;
  EXPECT_NE(error.find("USimpleListView"), std::string::npos) << error;
  EXPECT_NE(error.find("layout"), std::string::npos) << error;
}

}  // namespace
}  // namespace presentationtest
