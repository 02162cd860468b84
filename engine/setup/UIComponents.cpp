// Sections: canvases and cameras, graphics, effects, widgets, layout.
#include "engine/setup/UIComponents.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Starts from a default ColorBlock, so an entry left out takes that type's default. The result
// then replaces the component's whole block through set_colors: giving only pressedColor also puts
// the other colours back to the defaults. An empty object is accepted and yields the default
// block.
Selectable::ColorBlock ParseColorBlock(const TemplateJson& v, TemplateParseContext& ctx) {
  if (!v.is_object()) throw TemplateError("expected an object of colours");
  Selectable::ColorBlock b;
  // Walks the entries that the template has instead of asking for the known names, so that a
  // misspelt one is reported and not passed over.
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& k = it.key();
    try {
      if (k == "normalColor") {
        b.normalColor = TemplateValue<Color>::Parse(it.value(), ctx);
      } else if (k == "highlightedColor") {
        b.highlightedColor = TemplateValue<Color>::Parse(it.value(), ctx);
      } else if (k == "pressedColor") {
        b.pressedColor = TemplateValue<Color>::Parse(it.value(), ctx);
      } else if (k == "selectedColor") {
        b.selectedColor = TemplateValue<Color>::Parse(it.value(), ctx);
      } else if (k == "disabledColor") {
        b.disabledColor = TemplateValue<Color>::Parse(it.value(), ctx);
      } else if (k == "colorMultiplier") {
        b.colorMultiplier = TemplateValue<float>::Parse(it.value(), ctx);
      } else if (k == "fadeDuration") {
        b.fadeDuration = TemplateValue<float>::Parse(it.value(), ctx);
      } else {
        // Thrown inside the try, so the handler below adds the name: "hoverColor": unknown entry.
        throw TemplateError("unknown entry");
      }
    } catch (const TemplateError& e) {
      // Puts the failing entry in front of the message, as the value's parser is given only the
      // value and not its name. A bad fadeDuration thus reads "fadeDuration": and then the number
      // parser's own text.
      throw TemplateError("\"" + k + "\": " + e.what());
    }
  }
  return b;
}

// Works like ParseColorBlock: entries left out stay as a new SpriteState has them, and the result
// replaces the component's whole state.
Selectable::SpriteState ParseSpriteState(const TemplateJson& v, TemplateParseContext& ctx) {
  if (!v.is_object()) throw TemplateError("expected an object of sprites");
  Selectable::SpriteState s;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& k = it.key();
    try {
      // All the known entries are sprites, so the value is parsed once, ahead of the name test. If
      // a misspelt name also has a value that fails to parse, the message is about the value, not
      // the name.
      auto sprite = TemplateValue<std::shared_ptr<Sprite>>::Parse(it.value(), ctx);
      if (k == "highlightedSprite") {
        s.highlightedSprite = sprite;
      } else if (k == "pressedSprite") {
        s.pressedSprite = sprite;
      } else if (k == "selectedSprite") {
        s.selectedSprite = sprite;
      } else if (k == "disabledSprite") {
        s.disabledSprite = sprite;
      } else {
        throw TemplateError("unknown entry");
      }
    } catch (const TemplateError& e) {
      throw TemplateError("\"" + k + "\": " + e.what());
    }
  }
  return s;
}

// Fields common to Button, Toggle, Slider and InputField. The builder comes by reference, so the
// caller goes on adding the widget's own fields to the same type. The setters are Selectable's, so
// T has to derive from it.
template <class T>
void SelectableFields(ComponentTypeBuilder<T>& t) {
  // The word template before Custom is required because the builder's type depends on T; without
  // it the angle bracket would be read as less-than. The two blocks use Custom because their
  // parsers are in this file.
  t.Field("interactable", &Selectable::set_interactable)
      .Field("transition", &Selectable::set_transition)
      .Field("targetGraphic", &Selectable::set_targetGraphic)
      .template Custom<Selectable::ColorBlock>(
          "colors", ParseColorBlock, [](T& s, const Selectable::ColorBlock& b) { s.set_colors(b); })
      .template Custom<Selectable::SpriteState>(
          "spriteState", ParseSpriteState,
          [](T& s, const Selectable::SpriteState& st) { s.set_spriteState(st); });
}

