/*
 * Each way into this dialog ends in TryShow: opening it, a step with an arrow, and the arrival of
 * definitions. TryShow redraws everything from the word m_Pages currently holds and from what the
 * host can find for it, so the callers only change state and keep no drawing code. When the host
 * has no entry, TryShow asks for one, and the answer comes back later through OnDefinitions.
 * TryShow also leaves m_HasInfo behind, which ReportClick reads to choose its event name.
 */
#include "puzzle/screen/DictionaryDialogPanel.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EventID.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"

namespace MainGame {
namespace {

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which a plain char can hold for non-ASCII text.
std::string Lower(std::string s) {
  for (char& c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Reads a number from an argument that may be a 32-bit or 64-bit integer or text. The pointer form
// of any_cast gives null on a wrong type instead of throwing, so the types can be tried in turn.
// Text "2" gives 2; text that std::stoi rejects, such as "abc" or an empty string, gives the
// fallback, as does an absent argument.
int32_t IntArg(const TesselFramework::EventArgs& args, size_t i, int32_t fallback) {
  if (args.size() <= i) return fallback;
  if (const auto* v = std::any_cast<int32_t>(&args[i])) return *v;
  if (const auto* v = std::any_cast<int64_t>(&args[i])) return static_cast<int32_t>(*v);
  if (const auto* v = std::any_cast<std::string>(&args[i])) {
    try {
      return std::stoi(*v);
    } catch (...) {
      return fallback;
    }
  }
  return fallback;
}

// Accepts both std::string and a C string, which std::any keeps as different types; a null C
// string, an absent argument or another type gives an empty text.
std::string TextArg(const TesselFramework::EventArgs& args, size_t i) {
  if (args.size() <= i) return "";
  if (const auto* v = std::any_cast<std::string>(&args[i])) return *v;
  if (const auto* v = std::any_cast<const char*>(&args[i])) return *v ? *v : "";
  return "";
}

}  // namespace

void DictionaryDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  if (closeBtn) closeBtn->onClick().AddListener({this, &DictionaryDialogPanel::OnCloseClick});
  if (leftBtn) leftBtn->onClick().AddListener({this, &DictionaryDialogPanel::OnClickBefore});
  if (rightBtn) rightBtn->onClick().AddListener({this, &DictionaryDialogPanel::OnClickNext});
  if (reportBtn) reportBtn->onClick().AddListener({this, &DictionaryDialogPanel::ReportClick});
  // The callback holds a Ref and checks it at each call, so a back press that comes when the
  // dialog is gone does nothing.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<DictionaryDialogPanel>(this)] {
                                              if (DictionaryDialogPanel* d = self.get())
                                                d->CloseSelfPanel();
                                            });
}

// With [2, "CAT"] the scene is 2 and the word is read at index 1; with ["CAT"] the scene is 1 and
// the word is read at index 0. A scene that cannot be read becomes 0, for which
// DictionaryPages::Open keeps its earlier list.
void DictionaryDialogPanel::OnPanelOpen(const TesselFramework::EventArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  // [scene, word]; a script opens it with the word only, as a listed word of the level.
  const int32_t scene = args.size() >= 2 ? IntArg(args, 0, 0) : DictionaryPages::kListedWords;
  const std::string word = TextArg(args, args.size() >= 2 ? 1 : 0);
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  // Stands in for all three word lists when there is no level progress, so that Open always gets
  // valid references.
  static const std::vector<std::string> kNone;
  m_Pages.Open(scene, word, progress ? progress->words : kNone,
               progress ? progress->findWords : kNone, progress ? progress->findExtraWords : kNone);
  // Registered before TryShow, since TryShow may send the request whose answer this event
  // announces.
  RegisterEvent(EventID::OnWordDicInfoDownSuccess,
                TesselFramework::OnEvent(this, &DictionaryDialogPanel::OnDefinitions));
  TryShow();
}

