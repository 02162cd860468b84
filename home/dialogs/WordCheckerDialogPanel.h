#pragma once
// WordCheckerDialogPanel: the player reports words of the level in play as wrong. Scene 1 lists
// the level's words the player has found (in the level's order), scene 2 the bonus words found in
// the level; each is a tick box (WordItem), laid out in centred rows. Submit (clickable once a
// word is ticked) thanks the player, closes the dialog and posts the ticked words not reported
// before for this level to "/misspelled-words/" in the background (FeedbackPost). The words are
// recorded as reported (GameData::ReportWord) when the post is built, and stay recorded whatever
// the post's outcome; nothing is retried.
//
// Opened through the dialog queue by the word taps of languages without definitions, with the
// scene as its argument ("1" or "2" by name); without one the scene stays as it was. The back key
// and the close button close it.
//
// WordItem: one word's tick box, as wide as the word plus 70 (at most 860); ticked it reads red,
// else grey, and every change sends WordCheckRefresh (66).
// Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace MainGame {

class WordItem : public engine::Cloneable<WordItem> {
 public:
  static constexpr std::string_view kComponentName = "WordItem";
  static constexpr float maxWidth = 860;
  static constexpr float kWordPadding = 70;  // added to the word's own width
  static void DescribeView(engine::ViewFields<WordItem>& v);

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Text> word;
  std::string wordStr;
  engine::Ref<engine::RectTransform> itemRect;
  engine::Color _grayColor{0.3f, 0.3f, 0.3f, 1};
  engine::Color _redColor{0.72f, 0.16f, 0.16f, 1};

  void Init(const std::string& text);
  bool isOn() const;

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnValueChanged(bool on);
};

// The dialog's argument: 1 the level's found words, 2 the bonus words.
struct WordCheckerArgs {
  int32_t scene = 1;
  static std::optional<WordCheckerArgs> FromText(std::string_view text, std::string* error);
};

class WordCheckerDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  using Args = WordCheckerArgs;
  static constexpr std::string_view kComponentName = "WordCheckerDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"WordCheckerDialogPanel", 1, 0};
  static constexpr float _top = 32;
  static constexpr float _bom = 32;
  static constexpr float _paddingH = 29;
  static constexpr float _paddingW = 30;
  static constexpr float _viewWidth = 870;

  static void DescribeView(engine::ViewFields<WordCheckerDialogPanel>& v);

  // The rows of items of these sizes: each item's local position (x from the left, y down from
  // the top, negative), and the content's height.
  struct Layout {
    std::vector<engine::Vector2> positions;
    std::vector<int> rows;  // each item's row
    float height = 0;
  };
  static Layout LayoutRows(const std::vector<engine::Vector2>& sizes);
  // The word-list group sent with a report: by the level content's tag, 1 the word-test group,
  // 2 the fixed-board group, else 0.
  static int32_t WordListTag(int32_t contentTag);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> submitBtn;
  engine::Ref<engine::RectTransform> wordContent;
  std::vector<std::string> _wordList;
  std::vector<engine::Ref<WordItem>> _wordItems;
  int32_t _scence = 1;

  void RefreshBtn();
  void SubmitClick();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void Init();
  void CreateItems();
  void PlaceItems();
};

}  // namespace MainGame
