/*
 * Turns the table an overlay registers into cloned buttons and field lines, and keeps one status
 * string in step with whether the area is open. Start settles the parts first, because both the
 * cloning and the first refresh read them. From then on a click on a made button and an opening
 * toggle end in the same pair of calls, RefreshABText and then AddText. The order matters: AddText
 * appends to whatever text RefreshABText has left.
 */
#include "debug/ABTestBase.h"

#include "base/Json.h"
#include "debug/GameDataFields.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

void ABTestBase::Start() {
  if (!abTestBtn) AutoFindComponent();
  CreateBtns();
  RefreshABObjShow();
  if (engine::Button* toggle = abTestBtn.get()) {
    toggle->onClick().AddListener([this] { Toggle(); });
  }
  OnStart();
}

void ABTestBase::Toggle() {
  m_Show = !m_Show;
  RefreshABObjShow();
}

void ABTestBase::AutoFindComponent() {
  engine::Transform* root = transform();
  if (engine::Transform* t = root->Find("Canvas/adTestBtn")) {
    abTestBtn = t->gameObject()->GetComponent<engine::Button>();
  }
  if (engine::Transform* t = root->Find("Canvas/ABObj")) abTestObj = t->gameObject();
  if (engine::Transform* t = root->Find("Canvas/ABObj/btnGo")) btnGo = t;
  if (engine::GameObject* area = abTestObj.get()) {
    if (engine::Transform* t = area->transform()->Find("AbText")) {
      abText = t->gameObject()->GetComponent<engine::Text>();
    }
  }
}

void ABTestBase::CreateBtns() {
  if (!btnGo) return;
  // Starting from an empty table keeps a repeated call from registering the operations twice;
  // buttons and labels_ entries from an earlier call stay.
  table_ = ABTestOperations();
  DescribeOperations(table_);
  for (const ABTestOperation& op : table_.operations()) {
    for (const auto& [name, label] : op.texts) {
      bool known = false;
      for (const auto& entry : _variableText)
        known = known || entry.first == name;
      if (!known) _variableText.emplace_back(name, label);
    }
    if (!op.hasButton) continue;
    std::string label = op.btnName.empty() ? op.name : op.btnName;
    engine::Button* made = CreateBtn(label);
    if (!made) continue;
    // The listener keeps its own copy of the callable, so it does not depend on table_, which a
    // later CreateBtns replaces.
    std::function<void()> call = op.call;
    made->onClick().AddListener([this, call] {
      if (call) call();
      RefreshABText();
      AddText();
    });
  }
}

// Gives null when the toggle or btnGo is unset, or when the copy has no Button. In the last case
// the copied object and its labels_ entry remain.
engine::Button* ABTestBase::CreateBtn(const std::string& name) {
  engine::Button* original = abTestBtn.get();
  engine::Transform* parent = btnGo.get();
  if (!original || !parent) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), parent, false);
  copy->set_name(name);
  engine::Transform* t = copy->transform();
  t->set_localPosition(engine::Vector3{0, 0, 0});
  t->set_localScale(engine::Vector3::one());
  if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->set_text(name);
  labels_.push_back(name);
  auto* button = copy->GetComponent<engine::Button>();
  // The copy carries the toggle's listeners too: a made button only runs its operation.
  if (button) button->onClick().RemoveAllListeners();
  return button;
}

void ABTestBase::RefreshABObjShow() {
  if (engine::GameObject* area = abTestObj.get()) area->SetActive(m_Show);
  if (!m_Show) {
    // Closing overwrites the string, so text gathered while open is gone and the next opening
    // starts from "ab test:".
    set_text("ab test:");
    return;
  }
  RefreshABText();
  AddText();
}

void ABTestBase::AddText() {
  const GameData& data = record_ ? *record_ : SaveDataMgr::S().GetGameData();
  // The record is converted once, and each field is then looked up in that JSON by name.
  base::Json record = base::ToJsonValue(data);
  std::string lines;
  for (const auto& [name, label] : _variableText) {
    std::optional<std::string> value = GameDataFields::Read(record, name);
    if (!value) continue;
    lines += label + " : " + *value + "\r\n";
  }
  // With the text "x" and one field labelled "L" of value 5, the result is "x\r\nL : 5\r\n".
  set_text(text() + "\r\n" + lines);
}

void ABTestBase::RefreshAllText() {
  RefreshABText();
  AddText();
}

void ABTestBase::set_text(const std::string& value) {
  // Stored before the label check, so AddText can go on appending when abText is unset.
  status_ = value;
  engine::Text* t = abText.get();
  if (!t) return;
  std::string shown = value;
  std::erase(shown, '\r');
  t->set_text(shown);
}

}  // namespace MainGame
