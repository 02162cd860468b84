/*
 * Introduces one booster by moving its real button into the guide layer and back. GuideProp
 * records the button's parent, sibling index and the time; HideGuideProp uses the first two to
 * undo the move, and OnOkClick uses the time for its report. The host's in-guide flag is set for
 * as long as the guide is up.
 */
#include "puzzle/screen/PropGuide.h"

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "presentation/localisation/I18NMgr.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/LevelScreenTexts.h"
#include "puzzle/screen/PropButton.h"

namespace MainGame {

void PropGuide::DescribeView(engine::ViewFields<PropGuide>& v) {
  v.Bind<&PropGuide::content>("content");
  v.Bind<&PropGuide::box>("content/box");
  v.Bind<&PropGuide::btn>("content/box/Btn").OnClick<&PropGuide::OnOkClick>();
  v.Bind<&PropGuide::contextTextOld>("content/box/Text");
  v.Bind<&PropGuide::triangleOld>("content/box/Triangle");
}

void PropGuide::Start() {
  if (content) content->SetActive(false);
}

void PropGuide::GuideProp(PropButton* prop) {
  if (!prop) return;
  LevelScreenHost& host = LevelScreenHost::Current();
  host.SetInPropGuide(true);
  m_ShowTime = engine::Time::time();
  if (content) content->SetActive(true);
  engine::Transform* t = prop->transform();
  _propButton = engine::Ref<PropButton>(prop);
  _propParent = engine::Ref<engine::Transform>(t->parent());
  // Parent and index must be read before SetParent below, which changes both.
  m_StartIndex = t->GetSiblingIndex();
  if (content) {
    // Keeping the world position leaves the button where the player saw it; as first sibling it is
    // drawn behind the rest of the guide layer.
    t->SetParent(content->transform(), true);
    t->SetAsFirstSibling();
  }
  if (box) box->SetActive(true);
  if (newBox) newBox->SetActive(false);
  // Only x follows the button, so the triangle keeps its height on the box. The position is read
  // after the move to the guide layer.
  if (triangleOld) {
    engine::Vector3 p = triangleOld->position();
    triangleOld->set_position({t->position().x, p.y, p.z});
  }
  // Nothing is granted: the booster is free for this level instead.
  const char* key = "us_serach_next";
  if (prop->type == BoosterType::Tips) key = "tips_hint";
  if (prop->type == BoosterType::Shuffle) key = "shuffle_hint";
  if (contextTextOld)
    contextTextOld->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key));
  // The host learns of the guide before the refresh, because UpdateProp asks it for the guided
  // type when it chooses the free badge.
  host.SetGuideShown(prop->type);
  prop->UpdateProp(0);
}

// May be called with no guide up: the button part is skipped, while the layer is still hidden and
// the host's flag cleared.
void PropGuide::HideGuideProp() {
  if (PropButton* prop = _propButton.get(); prop && _propParent) {
    if (auto* row = _propParent->gameObject()->GetComponent<engine::HorizontalLayoutGroup>())
      row->set_enabled(true);
    prop->transform()->SetParent(_propParent.get(), true);
    // The index is set after the parent, since it counts among the children of the row the button
    // has just rejoined.
    prop->transform()->SetSiblingIndex(m_StartIndex);
  }
  _propButton.reset();
  _propParent.reset();
  if (content) content->SetActive(false);
  LevelScreenHost::Current().SetInPropGuide(false);
}

void PropGuide::OnOkClick() {
  const double seconds = engine::Time::time() - m_ShowTime;
  // The type is read before HideGuideProp, which resets _propButton; read later it would be Normal
  // and no event would be sent.
  const BoosterType type = _propButton ? _propButton->type : BoosterType::Normal;
  HideGuideProp();
  const char* name = type == BoosterType::Shuffle ? "shuffle_guide_popup_OK_click"
                     : type == BoosterType::Tips  ? "tips_guide_popup_OK_click"
                                                  : nullptr;
  if (name)
    LevelScreenHost::Current().ReportEvent(name, {{"time", LevelScreenTexts::Seconds2(seconds)}});
}

void PropGuide::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  newBox = map.Remap(newBox);
}

}  // namespace MainGame
