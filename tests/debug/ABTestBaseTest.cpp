// The overlay base: buttons and field lines from an overlay's registration table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/ABTestBase.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playerdata/GameData.h"
#include "tests/engine/EngineFixture.h"

namespace {

// An overlay whose table shows every kind of mark; RefreshABText writes nothing unless asked.
class MarkedOverlay : public MainGame::ABTestBase {
 public:
  // Names of the operations whose callbacks ran, in order; the "again" and "unknown" entries have
  // no callback and so can never appear here.
  std::vector<std::string> calls;
  // While false, RefreshABText leaves the text alone, so a refresh adds its field lines to
  // whatever the text already held.
  bool rewrite = true;

 protected:
  void DescribeOperations(MainGame::ABTestOperations& ops) override {
    ops.Add("showInter", [this] { calls.push_back("showInter"); }).Button();
    // One operation can carry both marks: this one makes a button whose label differs from its
    // name, and a line for a field of the record.
    ops.Add("setRule", [this] { calls.push_back("setRule"); })
        .Button("rule 1")
        .Text("interRuleTestGroup", "rule");
    ops.Add("again").Text("interRuleTestGroup", "second label").Text("playCount");
    ops.Add("unknown").Text("noSuchField", "ghost");
    ops.Add("unmarked", [this] { calls.push_back("unmarked"); });
  }
  void RefreshABText() override {
    if (rewrite) set_text("own\r\n");
  }
};

class ABTestBaseTest : public enginetest::EngineFixture {
 protected:
  // The parts AutoFindComponent looks for: Canvas/adTestBtn, Canvas/ABObj/{AbText, btnGo}.
  MarkedOverlay* Make() {
    // The child objects are built before the overlay component is added, so they already exist
    // whenever it looks for them.
    engine::GameObject* root = engine::GameObject::CreateUI("Overlay");
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas", root->transform());
    engine::GameObject* toggle = engine::GameObject::CreateUI("adTestBtn", canvas->transform());
    toggle->AddComponent<engine::Button>();
    engine::GameObject::CreateUI("Text", toggle->transform())->AddComponent<engine::Text>();
    engine::GameObject* area = engine::GameObject::CreateUI("ABObj", canvas->transform());
    engine::GameObject::CreateUI("AbText", area->transform())->AddComponent<engine::Text>();
    engine::GameObject::CreateUI("btnGo", area->transform());
    auto* overlay = root->AddComponent<MarkedOverlay>();
    overlay->set_recordForTest(&data_);
    return overlay;
  }
  engine::Button* Made(MarkedOverlay* o, const std::string& name) {
    // Buttons are found by their label, not by the operation's name: "setRule" is found as "rule
    // 1". The result is null when btnGo has no such child.
    engine::Transform* t = o->btnGo->Find(name);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
  }

  MainGame::GameData data_;
};

TEST_F(ABTestBaseTest, TheTableMakesLabelledButtonsAndOneLinePerKnownField) {
  data_.interRuleTestGroup = 2;
  data_.playCount = 7;
  MarkedOverlay* o = Make();
  Frame();
  // A button mark without a name takes the operation's name; unmarked operations get none.
  EXPECT_EQ(o->buttonLabels(), (std::vector<std::string>{"showInter", "rule 1"}));
  ASSERT_NE(Made(o, "rule 1"), nullptr);
  EXPECT_EQ(Made(o, "rule 1")->GetComponentInChildren<engine::Text>(true)->text(), "rule 1");
  // The field marked twice keeps its first label; the unknown field adds no line.
  using Entry = std::pair<std::string, std::string>;
  // The table keeps "noSuchField" even though the record has no such field; the name is dropped
  // only when the lines are written, as the text below shows.
  EXPECT_EQ(o->_variableText, (std::vector<Entry>{{"interRuleTestGroup", "rule"},
                                                  {"playCount", "playCount"},
                                                  {"noSuchField", "ghost"}}));
  EXPECT_EQ(o->text(), "ab test:");
  EXPECT_FALSE(o->abTestObj->activeSelf());

  o->abTestBtn->onClick().Invoke();
  EXPECT_TRUE(o->abTestObj->activeSelf());
  // The overlay's own "own\r\n" comes first, then a separating "\r\n", then one "label :
  // value\r\n" per known field in table order.
  EXPECT_EQ(o->text(), "own\r\n\r\nrule : 2\r\nplayCount : 7\r\n");
  // The label shows the lines without the carriage returns.
  EXPECT_EQ(o->abText->text(), "own\n\nrule : 2\nplayCount : 7\n");

  // The changed record shows only after a button press, which runs the operation and then rebuilds
  // the text. A value of 0 still gets its line.
  data_.interRuleTestGroup = 0;
  Made(o, "showInter")->onClick().Invoke();
  EXPECT_EQ(o->calls, std::vector<std::string>{"showInter"});
  EXPECT_EQ(o->text(), "own\r\n\r\nrule : 0\r\nplayCount : 7\r\n");

  // The second press of the toggle puts the text back to its heading.
  o->abTestBtn->onClick().Invoke();
  EXPECT_EQ(o->text(), "ab test:");
}

TEST_F(ABTestBaseTest, AStatusTextNotRewrittenGrowsAtEveryRefresh) {
  MarkedOverlay* o = Make();
  o->rewrite = false;
  Frame();
  o->abTestBtn->onClick().Invoke();
  const std::string once = o->text();
  // A fresh record holds -1 for the rule group and 0 for the play count. Only the separator parts
  // the heading from the first line, as nothing rewrote the text.
  EXPECT_EQ(once, "ab test:\r\nrule : -1\r\nplayCount : 0\r\n");
  Made(o, "rule 1")->onClick().Invoke();
  // The second refresh appends another separator and the same two lines, so the earlier block
  // stays in front.
  EXPECT_EQ(o->text(), once + "\r\nrule : -1\r\nplayCount : 0\r\n");
}

}  // namespace
