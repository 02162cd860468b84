/*
 * Looks a panel's name up in a small table and runs that row's parser over the text, handing back
 * the row's fixed message when the parser yields no value. The parsed value is dropped; only
 * whether there is one counts.
 */
#include "app/ScriptPanelText.h"

#include <string_view>

#include "flow/screens/LevelPassPanel.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/RewardDialogPanel.h"

namespace app {
namespace {

struct PanelText {
  std::string_view panel;
  bool (*takes)(const std::string& text);
  const char* expected;  // the whole "expected ..." of a text it does not take
};

// One row a panel; the first row with the name decides. The lambdas capture nothing, which lets
// them convert to the plain function pointers of a constexpr table.
constexpr PanelText kPanelTexts[] = {
    {MainGame::LevelPassPanel::kComponentName,
     [](const std::string& text) {
       return MainGame::LevelPassPanel::LevelFromText(text).has_value();
     },
     "a level from 1 to 2147483647 after LevelPassPanel"},
    {MainGame::RewardDialogPanel::kComponentName,
     [](const std::string& text) {
       return MainGame::RewardDialogPanel::ParseArg(text).has_value();
     },
     "rewards as PROP:COUNT[,PROP:COUNT...] [xN] [only-ui] after RewardDialogPanel, each number "
     "within 32 bits"},
    {MainGame::RewardCommonDialogPanel::kComponentName,
     [](const std::string& text) {
       return MainGame::RewardCommonDialogPanel::ArgsFromText(text).has_value();
     },
     "rewards as PROP:COUNT[,PROP:COUNT...] [box N] after RewardCommonDialogPanel, each number "
     "within 32 bits"},
};

}  // namespace

std::string ScriptPanelTextError(const std::string& name, const std::string& text) {
  // Returns before the search, so the parsers are never asked here about an empty text.
  if (text.empty()) return {};
  for (const PanelText& row : kPanelTexts) {
    if (row.panel == name) {
      return row.takes(text) ? std::string() : std::string(row.expected);
    }
  }
  return {};
}

}  // namespace app
