// The by-name opens (a script's open-dialog, deep links) convert their text to the panel's own
// argument in one place, the panel's registry entry.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "flow/screens/LevelPassPanel.h"
#include "home/HomeComponents.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/panels/TipDialogPanel.h"

namespace MainGame::testing {
namespace {

using TesselFramework::PanelArgs;
using TesselFramework::PanelRegistry;

// Feeds a table of panel names and texts through PanelRegistry::ArgsFromText, then reads typed
// arguments back out of texts that convert. RegisterHomeTypes runs before the first lookup. The
// table settles only acceptance and the error wording; the checks after the loop settle which
// values the text became.
TEST(PanelByName, EachPanelConvertsTheTextItTakesAndRefusesTheRest) {
  RegisterHomeTypes();
  struct Case {
    const char* panel;
    const char* text;
    const char* error;  // "" when the text converts
  };
  const Case cases[] = {
      {"LevelPassPanel", "12", ""},
      {"LevelPassPanel", "", ""},  // no text: the panel's defaults
      {"LevelPassPanel", "ten", "LevelPassPanel: takes the level won, a whole number from 0"},
      {"LevelPassPanel", "-3", "not '-3'"},
      {"LevelPassPanel", "12 extra", "not '12 extra'"},
      {"TipDialogPanel", "Saved!", ""},
      {"RewardCommonDialogPanel", "Coin:20 box 3", ""},
      {"RewardCommonDialogPanel", "Coin20",
       "RewardCommonDialogPanel: cannot read the rewards \"Coin20\""},
      {"MainGamePanel", "", ""},
      {"MainGamePanel", "CAT", "MainGamePanel takes no text"},
      {"NoSuchPanel", "", "no panel 'NoSuchPanel'"},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<PanelArgs> args = PanelRegistry::ArgsFromText(c.panel, c.text, &error);
    EXPECT_EQ(args.has_value(), std::string(c.error).empty()) << c.panel << " " << c.text;
    // The expected error is matched as a part of the message, so a row may give just the telling
    // piece, such as "not '-3'".
    if (!args) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  // What the converted arguments hold.
  EXPECT_EQ(
      PanelRegistry::ArgsFromText("LevelPassPanel", "12", nullptr)->Find<LevelPassArgs>()->level,
      12);
  // The arrow reaches through the optional: an empty text is accepted, so the optional is filled,
  // but the PanelArgs inside it holds nothing. A refusal would leave the optional itself empty.
  EXPECT_FALSE(PanelRegistry::ArgsFromText("LevelPassPanel", "", nullptr)->has_value());
  EXPECT_EQ(PanelRegistry::ArgsFromText("TipDialogPanel", "Saved!", nullptr)
                ->Find<TesselFramework::TipArgs>()
                ->message,
            "Saved!");
  // The result is kept in a local because box is read over several statements, while a temporary
  // would end with its own.
  const std::optional<PanelArgs> boxArgs =
      PanelRegistry::ArgsFromText("RewardCommonDialogPanel", "Coin:20 box 3", nullptr);
  ASSERT_TRUE(boxArgs);
  const auto* box = boxArgs->Find<RewardArgs>();
  ASSERT_NE(box, nullptr);
  // The "box 3" ending turns isCommon off and supplies the boxId.
  EXPECT_FALSE(box->isCommon);
  EXPECT_EQ(box->boxId, 3);
}

}  // namespace
}  // namespace MainGame::testing
