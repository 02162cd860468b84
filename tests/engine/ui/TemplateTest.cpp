/*
 * Tests how template text turns into live objects, from parsing to instantiation. The fixture
 * registers a small component and writes a picture and an atlas to a fresh folder; the tests parse
 * JSON against that folder, build the result under the canvas and read the objects back.
 * Registration has to come before parsing, because component and field names are looked up in a
 * registry shared by the whole run. Other tests feed in broken text, files and numbers, and expect
 * no template plus an error that names the place. The last one checks the nesting limit across
 * files as well as within one.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <string_view>

#include "base/DebugLog.h"
#include "engine/Instantiate.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "tests/engine/ui/TemplateFixture.h"

namespace uitest {
namespace {

// A component a later part of the program would register: it checks in Awake that its fields
// are already set.
class Badge : public Cloneable<Badge, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "Badge";

  // Zero counts as not set: Awake asks for more than 0, so a template has to give a positive count
  // for readyAtAwake to become true.
  int count = 0;
  Ref<Image> icon;
  // Entries may be null; a null in the file keeps its place in the list.
  std::vector<Ref<RectTransform>> slots;
  std::string label;
  // Written only by Awake, so it records how things stood at that moment, and fields filled in
  // later cannot make it true.
  bool readyAtAwake = false;
  // Registered as a setter, while the other fields are registered as plain members, so both ways
  // of filling a field are covered.
  void set_label(std::string value) { label = std::move(value); }

 protected:
  void Awake() override { readyAtAwake = icon && count > 0; }
};

// Registered once per run, as the program's start-up would.
void RegisterBadge() {
  // The fixture's constructor calls this for every test in the same process; the flag lets only
  // the first call reach the registry.
  static std::once_flag once;
  std::call_once(once, [] {
    ComponentRegistry::Instance()
        .Register<Badge>()
        .Member("count", &Badge::count)
        .Member("icon", &Badge::icon)
        .Member("slots", &Badge::slots)
        .Field("label", &Badge::set_label);
  });
}

// Provides the assets that kTemplatePanel names, so that the panel can be parsed in more than one
// test.
class Templates : public TemplateFiles {
 protected:
  Templates() {
    RegisterBadge();
    WritePng("Sprites/coin.png", 8, 4);
    // The picture is 32 x 16, so btn is its top left quarter and dot its bottom right one. The
    // atlas may be written before its picture, since neither is read until a test loads them.
    Write("Atlas/common.atlas.json",
          R"({"texture": "common.png", "sprites": [
               {"name": "btn", "rect": [0, 0, 16, 8], "border": [4, 2, 4, 2]},
               {"name": "dot", "rect": [16, 8, 16, 8], "pivot": [0, 1]}]})");
    WritePng("Atlas/common.png", 32, 16);
  }
};

// Refs are paths from the root: "+Icon" is a child and the empty one the root itself. The badge's
// icon points to a child that comes later in the file, so refs cannot be resolved while the text
// is read from top to bottom.
constexpr const char* kTemplatePanel = R"({
  "root": {
    "name": "Panel", "layer": 5,
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
    "components": [
      {"component": "Image", "color": "#20304080", "sprite": "Atlas/common:btn", "type": "Sliced"},
      {"component": "Badge", "count": 3, "icon": {"ref": "+Icon"}, "label": "new",
       "slots": [{"ref": "+Icon"}, {"ref": ""}, null]}
    ],
    "children": [
      {"name": "+Icon", "rect": {"sizeDelta": [64, 32], "anchoredPosition": [10, -5]},
       "components": [{"component": "Image", "sprite": "Sprites/coin", "preserveAspect": true}]},
      {"name": "Button", "active": false, "layer": 10,
       "rect": {"pivot": [0, 1], "rotation": 90, "scale": 2},
       "components": [
         {"component": "Image"},
         {"component": "Button", "targetGraphic": {"ref": "Button"}, "interactable": false,
          "colors": {"pressedColor": [1, 0, 0, 1], "fadeDuration": 0.2}}
       ],
       "children": [{"name": "Label", "rect": {}, "components": [
         {"component": "Text", "text": "OK", "fontSize": 30, "alignment": "MiddleCenter"}]}]}
    ]
  }
})";

TEST_F(Templates, BuildsTheTreeWithRectsComponentsAndReferences) {
  std::string error;
  auto t = Parse(kTemplatePanel, &error);
  ASSERT_TRUE(t) << error;
  GameObject* panel = Instantiate(*t, canvas->transform());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->name(), "Panel");
  EXPECT_EQ(panel->layer(), 5);
  // The anchors stretch the panel over its parent and sizeDelta takes 40 off each axis: 1080 - 40
  // = 1040 and 1920 - 40 = 1880.
  ExpectNear(panel->rectTransform()->rect().size(), {1040, 1880});
  auto* image = panel->GetComponent<Image>();
  EXPECT_EQ(image->type(), Image::Type::Sliced);
  // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(image->color().a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(image->sprite()->name(), "btn");

  GameObject* icon = panel->transform()->Find("+Icon")->gameObject();
  EXPECT_EQ(icon->layer(), 5);  // from its parent
  EXPECT_TRUE(icon->GetComponent<Image>()->preserveAspect());
  auto* badge = panel->GetComponent<Badge>();
  // True only if both the count and the resolved icon were in place before Awake ran.
  EXPECT_TRUE(badge->readyAtAwake);
  EXPECT_EQ(badge->icon.get(), icon->GetComponent<Image>());
  // An ASSERT, because the next checks index into the list.
  ASSERT_EQ(badge->slots.size(), 3u);
  // The type of the field decides what a ref yields: here the object's RectTransform, for the icon
  // above its Image.
  EXPECT_EQ(badge->slots[1].get(), panel->rectTransform());
  // The null stays as an empty slot; dropping it would have made the list two long.
  EXPECT_EQ(badge->slots[2].get(), nullptr);
  EXPECT_EQ(badge->label, "new");

  GameObject* button = panel->transform()->Find("Button")->gameObject();
  // Find reaches the button although it is inactive.
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(button->layer(), 10);
  // A single number for "rotation" turns the object about z, in degrees.
  EXPECT_NEAR(button->transform()->localEulerAngles().z, 90, 1e-3);
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2);
  auto* b = button->GetComponent<Button>();
  EXPECT_FALSE(b->interactable());
  // The path starts at the panel even though the component sits on the very object it names.
  EXPECT_EQ(b->targetGraphic(), button->GetComponent<Image>());
  // The template gives only two entries of "colors", and both arrive.
  EXPECT_FLOAT_EQ(b->colors().fadeDuration, 0.2f);
  EXPECT_EQ(b->colors().pressedColor, Color(1, 0, 0, 1));
  Text* label = button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(label->text(), "OK");
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);

  // A second build is independent of the first.
  GameObject* again = Instantiate(*t, canvas->transform());
  // Each build has to point at its own icon. A ref shared through the template would make the two
  // pointers equal.
  EXPECT_NE(again->GetComponent<Badge>()->icon.get(), badge->icon.get());
}

TEST_F(Templates, FieldsApplyInFileOrderAndBuiltStateShowsAtOnce) {
  // A toggle that is on shows its mark fully from the start, whichever field comes first.
  for (const char* fields : {R"("isOn": true, "graphic": {"ref": "Mark"})",
                             R"("graphic": {"ref": "Mark"}, "isOn": true)"}) {
    // The fields are inserted into the open Toggle object; the text after them closes it before
    // the children begin.
    std::string text = std::string(R"({"root": {"name": "T", "rect": {}, "components": [
        {"component": "Image"}, {"component": "Toggle", )") +
                       fields + R"(}],
        "children": [{"name": "Mark", "rect": {}, "components": [{"component": "Image"}]}]}})";
    std::string error;
    auto t = Parse(text, &error);
    ASSERT_TRUE(t) << error;
    GameObject* go = Instantiate(*t, canvas->transform());
    auto* mark = go->transform()->Find("Mark")->gameObject()->GetComponent<Image>();
    // Read right after the build without running a frame, so a mark that was still fading in would
    // fail here.
    EXPECT_FLOAT_EQ(mark->canvasRendererColor().a, 1) << fields;
  }
  // Later fields see earlier ones: the slider's range comes before its value.
  auto t = Parse(R"({"root": {"name": "S", "rect": {}, "components": [
      {"component": "Slider", "maxValue": 10, "value": 7}]}})");
  ASSERT_TRUE(t);
  // The value 7 is kept because maxValue 10 was applied before it.
  EXPECT_FLOAT_EQ(Instantiate(*t, canvas->transform())->GetComponent<Slider>()->value(), 7);
}

TEST_F(Templates, AtlasSpritesCountRowsFromTheTop) {
  std::string error;
  auto atlas = source->LoadAtlas("Atlas/common", &error);
  ASSERT_TRUE(atlas) << error;
  // The ASSERT that follows guards the dereferences below, since an unknown name gives null.
  auto dot = atlas->GetSprite("dot");
  ASSERT_TRUE(dot);
  // Top-left (16, 8) of a 16-high picture is the bottom-left (16, 0) in sprite terms.
  EXPECT_EQ(dot->rect(), Rect(16, 0, 16, 8));
  // The file gives the pivot as a fraction of the sprite, (0, 1), and the sprite holds it in
  // pixels: 0 * 16 = 0 and 1 * 8 = 8.
  EXPECT_EQ(dot->pivot(), Vector2(0, 8));
  EXPECT_EQ(atlas->GetSprite("btn")->border(), Vector4(4, 2, 4, 2));
  // Asking for a name the atlas lacks is not a load error; the caller gets null and has to check.
  EXPECT_EQ(atlas->GetSprite("nope"), nullptr);
}

// Parses nearly the same list twice. In the first only the Picker's ref leads nowhere, which is
// enough to refuse the whole template; with that ref mended, the same text builds.
TEST_F(Templates, IncludesAnotherTemplateWithOverrides) {
  // The empty ref has to stay with the item: it means the item's root wherever the item is
  // included.
  Write("UI/Item.template.json", R"({"root": {"name": "Item", "rect": {"sizeDelta": [50, 50]},
      "components": [{"component": "Image"}, {"component": "Badge", "count": 1,
                      "icon": {"ref": ""}}],
      "children": [{"name": "Count", "rect": {}, "components": [{"component": "Text"}]}]}})");
  std::string error;
  auto t = Parse(R"({"root": {"name": "List", "rect": {}, "children": [
      {"template": "UI/Item", "name": "First", "rect": {"anchoredPosition": [0, 100]},
       "components": [{"component": "Button", "targetGraphic": {"ref": "First"}}]},
      {"template": "UI/Item", "active": false},
      {"name": "Picker", "rect": {}, "components": [
        {"component": "Badge", "count": 2, "icon": {"ref": "../x"}}]}]}})",
                 &error);
  EXPECT_FALSE(t);
  // The path in the message starts at the root of the including file and ends at the object that
  // holds the bad ref.
  EXPECT_NE(error.find("List/Picker: component Badge: field \"icon\": no object at \"../x\""),
            std::string::npos)
      << error;

  t = Parse(R"({"root": {"name": "List", "rect": {}, "children": [
      {"template": "UI/Item", "name": "First", "rect": {"anchoredPosition": [0, 100]},
       "components": [{"component": "Button", "targetGraphic": {"ref": "First"}}]},
      {"template": "UI/Item", "active": false},
      {"name": "Picker", "rect": {}, "components": [
        {"component": "Badge", "count": 2, "icon": {"ref": "First"}}]}]}})",
            &error);
  ASSERT_TRUE(t) << error;
  GameObject* list = Instantiate(*t, canvas->transform());
  GameObject* first = list->transform()->Find("First")->gameObject();
  EXPECT_EQ(first->rectTransform()->anchoredPosition(), Vector2(0, 100));
  // The include gave only anchoredPosition, so the item's own size of 50 x 50 remains.
  ExpectNear(first->rectTransform()->rect().size(), {50, 50});
  // Would point at the list, which has no Image, if the empty ref were read from the including
  // file's root.
  EXPECT_EQ(first->GetComponent<Badge>()->icon.get(), first->GetComponent<Image>());
  // The item has no Button, so this one is added to its root, and its ref is read from the
  // including file's root.
  EXPECT_EQ(first->GetComponent<Button>()->targetGraphic(), first->GetComponent<Image>());
  ASSERT_TRUE(first->transform()->Find("Count"));
  // Fetched by index, because this include gives no name and keeps "Item" from its file.
  GameObject* second = list->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(second->name(), "Item");
  EXPECT_FALSE(second->activeSelf());
  // A ref in the outer file can reach an object that came from an included one.
  EXPECT_EQ(list->transform()->Find("Picker")->gameObject()->GetComponent<Badge>()->icon.get(),
            first->GetComponent<Image>());
}

// Atlas and material files are read through the templates that name them.
TEST_F(Templates, BrokenAtlasAndMaterialFilesFailTheirLoadWithTheFile) {
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the JSON is
  // readable and the rectangle is refused.
  Write("Atlas/huge.atlas.json", R"({"texture": "common.png", "sprites": [
           {"name": "btn", "rect": [0, 0, 1e39, 8]}]})");
  // 1e400 is beyond a double as well, about 1.8e308 at most, so the file is refused before its
  // entries are looked at.
  Write("Atlas/beyond.atlas.json", R"({"texture": "common.png", "pixelsPerUnit": 1e400,
           "sprites": []})");
  WritePng("Atlas/beyond.png", 4, 4);
  Write("Materials/beyond.material.json", R"({"floats": {"_Degree": 1e400}})");
  // 4294967296 is 2 to the power 32, one more than 32 bits can hold. Cut down to 32 bits it would
  // quietly become 0.
  Write("Materials/wide.material.json", R"({"ints": {"_UseUIGrayScale": 4294967296}})");
  // Exactly one of sprite and material is set and the other is null; the loop picks the field from
  // that.
  struct Case {
    const char* sprite;
    const char* material;
    const char* message;
  };
  const Case cases[] = {
      {"Atlas/huge:btn", nullptr, "huge.atlas.json: sprite \"btn\": \"rect\" must be"},
      {"Atlas/beyond:btn", nullptr, "beyond.atlas.json: not an atlas"},
      {nullptr, "Materials/beyond", "beyond.material.json: not valid JSON"},
      {nullptr, "Materials/wide", "wide.material.json: \"ints\": bad value for"},
  };
  for (const Case& c : cases) {
    std::string field = c.sprite ? std::string(R"("sprite": ")") + c.sprite + "\""
                                 : std::string(R"("material": ")") + c.material + "\"";
    std::string error;
    EXPECT_FALSE(
        Parse(R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Image", )" +
                  field + "}]}}",
              &error));
    // The error has to name both ends: the broken asset here, and below the template, object and
    // component that asked for it.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_NE(error.find("test.template.json: A: component Image: field"), std::string::npos)
        << error;
  }
}

TEST_F(Templates, BadInputFailsWithTheFileAndThePlace) {
  // The file exists but does not decode, which is a different fault from the missing
  // "Sprites/none" below.
  Write("Sprites/broken.png", "this is not a picture");
  // Without a check for a template that includes itself, loading this one would never end.
  Write("UI/Loop.template.json", R"({"root": {"name": "Loop", "children": [
      {"template": "UI/Loop"}]}})");
  // The message is only a part of the error, chosen to show both the place and the reason.
  struct Case {
    const char* text;
    const char* message;
  };
  // A component of unknown type is named by its position, counted from 1, since it has no valid
  // name to show. Known ones are named by type and field. The ref cases differ: "B/C" leads to no
  // object, while "B" exists but has no component the field can hold.
  const Case cases[] = {
      {R"({"root": {"name": "A", "components": [{"component": "Imaeg"}]}})",
       "test.template.json: A: component 1: unknown component type \"Imaeg\""},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Image", "colour": "#fff"}]}})",
       "A: component Image: no field \"colour\""},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Button", "targetGraphic": {"ref": "B/C"}}]}})",
       "A: component Button: field \"targetGraphic\": no object at \"B/C\""},
      {R"({"root": {"name": "A", "rect": {}, "children": [{"name": "B", "rect": {}}],
          "components": [{"component": "Button", "targetGraphic": {"ref": "B"}}]}})",
       "field \"targetGraphic\": \"B\" has no component of the kind this field takes"},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Text", "fontSize": "big"}]}})",
       "A: component Text: field \"fontSize\": expected a whole number, found text"},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Image", "type": "Sliced9"}]}})",
       "field \"type\": \"Sliced9\" is not one of Simple, Sliced, Tiled, Filled"},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Image", "sprite": "Sprites/broken"}]}})",
       "field \"sprite\": picture "},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Image", "sprite": "Sprites/none"}]}})",
       "field \"sprite\": \"Sprites/none\" not found"},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Image", "sprite": "../../etc/passwd"}]}})",
       "is not a valid asset name"},
      {R"({"root": {"name": "A", "rect": {"sizeDelta": [1]}}})",
       "A: rect: \"sizeDelta\": expected [x, y]"},
      {R"({"root": {"name": "A", "colour": 1}})", "A: unknown object entry \"colour\""},
      {R"({"root": {"name": "A", "children": [{"template": "UI/Loop"}]}})", "includes itself"},
      {R"({"root": {"name": "A", "children": [{"template": "UI/Missing"}]}})",
       "template \"UI/Missing\": \"UI/Missing\" not found"},
      {R"({"root": {"name": "A",)", "not valid JSON"},
      // Numbers beyond a double, beyond a float, beyond an int and beyond every enum value.
      {R"({"root": {"name": "A", "rect": {"sizeDelta": [1e400, 0]}}})", "not valid JSON"},
      {R"({"root": {"name": "A", "rect": {"sizeDelta": [1e39, 0]}}})",
       "A: rect: \"sizeDelta\": number out of range"},
      {R"({"root": {"name": "A", "layer": 18446744073709551615}})",
       "A: \"layer\": number out of range"},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Image", "type": 18446744073709551615}]}})",
       "field \"type\": no such value: 18446744073709551615"},
      {R"({"root": {"name": "A", "rect": {}, "components": [{"component": "Image", "material": {"floats": {"_Degree": 1e39}}}]}})",
       "field \"material\": \"floats\": bad value for \"_Degree\""},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the log check below cannot be met by the message of an
    // earlier one.
    base::ScopedLogCapture log;
    std::string error;
    EXPECT_FALSE(Parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The fault goes to the log as well as to the error string, so a caller that passes no string
    // still leaves a trace.
    EXPECT_TRUE(log.Contains("test.template.json")) << log.Text();
  }
  // The rest goes on: a good template still loads and builds.
  ASSERT_TRUE(Parse(kTemplatePanel));
}

// Objects nest at most 64 levels, an included template counting one more: a chain of includes is
// bounded like a chain of children, and a template loaded before counts where it is included.
TEST_F(Templates, NestingDeeperThanTheLimitIsRefusedWhereverItComesFrom) {
  // A lone object, then each template including the one before: depth 1, 2, 3 ...
  Write("Chain/T1.template.json", R"({"root": {"name": "Leaf"}})");
  // Each file adds one include to the file before it, so T2 has depth 2, T64 lies exactly on the
  // limit and T70 is 6 past it.
  for (int i = 2; i <= 70; ++i) {
    Write("Chain/T" + std::to_string(i) + ".template.json",
          R"({"root": {"template": "Chain/T)" + std::to_string(i - 1) + R"("}})");
  }
  // Objects 40 levels deep, in one file.
  std::string deep = R"({"root": )";
  // Runs 39 times, and the empty object in the middle is the 40th level. The closing loop must run
  // as often, or the text is not valid JSON.
  for (int i = 1; i < 40; ++i)
    deep += R"({"children": [)";
  deep += "{}" + std::string();
  for (int i = 1; i < 40; ++i)
    deep += "]}";
  Write("Deep.template.json", deep + "}");
  // An object at level 30 that includes it: 30 + 40 levels.
  std::string includer = R"({"root": )";
  // 29 objects are opened, so the one that holds the include is the 30th.
  for (int i = 1; i < 30; ++i)
    includer += R"({"children": [)";
  includer += R"({"template": "Deep"})";
  for (int i = 1; i < 30; ++i)
    includer += "]}";
  // Includer and Deep each stay under 64 levels. Only their sum, 70, is too deep, so counting
  // within one file would miss it.
  Write("Includer.template.json", includer + "}");

  std::string error;
  std::shared_ptr<UITemplate> fits = source->LoadTemplate("Chain/T64", &error);
  ASSERT_TRUE(fits) << error;
  // The limit itself is allowed: 64 levels load and 65 would not.
  EXPECT_EQ(fits->depth(), 64);
  // T64 is still held in fits at this point, so levels loaded earlier have to count along with the
  // new ones.
  EXPECT_FALSE(source->LoadTemplate("Chain/T70", &error));
  EXPECT_NE(error.find("objects nested deeper than 64 levels"), std::string::npos) << error;

  std::shared_ptr<UITemplate> alone = source->LoadTemplate("Deep", &error);
  ASSERT_TRUE(alone) << error;  // held, so the includer finds it loaded
  // An already loaded template knows its own depth, and that number has to be added where it is
  // included.
  EXPECT_EQ(alone->depth(), 40);
  // Started after the earlier loads, so what it holds comes from the Includer alone.
  base::ScopedLogCapture log;
  EXPECT_FALSE(source->LoadTemplate("Includer", &error));
  EXPECT_NE(error.find("objects nested deeper than 64 levels"), std::string::npos) << error;
  // The file named is the one whose include goes too deep, not Deep, which is valid by itself.
  EXPECT_TRUE(log.Contains("Includer.template.json")) << log.Text();
}

}  // namespace
}  // namespace uitest
