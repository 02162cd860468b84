#pragma once
// DictionaryDialogPanel: the definitions of a word found in the level, paging through the other
// found words of the same kind, and a report that the word is wrong. Opened as a queued dialog
// with [scene, word]: scene 1 pages through the level's found listed words, scene 2 through its
// bonus words (DictionaryPages).
//
// Definitions come from the word dictionary (LevelScreenHost::FindDefinitions); a word without
// them is asked for once per dialog object, and the dialog refreshes whenever definitions arrive
// (OnWordDicInfoDownSuccess). Until then, and when the back end has none, the text is
// "no_explanation".
//
// Report: the "click_error_report_with_dic" or "..._no_dic" event and the "feedback_received"
// message every time; the word goes to the back end once per level. It counts as reported only
// when the back end took it, so after a failed send the player can send it again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "puzzle/screen/DictionaryPages.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace MainGame {

// The word whose entry the dialog shows, and where it comes from (DictionaryPages: 1 a listed
// word of the level, 2 a bonus word). A script's text is a listed word.
struct DictionaryArgs {
  int32_t scene = DictionaryPages::kListedWords;
  std::string word{};
  static std::optional<DictionaryArgs> FromText(std::string_view text, std::string* error) {
    (void)error;
    return DictionaryArgs{.word = std::string(text)};
  }
};

class DictionaryDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "DictionaryDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"DictionaryDialogPanel", 1, 0};
  using Args = DictionaryArgs;

  static void DescribeView(engine::ViewFields<DictionaryDialogPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> leftBtn;
  engine::Ref<engine::Button> rightBtn;
  engine::Ref<engine::Button> reportBtn;
  engine::Ref<engine::Text> wordText;
  engine::Ref<engine::Text> explainText;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::GameObject> waitingImg;

  void TryShow();
  void OnClickBefore();
  void OnClickNext();
  void ReportClick();

  const DictionaryPages& pages() const { return m_Pages; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnDefinitions(int32_t key, TesselFramework::EventArgs& args);
  void OnCloseClick() { CloseSelfPanel(); }

  DictionaryPages m_Pages;
  bool m_HasInfo = false;
  std::vector<std::string> m_FindHistory;
  bool m_Sending = false;
};

}  // namespace MainGame
