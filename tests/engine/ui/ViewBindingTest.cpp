// View bindings, used the way a panel base will use them: the panel's "+" children are bound
// before its first hook, and a template that lacks one never opens a panel.
#include "engine/ui/ViewBinding.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/TempDir.h"

namespace uitest {
namespace {

// A stand-in for the panel base that the game's panels will derive from: it builds the
// panel's template, binds the view of the derived class on the built root, and only then runs
// the panel's first hook. It has a child of its own that every panel binds.
template <class Self>
class TestPanel : public Cloneable<Self> {
 public:
  static Self* Open(const UITemplate& source, Transform* parent, std::string* error) {
    GameObject* root = Instantiate(source, parent);
    if (!root) return nullptr;
    Self* panel = root->AddComponent<Self>();
    if (!BindView(*panel, *root, source.sourceName(), error)) {
      DestroyImmediate(root);
      return nullptr;
    }
    static_cast<TestPanel*>(panel)->OnInit();
    return panel;
  }

  static void DescribeView(ViewFields<TestPanel>& v) {
    v.template Bind<&TestPanel::m_CloseBtn>("+Close");
  }

 protected:
  virtual void OnInit() {}
  Ref<Button> m_CloseBtn;
};

class ShopPanel : public TestPanel<ShopPanel> {
 public:
  static void DescribeView(ViewFields<ShopPanel>& v) {
    v.Include<TestPanel<ShopPanel>>();
    v.Bind<&ShopPanel::m_BuyBtn>("Top/+Buy");
    v.Bind<&ShopPanel::m_PriceText>("Top/+Buy/+Price");
    v.Bind<&ShopPanel::m_Top>("Top");
    v.Bind<&ShopPanel::m_Rect>("");
  }

  // What the first hook found.
  std::vector<std::string> seenAtInit;
  Ref<Button> m_BuyBtn;
  Ref<Text> m_PriceText;
  Ref<GameObject> m_Top;
  Ref<RectTransform> m_Rect;

 protected:
  void OnInit() override {
    seenAtInit = {m_CloseBtn ? m_CloseBtn->name() : "null", m_BuyBtn ? m_BuyBtn->name() : "null",
                  m_PriceText ? m_PriceText->text() : "null", m_Top ? m_Top->name() : "null",
                  m_Rect ? m_Rect->gameObject()->name() : "null"};
  }
};

// Lists one field twice: a fault of the list itself.
class TwicePanel : public TestPanel<TwicePanel> {
 public:
  static void DescribeView(ViewFields<TwicePanel>& v) {
    v.Bind<&TwicePanel::m_Icon>("+Icon");
    v.Bind<&TwicePanel::m_Icon>("+Other");
  }
  Ref<Image> m_Icon;
};

// A widget with a view of its own: a close button with its label, and a list of stars.
class Rating : public Cloneable<Rating> {
 public:
  static constexpr std::string_view kComponentName = "ViewTestRating";
  static void DescribeView(ViewFields<Rating>& v) {
    v.Bind<&Rating::m_Label>("Label");
    v.Bind<&Rating::m_Stars>({"Stars/+1", "Stars/+2"}).OnClick<&Rating::OnStar>();
  }
  void OnCloned(const CloneMap& map) override { RemapView(*this, map); }

  Ref<Text> m_Label;
  std::vector<Ref<Button>> m_Stars;
  std::vector<int> clicked;
  std::string labelAtAwake;

 protected:
  void Awake() override { labelAtAwake = m_Label ? m_Label->text() : "null"; }

 private:
  void OnStar(int index) { clicked.push_back(index); }
};

class ViewBindingTest : public UIFixture {
 protected:
  std::shared_ptr<UITemplate> Load(const std::string& text) {
    std::string error;
    auto t = TemplateLoader::Parse(text, "UI/Panels/ShopPanel", assets, &error);
    EXPECT_TRUE(t) << error;
    return t;
  }

  testsupport::TempDir dir;
  FileAssetSource assets{dir.path().string()};
};

constexpr const char* kShop = R"({"root": {"name": "Shop", "rect": {}, "children": [
  {"name": "+Close", "rect": {}, "components": [{"component": "Image"}, {"component": "Button"}]},
  {"name": "Top", "rect": {}, "children": [
    {"name": "+Buy", "rect": {}, "components": [{"component": "Image"}, {"component": "Button"}],
     "children": [{"name": "+Price", "rect": {}, "components": [
       {"component": "Text", "text": "120"}]}]}]}]}})";

TEST_F(ViewBindingTest, ThePanelBaseBindsEveryChildBeforeTheFirstHook) {
  auto shop = Load(kShop);
  std::string error;
  EXPECT_TRUE(CheckView<ShopPanel>(*shop, &error)) << error;
  ShopPanel* panel = ShopPanel::Open(*shop, canvas->transform(), &error);
  ASSERT_TRUE(panel) << error;
  EXPECT_EQ(panel->seenAtInit, (std::vector<std::string>{"+Close", "+Buy", "120", "Top", "Shop"}));
  EXPECT_EQ(panel->m_BuyBtn.get(), panel->transform()->Find("Top/+Buy")->GetComponent<Button>());
}

