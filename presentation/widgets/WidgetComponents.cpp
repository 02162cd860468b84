// Sections: field helpers, list views, shaped graphics and mesh effects, texts and layouts, small
// widgets, world-space UI, pictures
// from elsewhere.
#include "presentation/widgets/WidgetComponents.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/AlphaGradient.h"
#include "presentation/widgets/CameraSizeAdjuster.h"
#include "presentation/widgets/CaptureHelper.h"
#include "presentation/widgets/ClickText.h"
#include "presentation/widgets/CustomEmojiText.h"
#include "presentation/widgets/CustomGridCenter.h"
#include "presentation/widgets/CustomGridLayout.h"
#include "presentation/widgets/EmojiText.h"
#include "presentation/widgets/FlowGuide.h"
#include "presentation/widgets/FollowTarget.h"
#include "presentation/widgets/GuideMaskImage.h"
#include "presentation/widgets/HollowCircleImage.h"
#include "presentation/widgets/IUListItemView.h"
#include "presentation/widgets/ModelShow3D.h"
#include "presentation/widgets/MultiStepProgressBar.h"
#include "presentation/widgets/NetImageView.h"
#include "presentation/widgets/PositionAdjuster.h"
#include "presentation/widgets/ProgressPositionSetter.h"
#include "presentation/widgets/RaycastArea.h"
#include "presentation/widgets/RectTransformModify.h"
#include "presentation/widgets/RewardLayout.h"
#include "presentation/widgets/RoundedImage.h"
#include "presentation/widgets/RoundedRawImage.h"
#include "presentation/widgets/ScrollRectProtect.h"
#include "presentation/widgets/ShowcaseSamples.h"
#include "presentation/widgets/SizeAdjuster.h"
#include "presentation/widgets/SpinReward.h"
#include "presentation/widgets/SpriteBorderSetting.h"
#include "presentation/widgets/SwitchAnimShaderEffect.h"
#include "presentation/widgets/TextVerticalGradient.h"
#include "presentation/widgets/UGridListView.h"
#include "presentation/widgets/UIMeshModify.h"
#include "presentation/widgets/USimpleListView.h"
#include "presentation/widgets/WorldUI.h"

