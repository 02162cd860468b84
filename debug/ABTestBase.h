#pragma once
// ABTestBase: the frame every testers' overlay shares.
//
// A toggle button (abTestBtn) opens and closes an area (abTestObj) holding the status text
// (abText) and a row of buttons (under btnGo). The buttons and the field lines come from the
// overlay's registration table, DescribeOperations, which lists its operations in declaration
// order with their marks:
//
//   void DescribeOperations(ABTestOperations& ops) override {
//     ops.Add("showInter", [this] { showInter(); }).Button();          // labelled "showInter"
//     ops.Add("setRule0", [this] { SetRule(0); }).Button("插页规则0")    // labelled as given
//         .Text("interRuleTestGroup", "插页规则");                         // a field line
//   }
//
// Start (once, the derived overlay's own start runs after it): without a toggle button set, the
// parts are looked up under the overlay's object ("Canvas/adTestBtn", "Canvas/ABObj",
// "Canvas/ABObj/btnGo", "AbText" under the area); then the table is read: each text mark adds
// (field, label) to _variableText unless the field is there already (the first label wins), each
// button mark makes a copy of the toggle button under btnGo, named and labelled with the mark's
// name (the operation's name when the mark has none), whose click runs the operation, then
// RefreshABText and AddText. Without btnGo nothing is read. Then the area shows or hides.
//
// Closed, abText reads "ab test:"; open, RefreshABText writes the overlay's own text and AddText
// appends "\r\n" and one line "{label} : {value}\r\n" per field of _variableText that the player
// record has (GameDataFields), so an overlay whose RefreshABText leaves the text alone sees it
// grow at every refresh. The record read is the game's own unless a test hands in another.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class GameData;

struct ABTestOperation {
  std::string name;
  std::function<void()> call;
  bool hasButton = false;
  std::string btnName;                                     // may be empty
  std::vector<std::pair<std::string, std::string>> texts;  // (variableName, label)

  ABTestOperation& Button(std::string label = "") {
    hasButton = true;
    btnName = std::move(label);
    return *this;
  }
  // One argument: the field's name is its label.
  ABTestOperation& Text(std::string variableName, std::optional<std::string> label = {}) {
    std::string shown = label ? *label : variableName;
    texts.emplace_back(std::move(variableName), std::move(shown));
    return *this;
  }
};

class ABTestOperations {
 public:
  ABTestOperation& Add(std::string name, std::function<void()> call = {}) {
    ABTestOperation& op = ops_.emplace_back();
    op.name = std::move(name);
    op.call = std::move(call);
    return op;
  }
  const std::vector<ABTestOperation>& operations() const { return ops_; }

 private:
  std::vector<ABTestOperation> ops_;
};

class ABTestBase : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> abTestBtn;
  engine::Ref<engine::GameObject> abTestObj;
  engine::Ref<engine::Text> abText;
  bool m_Show = false;
  engine::Ref<engine::Transform> btnGo;
  std::vector<std::pair<std::string, std::string>> _variableText;

  // The player record AddText reads; the game's own when unset.
  void set_recordForTest(const GameData* data) { record_ = data; }

  void Start() final;
  void AutoFindComponent();
  void CreateBtns();
  engine::Button* CreateBtn(const std::string& name);
  void RefreshABObjShow();
  void AddText();
  void RefreshAllText();
  void Toggle();

  // The overlay's status text, as written ("\r\n" line ends; the label shows "\n" ones).
  const std::string& text() const { return status_; }
  void set_text(const std::string& value);
  // The labels of the made buttons, in order.
  const std::vector<std::string>& buttonLabels() const { return labels_; }

 protected:
  virtual void DescribeOperations(ABTestOperations& ops) { (void)ops; }
  virtual void RefreshABText() = 0;
  // The overlay's own start, after the base's.
  virtual void OnStart() {}

 private:
  const GameData* record_ = nullptr;
  std::string status_;  // the status text as written; shown without its "\r"
  std::vector<std::string> labels_;
  ABTestOperations table_;
};

}  // namespace MainGame
