/*
 * Feeds argument lists straight to the parser, with no program started, and checks the result it
 * hands back. Good lists must come back ok with the values in the options; bad ones must come back
 * not ok with an error that names the problem. Each parse stands alone, so the cases share no
 * state and their order is free.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace apptest {
namespace {

using app::CommandLine;

TEST(CommandLine, ReadsEveryOption) {
  auto r = CommandLine::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--lang",
                               "pt-BR", "--now", "2026-12-24T23:59:00Z", "--screenshot", "a.png",
                               "--dump-state", "--script", "s.txt", "--backend",
                               "http://127.0.0.1:8080", "--start-arg", "4"});
  ASSERT_TRUE(r.ok()) << r.error;
  const app::RunOptions& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.language, "pt-BR");
  // The trailing Z means UTC: 24 December 2026 begins at 1798070400 s, 23:59:00 adds 86340 s, and
  // the sum is kept in milliseconds.
  EXPECT_EQ(o.nowUnixMs, 1798156740000);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_TRUE(o.dumpState);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.backendUrl, "http://127.0.0.1:8080");
  EXPECT_EQ(o.startArg, 4);

  // The ends of the clock's range are accepted.
  for (const char* edge : {"1900-01-01T00:00:00Z", "2199-12-31T23:59:59Z"}) {
    // The table of bad input below holds 1899-12-31T23:59:59Z, one second before the lower edge,
    // so the two tests together pin that bound as inclusive.
    auto atEdge = CommandLine::Parse({"--now", edge});
    EXPECT_TRUE(atEdge.ok()) << atEdge.error;
  }

  // An empty list is valid, and a frame count that was not given must test as false.
  auto none = CommandLine::Parse({});
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none.options.headless);
  EXPECT_FALSE(none.options.frames);
}

TEST(CommandLine, RejectsBadInputWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // A missing value and a malformed one get different messages, and "12x" shows that leading
  // digits are not enough for a number.
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"headless"}, "unknown option 'headless'"},
      {{"--frames"}, "--frames needs a number"},
      {{"--frames", "ten"}, "'ten' is not a whole number"},
      {{"--frames", "-1"}, "'-1' is not a whole number"},
      {{"--frames", "12x"}, "'12x' is not a whole number"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir", ""}, "the folder name is empty"},
      {{"--data-dir", std::string(5000, 'd')}, "longer than the system allows (4095 bytes)"},
      {{"--lang", "english"}, "'english' is not a language code"},
      {{"--now", "yesterday"}, "'yesterday' is not an ISO-8601"},
      {{"--backend"}, "--backend needs an address"},
      {{"--backend", "http://game.example"}, "plain http is allowed only to the loopback address"},
      {{"--backend", "127.0.0.1:8080"}, "is not a back-end address"},
      {{"--backend", "https://" + std::string(70'000, 'h')}, "longer than 253 characters"},
      {{"--now", "2026-02-30T10:00:00"}, "is not an ISO-8601"},
      {{"--now", "9999-12-31T23:59:59Z"},
       "outside the clock's range, 1900-01-01T00:00:00Z to 2199-12-31T23:59:59Z"},
      {{"--now", "2200-01-01"}, "outside the clock's range"},
      {{"--now", "0001-01-01T00:00:00Z"}, "outside the clock's range"},
      {{"--now", "1899-12-31T23:59:59Z"}, "outside the clock's range"},
      {{"--screenshot"}, "--screenshot needs a file name"},
      {{"--script"}, "--script needs a file name"},
      {{"--start-arg"}, "--start-arg needs a number from 1 to 9"},
      {{"--start-arg", "0"}, "'0' is not a number from 1 to 9"},
      {{"--start-arg", "10"}, "'10' is not a number from 1 to 9"},
  };
  for (const Case& c : cases) {
    auto r = CommandLine::Parse(c.args);
    // EXPECT lets the remaining rows run after a failure; the printed fragment tells which row
    // failed.
    EXPECT_FALSE(r.ok()) << c.message;
    // Only a part of the error has to match, so the wording around it may change.
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace apptest