TEST_F(ViewBindingTest, AMissingChildOrComponentIsALoadErrorWithThePlace) {
  // "+Buy" is gone from Top, and "+Close" has no button.
  auto broken = Load(R"({"root": {"name": "Shop", "rect": {}, "children": [
    {"name": "+Close", "rect": {}, "components": [{"component": "Image"}]},
    {"name": "Top", "rect": {}, "children": [{"name": "+Sell", "rect": {}}]}]}})");
  const std::string expected =
      "UI/Panels/ShopPanel: TestPanel<uitest::(anonymous namespace)::ShopPanel>::m_CloseBtn at "
      "\"+Close\": the object has no engine::Button\n"
      "UI/Panels/ShopPanel: ShopPanel::m_BuyBtn at \"Top/+Buy\": no child \"+Buy\" under \"Top\"\n"
      "UI/Panels/ShopPanel: ShopPanel::m_PriceText at \"Top/+Buy/+Price\": no child \"+Buy\" "
      "under \"Top\"";
  // At load, from the template alone ...
  std::string error;
  EXPECT_FALSE(CheckView<ShopPanel>(*broken, &error));
  EXPECT_EQ(error, expected);
  // ... and on the built instance: no panel, nothing left in the scene.
  error.clear();
  EXPECT_FALSE(ShopPanel::Open(*broken, canvas->transform(), &error));
  EXPECT_EQ(error, expected);
  EXPECT_EQ(canvas->transform()->childCount(), 0);
  // A root that is not where the template says.
  GameObject* other = GameObject::CreateUI("Other", canvas->transform());
  ShopPanel* stray = other->AddComponent<ShopPanel>();
  EXPECT_FALSE(BindView(*stray, *other, "UI/Panels/ShopPanel", &error));
  EXPECT_NE(error.find("m_Top at \"Top\": no child \"Top\" under the root"), std::string::npos)
      << error;
  EXPECT_FALSE(stray->m_Rect);  // on a fault no field is set, even those that were found
}

TEST_F(ViewBindingTest, AFieldBoundTwiceIsRefusedWhenTheListIsFirstUsed) {
  auto shop = Load(kShop);
  std::string error;
  try {
    CheckView<TwicePanel>(*shop, &error);
    ADD_FAILURE() << "a field bound twice was taken";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("TwicePanel::m_Icon is bound twice"), std::string::npos)
        << e.what();
  }
}

constexpr const char* kRatingRow = R"({"root": {"name": "Row", "rect": {}, "children": [
  {"name": "Rating", "rect": {}, "components": [{"component": "ViewTestRating"}], "children": [
    {"name": "Label", "rect": {}, "components": [{"component": "Text", "text": "Rate us"}]},
    {"name": "Stars", "rect": {}, "children": [
      {"name": "+1", "rect": {}, "components": [{"component": "Image"}, {"component": "Button"}]},
      {"name": "+2", "rect": {}, "components": [{"component": "Image"},
                                                {"component": "Button"}]}]}]}]}})";

TEST_F(ViewBindingTest, AWidgetsViewIsCheckedAtLoadBoundBeforeItWakesAndMovedWithACopy) {
  static std::once_flag once;
  std::call_once(once, [] { ComponentRegistry::Instance().Register<Rating>(); });
  auto row = Load(kRatingRow);
  ASSERT_TRUE(row);
  GameObject* built = Instantiate(*row, canvas->transform());
  auto* rating = built->transform()->Find("Rating")->GetComponent<Rating>();
  ASSERT_NE(rating, nullptr);
  EXPECT_EQ(rating->labelAtAwake, "Rate us");
  ASSERT_EQ(rating->m_Stars.size(), 2u);
  rating->m_Stars[1]->onClick().Invoke();
  EXPECT_EQ(rating->clicked, (std::vector<int>{1}));

  // A copy points at its own children and answers its own clicks.
  Rating* copy = Instantiate(rating, canvas->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->m_Label->gameObject()->transform()->parent(), copy->transform());
  copy->m_Stars[0]->onClick().Invoke();
  EXPECT_EQ(copy->clicked, (std::vector<int>{1, 0}));  // the copy's list began as a copy
  EXPECT_EQ(rating->clicked, (std::vector<int>{1}));

  // A template whose widget lacks a child of its view does not load, and says where.
  std::string text = kRatingRow;
  text.replace(text.find("\"+2\""), 4, "\"+3\"");
  std::string error;
  EXPECT_FALSE(TemplateLoader::Parse(text, "UI/Samples/Row", assets, &error));
  EXPECT_NE(error.find("UI/Samples/Row: Rating::m_Stars[1] at \"Rating/Stars/+2\": no child \"+2\" "
                       "under \"Rating/Stars\""),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace uitest
