/*
 * Registers callbacks for bracketed placeholders and checks the text that ProcessString builds
 * from them. Callbacks run while a string is processed, not at registration, so they can read
 * current state. Each test owns its helper, so registrations do not carry over.
 */
#include "framework/extensions/RegexHelper.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"

namespace TesselFramework {
namespace {

TEST(RegexHelper, ReplacesRegisteredPlaceholders) {
  RegexHelper helper;
  int coinCalls = 0;
  helper.RegisterKeyProcess("<name>", [] { return std::string("Ann"); });
  helper.RegisterKeyProcess("<coin>", [&] {
    ++coinCalls;
    return std::string("12");
  });
  EXPECT_EQ(helper.ProcessString("Hi <name>, you have <coin> coins"), "Hi Ann, you have 12 coins");
  // A placeholder with no callback is left in the text as it stands.
  EXPECT_EQ(helper.ProcessString("<coin> + <coin> = <sum>"), "12 + 12 = <sum>");
  // One occurrence in the first string and two in the second; results are not cached between them.
  EXPECT_EQ(coinCalls, 3);  // once per occurrence
  EXPECT_EQ(helper.ProcessString(""), "");
}

TEST(RegexHelper, MatchRunsToTheLastCloseBeforeTheNextOpen) {
  RegexHelper helper;
  helper.RegisterKeyProcess("<b>c>", [] { return std::string("X"); });
  helper.RegisterKeyProcess("<b>", [] { return std::string("never"); });
  // The match starts at the opening bracket and takes in both closing ones, so the key looked up
  // is <b>c> and the callback for <b> does not run.
  EXPECT_EQ(helper.ProcessString("a<b>c>d"), "aXd");
  // A callback's text takes part in the later replacements.
  helper.RegisterKeyProcess("<outer>", [] { return std::string("<inner>"); });
  helper.RegisterKeyProcess("<inner>", [] { return std::string("done"); });
  // The first placeholder turns into <inner>, which is then replaced along with the one already
  // there.
  EXPECT_EQ(helper.ProcessString("<outer> <inner>"), "done done");
}

TEST(RegexHelper, RegistrationRules) {
  RegexHelper helper;
  EXPECT_EQ(helper.Key2Value("<x>"), "<x>");
  helper.RegisterKeyProcess("<x>", [] { return std::string("1"); });
  {
    base::ScopedLogCapture capture;
    // A repeated key is logged and ignored: the first callback stays, so replacing one means
    // unregistering it first.
    helper.RegisterKeyProcess("<x>", [] { return std::string("2"); });
    helper.RegisterKeyProcess("<x>", [] { return std::string("3"); });
    EXPECT_EQ(capture.Text(),
              "Already Register Key Process:<x>\nAlready Register Key Process:<x>\n");
  }
  EXPECT_EQ(helper.Key2Value("<x>"), "1");
  helper.UnRegisterKeyProcess("<x>");
  // Removing a key that was not registered does nothing, and the key can still be registered
  // later.
  helper.UnRegisterKeyProcess("<y>");
  EXPECT_EQ(helper.ProcessString("<x>"), "<x>");
  helper.RegisterKeyProcess("<y>", [] { return std::string("y"); });
  helper.RemoveAllKeyProcess();
  EXPECT_EQ(helper.ProcessString("<y>"), "<y>");
}

}  // namespace
}  // namespace TesselFramework