// Used for Image, RawImage and Text. An entry added here reaches those three but not
// SkeletonGraphic, which MotionComponents.cpp registers with a list of its own.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& t) {
  t.Field("color", &Graphic::set_color)
      .Field("material", &Graphic::set_material)
      .Field("raycastTarget", &Graphic::set_raycastTarget)
      .Field("raycastPadding", &Graphic::set_raycastPadding)
      .Field("maskable", &Graphic::set_maskable);
}

// The part that the line groups and the grid have in common. Spacing is not here because the two
// set it through different setters.
template <class T>
void LayoutGroupFields(ComponentTypeBuilder<T>& t) {
  t.Field("padding", &LayoutGroup::set_padding)
      .Field("childAlignment", &LayoutGroup::set_childAlignment);
}

// For the horizontal and the vertical group, whose extra setters all come from
// HorizontalOrVerticalLayoutGroup. It includes LayoutGroupFields, so callers need only this one
// call.
template <class T>
void LineGroupFields(ComponentTypeBuilder<T>& t) {
  LayoutGroupFields(t);
  t.Field("spacing", &HorizontalOrVerticalLayoutGroup::set_spacing)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::set_childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::set_childForceExpandHeight)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::set_childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::set_childControlHeight)
      .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::set_childScaleWidth)
      .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::set_childScaleHeight)
      .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::set_reverseArrangement);
}

}  // namespace