namespace TesselFramework {
namespace {

using engine::ComponentTypeBuilder;

// --- field helpers ---------------------------------------------------------------------------

// A list of plain values (numbers, vectors) in a public member.
template <class T, class V>
void PlainList(ComponentTypeBuilder<T>& t, const std::string& name, std::vector<V> T::*member) {
  // Custom takes the parsing and the storing as two functions. The value type V is deduced from
  // the member pointer, so a caller names only the key and the member, and parser and member
  // cannot disagree about the type.
  t.template Custom<std::vector<V>>(
      name,
      [](const engine::TemplateJson& j, engine::TemplateParseContext& ctx) {
        // Parsing sees only the JSON and the context, not a component; the result reaches an
        // object later, through the second function.
        return engine::TemplateValue<std::vector<V>>::Parse(j, ctx);
      },
      [member](T& c, const std::vector<V>& values) { c.*member = values; });
}

// --- list views ------------------------------------------------------------------------------

template <class T>
void ListViewFields(ComponentTypeBuilder<T>& t) {
  // The pointers name members of IUListView, the base both list classes share, so one function
  // serves either builder. A field added to the base for templates needs one line here and then
  // exists for both lists.
  t.Member("itemFormlet", &IUListView::itemFormlet)
      .Member("layout", &IUListView::layout)
      .Member("center", &IUListView::center)
      .Member("forceSiblingIndex", &IUListView::forceSiblingIndex)
      .Member("padding", &IUListView::padding)
      .Member("spacing", &IUListView::spacing)
      .Member("moveTime", &IUListView::moveTime)
      .Member("m_ScrollRect", &IUListView::m_ScrollRect)
      .Member("content", &IUListView::content)
      .Member("viewPort", &IUListView::viewPort)
      .Field("autoAdjustPosition", &IUListView::set_autoAdjustPosition);
}

void RegisterListViews(engine::ComponentRegistry& r) {
  // The builder is kept in a variable because it passes through the shared helper first and then
  // takes the fields of this class alone.
  auto simple = r.Register<USimpleListView>();
  ListViewFields(simple);
  // itemSize stays out: Init overwrites it with the size from the item template, so a value given
  // here would be lost.
  simple.Member("alignment", &USimpleListView::alignment)
      .Member("lstItems", &USimpleListView::lstItems);
  auto grid = r.Register<UGridListView>();
  ListViewFields(grid);
  // These are the wishes Init reads; numPerRow and numPerColumn are its results and are not
  // template fields. A value of 0 or less asks Init to derive the count from the view.
  grid.Member("m_MaxRow", &UGridListView::m_MaxRow).Member("m_MaxCol", &UGridListView::m_MaxCol);
  // No fields, but the type has to be known: both lists look for this component on their item
  // template in Init and log an error when it is absent.
  r.Register<IUListItemView>();
  r.Register<ScrollRectProtect>().Member("m_Rect", &ScrollRectProtect::m_Rect);
}

// --- shaped graphics and mesh effects ---------------------------------------------------------

// The plain graphic is no template component of its own, so its fields come one by one.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& t) {
  // Every entry here is bound to a setter, not to a data member, so filling a field runs the
  // graphic's own code. The pointers belong to engine::Graphic, so T must derive from it.
  t.Field("color", &engine::Graphic::set_color)
      .Field("material", &engine::Graphic::set_material)
      .Field("raycastTarget", &engine::Graphic::set_raycastTarget)
      .Field("raycastPadding", &engine::Graphic::set_raycastPadding)
      .Field("maskable", &engine::Graphic::set_maskable);
}

void RegisterShapes(engine::ComponentRegistry& r) {
  // Inherit names engine::Image as the source of the picture's fields, which leaves just the two
  // that shape the corners to list here. The raw variant below does the same with
  // engine::RawImage.
  r.Register<RoundedImage>()
      .Inherit<engine::Image>()
      .Member("Radius", &RoundedImage::Radius)
      .Member("TriangleNum", &RoundedImage::TriangleNum);
  r.Register<RoundedRawImage>()
      .Inherit<engine::RawImage>()
      .Member("Radius", &RoundedRawImage::Radius)
      .Member("TriangleNum", &RoundedRawImage::TriangleNum);
  auto hollow = r.Register<HollowCircleImage>();
  // Takes the shared graphic fields through the helper, where the rounded images above use
  // Inherit. Such a class needs this call, or its colour, material and raycast settings could not
  // be given in a template.
  GraphicFields(hollow);
  hollow.Member("center", &HollowCircleImage::center)
      .Member("Radius", &HollowCircleImage::Radius)
      .Member("TriangleNum", &HollowCircleImage::TriangleNum);
  auto mask = r.Register<GuideMaskImage>();
  GraphicFields(mask);
  // The mask repeats Radius and TriangleNum under the same keys as the hollow circle, but they are
  // members of its own class, so a change to one class does not reach the other.
  mask.Member("Radius", &GuideMaskImage::Radius)
      .Member("TriangleNum", &GuideMaskImage::TriangleNum)
      .Member("inner_trans", &GuideMaskImage::inner_trans)
      .Member("realtimeRefresh", &GuideMaskImage::realtimeRefresh)
      .Member("ShowHollowOut", &GuideMaskImage::ShowHollowOut);
  // Both are float colours; the effect converts them to 8-bit ones each time it modifies a mesh,
  // so a value changed later counts from the next rebuild.
  r.Register<TextVerticalGradient>()
      .Member("colorTop", &TextVerticalGradient::colorTop)
      .Member("colorBottom", &TextVerticalGradient::colorBottom);
  auto modify = r.Register<UIMeshModify>();
  // The effect acts only with at least four positions and uses the first four, in the order of the
  // list, as the corners of its quad. A shorter list leaves the mesh as it was.
  PlainList(modify, "m_BindPos", &UIMeshModify::m_BindPos);
  modify.Member("m_GraphicTarget", &UIMeshModify::m_GraphicTarget)
      .Member("m_Debug", &UIMeshModify::m_Debug);
  r.Register<AlphaGradient>()
      .Member("m_Target", &AlphaGradient::m_Target)
      .Member("m_MaxStep", &AlphaGradient::m_MaxStep);
}

// --- texts and layouts -----------------------------------------------------------------------

void RegisterTextsAndLayouts(engine::ComponentRegistry& r) {
  r.Register<ClickText>().Member("text", &ClickText::text);
  // Adds two fields to those of engine::Text. The plain EmojiText below has none of its own, so
  // its entry ends at Inherit.
  r.Register<CustomEmojiText>()
      .Inherit<engine::Text>()
      .Member("offsetY", &CustomEmojiText::offsetY)
      .Member("emojiTag", &CustomEmojiText::emojiTag);
  r.Register<EmojiText>().Inherit<engine::Text>();
  auto rewards = r.Register<RewardLayout>();
  // The eight positions are separate members with separate keys, not a list, so a ninth would need
  // both a new member and a new line here. Lists of numbers go through PlainList, as angle and
  // radius do.
  rewards.Member("pos1", &RewardLayout::pos1)
      .Member("pos2", &RewardLayout::pos2)
      .Member("pos3", &RewardLayout::pos3)
      .Member("pos4", &RewardLayout::pos4)
      .Member("pos5", &RewardLayout::pos5)
      .Member("pos6", &RewardLayout::pos6)
      .Member("pos7", &RewardLayout::pos7)
      .Member("pos8", &RewardLayout::pos8)
      .Member("centerOffset", &RewardLayout::centerOffset);
  PlainList(rewards, "angle", &RewardLayout::angle);
  PlainList(rewards, "radius", &RewardLayout::radius);
  // Both grid layouts have a cellSize key, but each binds it to its own class, and the rest
  // differs: this one takes an alignment and spacing, the next a column limit and padding.
  r.Register<CustomGridLayout>()
      .Member("align", &CustomGridLayout::align)
      .Member("cellSize", &CustomGridLayout::cellSize)
      .Member("spacing", &CustomGridLayout::spacing);
  r.Register<CustomGridCenter>()
      .Member("maxColumns", &CustomGridCenter::maxColumns)
      .Member("padding", &CustomGridCenter::padding)
      .Member("cellSize", &CustomGridCenter::cellSize);
  r.Register<PositionAdjuster>()
      .Member("m_Root", &PositionAdjuster::m_Root)
      .Member("m_Offset", &PositionAdjuster::m_Offset)
      .Member("m_AnimTime", &PositionAdjuster::m_AnimTime)
      .Member("m_AnimEase", &PositionAdjuster::m_AnimEase)
      .Member("m_CenterVec", &PositionAdjuster::m_CenterVec);
  // Registered without fields: the component can be named in a template but takes no settings from
  // it.
  r.Register<RectTransformModify>();
  r.Register<SizeAdjuster>()
      .Member("m_Target", &SizeAdjuster::m_Target)
      .Member("m_Offset", &SizeAdjuster::m_Offset);
  // The border's four numbers are left, bottom, right and top, in sprite pixels. The component
  // reads them when it starts, so they have to be in place by then.
  r.Register<SpriteBorderSetting>()
      .Member("img", &SpriteBorderSetting::img)
      .Member("border", &SpriteBorderSetting::border);
}

// --- small widgets ---------------------------------------------------------------------------

void RegisterSmallWidgets(engine::ComponentRegistry& r) {
  using Shares = std::vector<float>;
  // The keys "m_AutoBiild" and "precents" are spelled this way on purpose as far as the data goes:
  // a template must use the exact string, so correcting one here would cut it off from existing
  // templates.
  r.Register<MultiStepProgressBar>()
      .Member("m_AutoBiild", &MultiStepProgressBar::m_AutoBiild)
      .Field("targetImages", &MultiStepProgressBar::set_targetImages)
      .Custom<Shares>(
          "precents",
          [](const engine::TemplateJson& j, engine::TemplateParseContext& ctx) {
            // Reads the shares as a list of floats. The storing function then passes the whole
            // list to set_precents in one call, where PlainList would write a member directly and
            // bypass the setter.
            return engine::TemplateValue<Shares>::Parse(j, ctx);
          },
          [](MultiStepProgressBar& c, const Shares& shares) { c.set_precents(shares); })
      .Field("progress", &MultiStepProgressBar::set_progress);
  // The target and the two end positions are plain members, while progress goes through its
  // setter, so giving it a value runs the component's code instead of just storing a number.
  r.Register<ProgressPositionSetter>()
      .Member("m_Target", &ProgressPositionSetter::m_Target)
      .Member("m_StartLocalPosition", &ProgressPositionSetter::m_StartLocalPosition)
      .Member("m_EndLocalPosition", &ProgressPositionSetter::m_EndLocalPosition)
      .Field("progress", &ProgressPositionSetter::set_progress);
  r.Register<FlowGuide>()
      .Member("guide", &FlowGuide::guide)
      .Member("guideTrs", &FlowGuide::guideTrs)
      .Member("guideMask", &FlowGuide::guideMask)
      .Member("guideAnim", &FlowGuide::guideAnim)
      .Member("guideBtn", &FlowGuide::guideBtn)
      .Member("closeBtn", &FlowGuide::closeBtn);
  // The names follow a pattern: coins, tips, search and shuffle each have a Text and a Sprite
  // partner, single has a Text and an Image, and pack stands alone. A new kind would need its own
  // set of lines.
  r.Register<SpinReward>()
      .Member("coins", &SpinReward::coins)
      .Member("tips", &SpinReward::tips)
      .Member("search", &SpinReward::search)
      .Member("shuffle", &SpinReward::shuffle)
      .Member("pack", &SpinReward::pack)
      .Member("single", &SpinReward::single)
      .Member("coinsText", &SpinReward::coinsText)
      .Member("tipsText", &SpinReward::tipsText)
      .Member("searchText", &SpinReward::searchText)
      .Member("shuffleText", &SpinReward::shuffleText)
      .Member("singleText", &SpinReward::singleText)
      .Member("singleImage", &SpinReward::singleImage)
      .Member("tipsSprite", &SpinReward::tipsSprite)
      .Member("searchSprite", &SpinReward::searchSprite)
      .Member("coinsSprite", &SpinReward::coinsSprite)
      .Member("shuffleSprite", &SpinReward::shuffleSprite);
  auto area = r.Register<RaycastArea>();
  // The shared graphic fields are all this component offers; it has no line of its own after the
  // helper.
  GraphicFields(area);
  // m_HasInit is left out because it is run-time state: Awake sets it after looking up the image,
  // and a template that set it beforehand would make Awake skip that lookup. m_Radium is the
  // wipe's value until a fade replaces it.
  r.Register<SwitchAnimShaderEffect>()
      .Member("m_Image", &SwitchAnimShaderEffect::m_Image)
      .Member("m_Material", &SwitchAnimShaderEffect::m_Material)
      .Member("m_FadeInDuration", &SwitchAnimShaderEffect::m_FadeInDuration)
      .Member("m_FadeOutDuration", &SwitchAnimShaderEffect::m_FadeOutDuration)
      .Member("m_Radium", &SwitchAnimShaderEffect::m_Radium);
}

// --- world-space UI --------------------------------------------------------------------------

template <class T>
void WorldUIFields(ComponentTypeBuilder<T>& t) {
  // Common to both world-space binders. The pointers name members of the base WorldUI, so the
  // binders' own entries add just what they follow.
  t.Member("m_TargetUI", &WorldUI::m_TargetUI)
      .Member("m_WorldOffset", &WorldUI::m_WorldOffset)
      .Member("m_UIOffset", &WorldUI::m_UIOffset);
}

void RegisterWorldUI(engine::ComponentRegistry& r) {
  auto pos = r.Register<WorldUIBindPos>();
  WorldUIFields(pos);
  // This binder takes a fixed position from the template; the one below takes an object instead.
  // That single field is the whole difference between the two entries.
  pos.Member("m_FollowPosition", &WorldUIBindPos::m_FollowPosition);
  auto follow = r.Register<WorldUIBindTransform>();
  WorldUIFields(follow);
  follow.Member("m_FollowObject", &WorldUIBindTransform::m_FollowObject);
  r.Register<FollowTarget>()
      .Member("m_Target", &FollowTarget::m_Target)
      .Member("m_Offset", &FollowTarget::m_Offset)
      .Member("m_Axis", &FollowTarget::m_Axis)
      .Member("m_LookAtTarget", &FollowTarget::m_LookAtTarget);
  r.Register<CameraSizeAdjuster>()
      .Member("m_ReferenceResolution", &CameraSizeAdjuster::m_ReferenceResolution)
      .Member("m_MatchMode", &CameraSizeAdjuster::m_MatchMode)
      .Member("m_NeedFit", &CameraSizeAdjuster::m_NeedFit)
      .Member("m_ReferencePixelsPerUnit", &CameraSizeAdjuster::m_ReferencePixelsPerUnit)
      .Member("m_Camera", &CameraSizeAdjuster::m_Camera);
}

// --- pictures from elsewhere ------------------------------------------------------------------

// A field of the model view's texture settings, written flat in the component.
template <class V>
void ConfigField(ComponentTypeBuilder<ModelShow3D>& t, const std::string& name,
                 V RenderTextureConfig::*member) {
  // Works like PlainList with one more level: the pointer leads into RenderTextureConfig, and the
  // storing function applies it to the component's m_Config. Template writers therefore see the
  // key beside the component's other fields, with no nested object.
  t.template Custom<V>(
      name,
      [](const engine::TemplateJson& j, engine::TemplateParseContext& ctx) {
        // V differs from call to call, so each setting is parsed as its own type; a new setting
        // needs a type that TemplateValue can parse.
        return engine::TemplateValue<V>::Parse(j, ctx);
      },
      [member](ModelShow3D& c, const V& value) { c.m_Config.*member = value; });
}

void RegisterPictures(engine::ComponentRegistry& r) {
  // All four are plain members. Filling m_Url stores the value and calls no method of the view.
  r.Register<NetImageView>()
      .Member("m_Image", &NetImageView::m_Image)
      .Member("m_PrefixKey", &NetImageView::m_PrefixKey)
      .Member("m_Url", &NetImageView::m_Url)
      .Member("m_HideWhenLoading", &NetImageView::m_HideWhenLoading);
  r.Register<CaptureHelperTester>().Member("m_Image", &CaptureHelperTester::m_Image);
  auto model = r.Register<ModelShow3D>();
  // The image and the camera sit in the component itself and can use Member; the five texture
  // settings below sit inside m_Config, which a pointer to a ModelShow3D member cannot reach, so
  // they need ConfigField.
  model.Member("m_Image", &ModelShow3D::m_Image).Member("m_Camera", &ModelShow3D::m_Camera);
  ConfigField(model, "m_Size", &RenderTextureConfig::m_Size);
  ConfigField(model, "m_Depth", &RenderTextureConfig::m_Depth);
  ConfigField(model, "m_Format", &RenderTextureConfig::m_Format);
  ConfigField(model, "m_FilterMode", &RenderTextureConfig::m_FilterMode);
  ConfigField(model, "m_WrapMode", &RenderTextureConfig::m_WrapMode);
}

// --- the showcase's sample data ----------------------------------------------------------------

void RegisterSamples(engine::ComponentRegistry& r) {
  auto samples = r.Register<ShowcaseSamples>();
  samples.Member("list", &ShowcaseSamples::list)
      .Member("listRows", &ShowcaseSamples::listRows)
      .Member("grid", &ShowcaseSamples::grid)
      .Member("gridCells", &ShowcaseSamples::gridCells)
      .Member("spins", &ShowcaseSamples::spins)
      .Member("rewards", &ShowcaseSamples::rewards)
      .Member("rewardIcons", &ShowcaseSamples::rewardIcons);
  // The one sample field that goes through PlainList; the others are bound with Member. The
  // builder is kept in a variable so that both ways add to the same entry.
  PlainList(samples, "rewardKinds", &ShowcaseSamples::rewardKinds);
}

}  // namespace

// Entry point for the whole set. The group functions defined above have internal linkage, so this
// is the way to reach them: a widget added to a group needs no change here, but a new group does.
// These groups share no builder or other state, just the registry passed in.
void RegisterWidgetComponents(engine::ComponentRegistry& registry) {
  RegisterListViews(registry);
  RegisterShapes(registry);
  RegisterTextsAndLayouts(registry);
  RegisterSmallWidgets(registry);
  RegisterWorldUI(registry);
  RegisterAnimationComponents(registry);
  RegisterPictures(registry);
  RegisterSamples(registry);
}

}  // namespace TesselFramework
