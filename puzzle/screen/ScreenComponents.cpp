/*
 * Tells the component registry how to build the level screen's components from templates, and the
 * panel registry which panels can be found by name. RegisterScreenTypes leads to Register, which
 * covers dialogs, guide panels, plain components and the main panel in turn. RegisterScreenPanels
 * is a separate step with no guard, so it can be repeated.
 */
#include "puzzle/screen/ScreenComponents.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/panels/Buttons.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/widgets/FlowLights.h"
#include "puzzle/board/BoardComponents.h"
#include "puzzle/board/EnterAnim.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/level/LevelComponents.h"
#include "puzzle/screen/DictionaryDialogPanel.h"
#include "puzzle/screen/ExtraDialogPanel.h"
#include "puzzle/screen/GameGuidePanel.h"
#include "puzzle/screen/HardModeDialogs.h"
#include "puzzle/screen/LevelPlayPreview.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/NoviceGuide.h"
#include "puzzle/screen/PropBtnAnim.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/PropGuide.h"
#include "puzzle/screen/SmallDialogs.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"

namespace MainGame {
namespace {

// Builds the setter that Custom takes as its last argument. The lambda captures the member pointer
// by value, so it stays valid after this call, and it copies the parsed list into the component,
// replacing what was there.
template <class C>
auto StringList(std::vector<std::string> C::*field) {
  return [field](C& c, const std::vector<std::string>& v) { c.*field = v; };
}

// The parser half of a Custom entry. Its return type must match the type given to Custom and the
// list the setter takes.
std::vector<std::string> ParseStrings(const engine::TemplateJson& j,
                                      engine::TemplateParseContext& ctx) {
  return engine::TemplateValue<std::vector<std::string>>::Parse(j, ctx);
}

// Each panel class is registered once; only ExtraDialogPanel adds template values of its own, the
// size and colour of its words.
void RegisterDialogs(engine::ComponentRegistry& r) {
  using TesselFramework::RegisterPanel;
  RegisterPanel<DictionaryDialogPanel>(r);
  RegisterPanel<ExtraDialogPanel>(r)
      .Member("wordFontSize", &ExtraDialogPanel::wordFontSize)
      .Member("wordColor", &ExtraDialogPanel::wordColor);
  RegisterPanel<ExtraTipPanel>(r);
  RegisterPanel<MessageTipPanel>(r);
  RegisterPanel<SplashUnlockDialogPanel>(r);
}

// The hard-level dialogs and the pointing guide.
void RegisterGuidePanels(engine::ComponentRegistry& r) {
  using TesselFramework::RegisterPanel;
  RegisterPanel<HardModeGuideDialogPanel>(r);
  RegisterPanel<HardModeHintDialogPanel>(r);
  RegisterPanel<GameGuidePanel>(r);
}

// The strings are the keys that templates use. Renaming a C++ field needs no change to templates
// as long as its string stays, while changing a string breaks the templates that carry the old
// one.
void Register(engine::ComponentRegistry& r) {
  RegisterDialogs(r);
  RegisterGuidePanels(r);
  r.Register<UI::Word>()
      .Member("whiteAlpha08", &UI::Word::whiteAlpha08)
      .Member("blackAlpha08", &UI::Word::blackAlpha08);
  r.Register<UI::WordLine>();
  r.Register<UI::WordList>()
      .Member("m_MaxHeight", &UI::WordList::m_MaxHeight)
      .Member("titleWordRoot", &UI::WordList::titleWordRoot)
      .Member("m_XSpace", &UI::WordList::m_XSpace)
      .Member("m_YSpace", &UI::WordList::m_YSpace);
  // The booster type comes from the template alone, as DescribeView binds only child objects; a
  // button whose template leaves it out stays Normal, with price and count 0.
  r.Register<PropButton>().Member("type", &PropButton::type);
  // Particle has no path in DescribeView, so it needs this entry to be set from a template.
  r.Register<PropBtnAnim>().Member("particle", &PropBtnAnim::particle);
  r.Register<PropGuide>();
  r.Register<NoviceGuide>().Member("gridHandler", &NoviceGuide::gridHandler);
  // The two word lists go through Custom with the helpers above, and the other fields through
  // Member. The preview's board and entrance animation are template fields too, so a template can
  // wire them to other components.
  r.Register<UI::LevelPlayPreview>()
      .Member("board", &UI::LevelPlayPreview::board)
      .Member("enterAnim", &UI::LevelPlayPreview::enterAnim)
      .Member("wordText", &UI::LevelPlayPreview::wordText)
      .Custom<std::vector<std::string>>("words", &ParseStrings,
                                        StringList(&UI::LevelPlayPreview::words))
      .Custom<std::vector<std::string>>("bonusWords", &ParseStrings,
                                        StringList(&UI::LevelPlayPreview::bonusWords))
      .Member("seed", &UI::LevelPlayPreview::seed)
      .Member("level", &UI::LevelPlayPreview::level);
  // The two lambdas for previewWords do the same work as ParseStrings and StringList: parse a list
  // of strings, then copy it into the panel.
  TesselFramework::RegisterPanel<MainGamePanel>(r)
      .Custom<std::vector<std::string>>(
          "previewWords",
          [](const engine::TemplateJson& j, engine::TemplateParseContext& ctx) {
            return engine::TemplateValue<std::vector<std::string>>::Parse(j, ctx);
          },
          [](MainGamePanel& c, const std::vector<std::string>& v) { c.previewWords = v; })
      .Member("previewSeed", &MainGamePanel::previewSeed);
}

}  // namespace

void RegisterScreenTypes() {
  // The controller's types (and the board's below them) first: the screen's template holds it.
  UI::RegisterLevelTypes();
  static std::once_flag once;
  // The flag covers only Register; RegisterLevelTypes above is called every time. Callers on other
  // threads wait here until the first registration has finished, so none returns with the types
  // half registered.
  std::call_once(once, [] { Register(engine::ComponentRegistry::Instance()); });
}

// UIHashIDOf is called for its effect on the registry and its result is dropped. A new panel
// without a panel id needs a line here as well as its RegisterPanel entry, or a script cannot open
// it by name.
void RegisterScreenPanels() {
  TesselFramework::UIHashIDOf<MainGamePanel>();
  TesselFramework::UIHashIDOf<DictionaryDialogPanel>();
  TesselFramework::UIHashIDOf<HardModeGuideDialogPanel>();
  TesselFramework::UIHashIDOf<HardModeHintDialogPanel>();
  TesselFramework::UIHashIDOf<GameGuidePanel>();
}

}  // namespace MainGame