// RegisterEngineTypes calls this before it registers the motion components. The strings are the
// names that template files use, so changing one breaks the templates that carry it, while a
// setter can be renamed without touching them. Where a helper adds shared fields, the builder is
// kept in a variable; elsewhere the calls are chained.
void RegisterUIComponents(ComponentRegistry& r) {
  // --- canvases and cameras
  r.Register<Canvas>()
      .Field("renderMode", &Canvas::set_renderMode)
      .Field("worldCamera", &Canvas::set_worldCamera)
      .Field("planeDistance", &Canvas::set_planeDistance)
      .Field("sortingOrder", &Canvas::set_sortingOrder)
      .Field("overrideSorting", &Canvas::set_overrideSorting)
      .Field("sortingLayerName", &Canvas::set_sortingLayerName)
      .Field("pixelPerfect", &Canvas::set_pixelPerfect)
      .Field("scaleFactor", &Canvas::set_scaleFactor)
      .Field("referencePixelsPerUnit", &Canvas::set_referencePixelsPerUnit);
  // Field names belong to their component type: scaleFactor and referencePixelsPerUnit are set on
  // the CanvasScaler here, separately from the Canvas entries of the same names.
  r.Register<CanvasScaler>()
      .Field("uiScaleMode", &CanvasScaler::set_uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::set_referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::set_screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::set_matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::set_scaleFactor)
      .Field("referencePixelsPerUnit", &CanvasScaler::set_referencePixelsPerUnit)
      .Field("defaultSpriteDPI", &CanvasScaler::set_defaultSpriteDPI);
  r.Register<CanvasGroup>()
      .Field("alpha", &CanvasGroup::set_alpha)
      .Field("interactable", &CanvasGroup::set_interactable)
      .Field("blocksRaycasts", &CanvasGroup::set_blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::set_ignoreParentGroups);
  r.Register<GraphicRaycaster>().Field("ignoreReversedGraphics",
                                       &GraphicRaycaster::set_ignoreReversedGraphics);
  r.Register<EventSystem>()
      .Field("pixelDragThreshold", &EventSystem::set_pixelDragThreshold)
      .Field("sendNavigationEvents", &EventSystem::set_sendNavigationEvents);
  r.Register<Camera>()
      .Field("orthographicSize", &Camera::set_orthographicSize)
      .Field("nearClipPlane", &Camera::set_nearClipPlane)
      .Field("farClipPlane", &Camera::set_farClipPlane)
      .Field("depth", &Camera::set_depth)
      .Field("cullingMask", &Camera::set_cullingMask)
      .Field("backgroundColor", &Camera::set_backgroundColor);

  // --- graphics
  auto image = r.Register<Image>();
  GraphicFields(image);
  // "type" is a setting of the Image; the kind of component is given by the template's "component"
  // entry.
  image.Field("sprite", &Image::set_sprite)
      .Field("type", &Image::set_type)
      .Field("preserveAspect", &Image::set_preserveAspect)
      .Field("fillCenter", &Image::set_fillCenter)
      .Field("fillMethod", &Image::set_fillMethod)
      .Field("fillAmount", &Image::set_fillAmount)
      .Field("fillClockwise", &Image::set_fillClockwise)
      .Field("fillOrigin", &Image::set_fillOrigin)
      .Field("alphaHitTestMinimumThreshold", &Image::set_alphaHitTestMinimumThreshold)
      .Field("pixelsPerUnitMultiplier", &Image::set_pixelsPerUnitMultiplier);
  auto raw = r.Register<RawImage>();
  GraphicFields(raw);
  // A RawImage names a texture and a uvRect where an Image names a sprite.
  raw.Field("texture", &RawImage::set_texture).Field("uvRect", &RawImage::set_uvRect);
  auto text = r.Register<Text>();
  GraphicFields(text);
  text.Field("text", &Text::set_text)
      .Field("font", &Text::set_font)
      .Field("fontSize", &Text::set_fontSize)
      .Field("fontStyle", &Text::set_fontStyle)
      .Field("lineSpacing", &Text::set_lineSpacing)
      .Field("supportRichText", &Text::set_supportRichText)
      .Field("alignment", &Text::set_alignment)
      .Field("alignByGeometry", &Text::set_alignByGeometry)
      .Field("horizontalOverflow", &Text::set_horizontalOverflow)
      .Field("verticalOverflow", &Text::set_verticalOverflow)
      .Field("resizeTextForBestFit", &Text::set_resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::set_resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::set_resizeTextMaxSize);
  r.Register<Mask>().Field("showMaskGraphic", &Mask::set_showMaskGraphic);
  r.Register<RectMask2D>()
      .Field("padding", &RectMask2D::set_padding)
      .Field("softness", &RectMask2D::set_softness);

  // --- effects
  r.Register<Shadow>()
      .Field("effectColor", &Shadow::set_effectColor)
      .Field("effectDistance", &Shadow::set_effectDistance)
      .Field("useGraphicAlpha", &Shadow::set_useGraphicAlpha);
  // Outline adds no fields and takes over those of Shadow. Keep Shadow's registration above it,
  // because an unknown base is a registration error that throws.
  r.Register<Outline>().Inherit<Shadow>();

  // --- widgets
  // Events are named as templates bind them: "on": {"click": {...}}.
  auto button = r.Register<Button>();
  SelectableFields(button);
  // Event takes the member that handlers are attached to. Templates bind it as "click", not as
  // onClick.
  button.Event("click", &Button::onClick);
  auto toggle = r.Register<Toggle>();
  SelectableFields(toggle);
  // isOn goes through SetIsOnWithoutNotify, so that the state given by a template is not reported
  // to the handlers of valueChanged. Slider's value and InputField's text are bound in the same
  // way; do likewise for a new widget that holds a value.
  toggle.Field("isOn", &Toggle::SetIsOnWithoutNotify)
      .Field("group", &Toggle::set_group)
      .Field("graphic", &Toggle::set_graphic)
      .Field("toggleTransition", &Toggle::set_toggleTransition)
      .Event("valueChanged", &Toggle::onValueChanged);
  // The group gets no Selectable fields of its own; a Toggle refers to it through its "group"
  // entry.
  r.Register<ToggleGroup>().Field("allowSwitchOff", &ToggleGroup::set_allowSwitchOff);
  auto slider = r.Register<Slider>();
  SelectableFields(slider);
  // value stands after minValue, maxValue and wholeNumbers, the settings that say which values are
  // allowed. Keep that order, for the same reason that skeletonDataAsset comes last in
  // MotionComponents.cpp: a field that depends on others is registered after them.
  slider.Field("fillRect", &Slider::set_fillRect)
      .Field("handleRect", &Slider::set_handleRect)
      .Field("direction", &Slider::set_direction)
      .Field("minValue", &Slider::set_minValue)
      .Field("maxValue", &Slider::set_maxValue)
      .Field("wholeNumbers", &Slider::set_wholeNumbers)
      .Field("value", &Slider::SetValueWithoutNotify)
      .Event("valueChanged", &Slider::onValueChanged);
  // Registered without SelectableFields, so entries such as "interactable" and "colors" are not
  // among its fields. Its valueChanged shares the name with those of Toggle and Slider but is
  // bound to ScrollRect's own member.
  r.Register<ScrollRect>()
      .Field("content", &ScrollRect::set_content)
      .Field("viewport", &ScrollRect::set_viewport)
      .Field("horizontal", &ScrollRect::set_horizontal)
      .Field("vertical", &ScrollRect::set_vertical)
      .Field("movementType", &ScrollRect::set_movementType)
      .Field("elasticity", &ScrollRect::set_elasticity)
      .Field("inertia", &ScrollRect::set_inertia)
      .Field("decelerationRate", &ScrollRect::set_decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::set_scrollSensitivity)
      .Event("valueChanged", &ScrollRect::onValueChanged);
  auto input = r.Register<InputField>();
  // The state colours come from here, as the "colors" block; caretColor and selectionColor below
  // are separate entries of the input field itself.
  SelectableFields(input);
  input.Field("textComponent", &InputField::set_textComponent)
      .Field("placeholder", &InputField::set_placeholder)
      .Field("text", &InputField::SetTextWithoutNotify)
      .Field("characterLimit", &InputField::set_characterLimit)
      .Field("contentType", &InputField::set_contentType)
      .Field("lineType", &InputField::set_lineType)
      .Field("readOnly", &InputField::set_readOnly)
      .Field("asteriskChar", &InputField::set_asteriskChar)
      .Field("caretBlinkRate", &InputField::set_caretBlinkRate)
      .Field("caretColor", &InputField::set_caretColor)
      .Field("selectionColor", &InputField::set_selectionColor);

  // --- layout
  r.Register<LayoutElement>()
      .Field("ignoreLayout", &LayoutElement::set_ignoreLayout)
      .Field("minWidth", &LayoutElement::set_minWidth)
      .Field("minHeight", &LayoutElement::set_minHeight)
      .Field("preferredWidth", &LayoutElement::set_preferredWidth)
      .Field("preferredHeight", &LayoutElement::set_preferredHeight)
      .Field("flexibleWidth", &LayoutElement::set_flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::set_flexibleHeight)
      .Field("layoutPriority", &LayoutElement::set_layoutPriority);
  auto horizontal = r.Register<HorizontalLayoutGroup>();
  // Both line groups get exactly the same entries, so a template can change from one to the other
  // by the component name alone.
  LineGroupFields(horizontal);
  auto vertical = r.Register<VerticalLayoutGroup>();
  LineGroupFields(vertical);
  auto grid = r.Register<GridLayoutGroup>();
  // The grid takes only padding and alignment from the helpers; its spacing below is
  // GridLayoutGroup's own setter, not the one of the line groups.
  LayoutGroupFields(grid);
  grid.Field("startCorner", &GridLayoutGroup::set_startCorner)
      .Field("startAxis", &GridLayoutGroup::set_startAxis)
      .Field("cellSize", &GridLayoutGroup::set_cellSize)
      .Field("spacing", &GridLayoutGroup::set_spacing)
      .Field("constraint", &GridLayoutGroup::set_constraint)
      .Field("constraintCount", &GridLayoutGroup::set_constraintCount);
  // The two directions are fitted by separate entries, so a template can set one and leave the
  // other at its default.
  r.Register<ContentSizeFitter>()
      .Field("horizontalFit", &ContentSizeFitter::set_horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::set_verticalFit);
  r.Register<AspectRatioFitter>()
      .Field("aspectMode", &AspectRatioFitter::set_aspectMode)
      .Field("aspectRatio", &AspectRatioFitter::set_aspectRatio);
}

}  // namespace engine