// The event's arguments are not compared with the shown word: TryShow looks that word up again, so
// definitions arriving for another word only redraw the same content.
void DictionaryDialogPanel::OnDefinitions(int32_t, TesselFramework::EventArgs&) {
  TryShow();
}

// Sets the state for a word without definitions first and then overwrites what it can, so nothing
// of the previously shown word remains after paging.
void DictionaryDialogPanel::TryShow() {
  auto& i18n = TesselFramework::I18NMgr::S();
  if (explainText) explainText->set_text(i18n.GetCurrentLanguageStr("no_explanation"));
  if (waitingImg) waitingImg->SetActive(false);
  const std::string& word = m_Pages.word();
  m_HasInfo = false;
  std::optional<WordDefinitions> info;
  if (!word.empty()) {
    LevelScreenHost& host = LevelScreenHost::Current();
    // The lookup uses the lower-case form, while the request and m_FindHistory use the word as the
    // list spells it.
    info = host.FindDefinitions(Lower(word));
    // The history stops a loop: arriving definitions call TryShow again, and a word the back end
    // does not know would otherwise be requested anew at each refresh.
    if (!info &&
        std::find(m_FindHistory.begin(), m_FindHistory.end(), word) == m_FindHistory.end()) {
      m_FindHistory.push_back(word);
      host.RequestDefinitions(word);
    }
  }
  m_HasInfo = info.has_value();
  if (wordText) wordText->set_text(DictionaryPages::WordTitle(word, info ? &*info : nullptr));
  if (info && explainText) {
    // An entry whose definitions are all empty gives an empty text; the "no_explanation" text set
    // above then stays, although m_HasInfo is true.
    std::string text = DictionaryPages::DefinitionText(*info);
    if (!text.empty()) explainText->set_text(text);
  }
  if (countText) {
    countText->set_text(m_Pages.CountText());
    countText->gameObject()->SetActive(m_Pages.CountShown());
  }
  if (leftBtn) leftBtn->gameObject()->SetActive(m_Pages.LeftShown());
  if (rightBtn) rightBtn->gameObject()->SetActive(m_Pages.RightShown());
}

// Page leaves the word alone at the end of the list; TryShow then simply redraws the same word.
void DictionaryDialogPanel::OnClickBefore() {
  m_Pages.Page(-1);
  TryShow();
}

void DictionaryDialogPanel::OnClickNext() {
  m_Pages.Page(+1);
  TryShow();
}

void DictionaryDialogPanel::ReportClick() {
  TesselFramework::AudioMgr::S()->PlaySoundShoot("btn_click");
  LevelScreenHost& host = LevelScreenHost::Current();
  host.ReportEventByConfig(m_HasInfo ? "click_error_report_with_dic" : "click_error_report_no_dic");
  TesselFramework::FloatMessagePanel::ShowFloatMsg(
      TesselFramework::I18NMgr::S().GetCurrentLanguageStr("feedback_received"));
  // Word and level are fixed at the tap and captured by value, so paging on during the send does
  // not change which word is marked as reported.
  const std::string word = m_Pages.word();
  const int32_t level = host.CurrentLevelNum();
  // The event and the message above have already gone out; only the send is held back, for an
  // empty word, while any earlier send is running, or when this level already has the word
  // reported.
  if (word.empty() || m_Sending || host.IsReportWord(level, word)) return;
  // Set before the routine starts, so that a callback which runs early still has the last say on
  // the flag.
  m_Sending = true;
  // The request runs as this dialog's routine: it is abandoned when the dialog goes, and the word
  // then stays unreported.
  StartCoroutine(host.SendWordReport(
      word, [self = engine::Ref<DictionaryDialogPanel>(this), level, word](bool sent) {
        if (sent) LevelScreenHost::Current().ReportWord(level, word);
        // Cleared on failure as well as success, or this dialog could send no further report.
        if (DictionaryDialogPanel* d = self.get()) d->m_Sending = false;
      }));
}

}  // namespace MainGame
