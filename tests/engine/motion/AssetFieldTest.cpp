// Asset references as component fields: one line per field for every kind, one parser, shared
// loads while held, and errors that name the field.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/Instantiate.h"
#include "engine/audio/AudioClip.h"
#include "engine/motion/AnimationClip.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/setup/AssetKinds.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

// A game component that names one asset of every kind.
class RewardFly : public Cloneable<RewardFly, UIBehaviour> {
 public:
  // The "component" value in the template text built by Parse has to match this name.
  static constexpr std::string_view kComponentName = "RewardFly";
  std::shared_ptr<UITemplate> cell;
  std::shared_ptr<Sprite> icon;
  std::shared_ptr<ParticleSettings> burst;
  std::shared_ptr<AnimationClip> land;
  std::shared_ptr<SkeletonDataAsset> hero;
  std::shared_ptr<AudioClip> chime;
};

class AssetFields : public UIFixture {
 protected:
  AssetFields() {
    // The constructor runs for every test, but the registry is one for the whole process, so the
    // type is registered only once. The strings are the JSON keys and also the field names in the
    // errors.
    static std::once_flag once;
    std::call_once(once, [] {
      ComponentRegistry::Instance()
          .Register<RewardFly>()
          .Member("cell", &RewardFly::cell)
          .Member("icon", &RewardFly::icon)
          .Member("burst", &RewardFly::burst)
          .Member("land", &RewardFly::land)
          .Member("hero", &RewardFly::hero)
          .Member("chime", &RewardFly::chime);
    });
  }
  // Builds a template of a single node around the given fields. They are pasted in after a comma,
  // so they must be at least one "key": value pair, without a comma at the end. The file name and
  // the node name "Fly" come back in the error texts.
  std::shared_ptr<UITemplate> Parse(const std::string& fields, std::string* error) {
    return TemplateLoader::Parse(
        R"({"root": {"name": "Fly", "rect": {}, "components": [{"component": "RewardFly", )" +
            fields + "}]}}",
        "fly.template.json", assets, error);
  }
  // One source serves all the Parse calls of a test; the sharing checks depend on that.
  FileAssetSource assets{enginetest::ContentPath("")};
};

TEST_F(AssetFields, EveryKindLoadsByNameAndIsSharedWhileHeld) {
  // The names carry no extension: the type of the field decides which kind of file is looked for,
  // as the endings in the "not found" errors show.
  const std::string fields = R"("cell": "Motion/MotionShowcase", "icon": "Motion/spark",
      "burst": "Motion/sparkle", "land": "Motion/pulse", "hero": "Skeletons/Box/box",
      "chime": "Sounds/add_coins")";
  std::string error;
  auto t = Parse(fields, &error);
  ASSERT_TRUE(t) << error;
  // The fields are read from the instance and not from the template, so this also covers their way
  // through instantiation.
  auto* fly = Instantiate(*t, canvas->transform())->GetComponent<RewardFly>();
  EXPECT_TRUE(fly->cell && fly->icon && fly->burst && fly->land && fly->hero && fly->chime);
  // A second template naming the same assets shares what is loaded.
  auto again = Parse(fields, &error);
  ASSERT_TRUE(again) << error;
  auto* other = Instantiate(*again, canvas->transform())->GetComponent<RewardFly>();
  // Pointer equality: the first template and its instance still hold the assets, so the second
  // parse must hand out the same objects.
  EXPECT_EQ(other->land, fly->land);
  EXPECT_EQ(other->hero, fly->hero);
  // A direct Load goes through the same sharing as a component field.
  EXPECT_EQ(assets.Load<AudioClip>("Sounds/add_coins", &error), fly->chime);

  // An explicit null is a valid value for an asset field, not a missing asset.
  auto empty = Parse(R"("land": null, "chime": null)", &error);
  ASSERT_TRUE(empty) << error;
}

TEST_F(AssetFields, AMissingOrMistypedAssetNamesTheField) {
  // The expected text starts at the field. The cases cover a missing file of two kinds, a value of
  // the wrong JSON type, and a name that tries to climb out of the content folder, which is
  // refused as a name before it counts as not found.
  struct Case {
    const char* fields;
    const char* expected;
  };
  const Case cases[] = {
      {R"("land": "Motion/none")", R"(field "land": "Motion/none" not found (.clip.json))"},
      {R"("chime": 3)", R"(field "chime": expected the name of a sound, found a number)"},
      {R"("cell": "UI/Nothing")", R"(field "cell": "UI/Nothing" not found (.template.json))"},
      {R"("hero": "../x")", R"(field "hero": "../x" is not a valid asset name)"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so that a message left from the one before cannot match.
    std::string error;
    EXPECT_FALSE(Parse(c.fields, &error)) << c.fields;
    // The place is spelled out from the outside in: file, node, component, then the field.
    // Searching instead of comparing leaves room for text around it.
    EXPECT_NE(error.find(std::string("fly.template.json: Fly: component RewardFly: ") + c.expected),
              std::string::npos)
        << c.fields << "\n  got: " << error;
  }
}

}  // namespace
}  // namespace uitest
