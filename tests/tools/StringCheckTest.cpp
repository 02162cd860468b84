/*
 * Checks the string-table rules from the smallest part up: placeholders and markup in one text,
 * then a parsed table, then a translation or the key inventory held against the English entries,
 * and last the whole check on files in a temporary folder. The parsing and comparing functions
 * append what they find to a vector of Problem that the caller owns, so a test that uses one
 * vector twice must clear it or know that it is empty. Table tests run many inputs through one
 * loop and print the input that failed.
 */
#include "tools/stringcheck/StringCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace stringcheck {
namespace {

// Keeps the order of the problems, so comparing the result with a list also fixes the order in
// which they are reported.
std::vector<std::string> Reasons(const std::vector<Problem>& problems) {
  std::vector<std::string> reasons;
  for (const Problem& p : problems)
    reasons.push_back(p.reason);
  return reasons;
}

// Gives one line per problem, "file | key | reason". Searching for "clear | key ..." therefore
// ties a reason to its key, and the same text explains a failed expectation.
std::string Joined(const std::vector<Problem>& problems) {
  std::string all;
  for (const Problem& p : problems)
    all += p.file + " | " + p.key + " | " + p.reason + "\n";
  return all;
}

TEST(StringCheckPlaceholders, TableOfTexts) {
  struct Case {
    const char* text;
    // A set, so order and repetition do not count: "{1} of {0}, {0} again" gives {0, 1}.
    std::set<int> indices;
    bool ok;
  };
  // A width as in {0,3} or a format as in {1:D2} is accepted and only the index is kept. Doubled
  // braces are text, so "{{0}}" has no placeholder. A lone brace, a name, an empty pair, a
  // negative number or the index 12 is an error.
  const Case cases[] = {
      {"Level", {}, true},
      {"Clear {0} levels", {0}, true},
      {"{1} of {0}, {0} again", {0, 1}, true},
      {"Rank {0,3} {1:D2}", {0, 1}, true},
      {"Braces {{0}} are text", {}, true},
      {"{{", {}, true},
      {"Open { brace", {}, false},
      {"Close } brace", {}, false},
      {"{name}", {}, false},
      {"{}", {}, false},
      {"{-1}", {}, false},
      {"{12} is too high", {}, false},
      {"{0", {}, false},
      {"{0{1}}", {}, false},
  };
  for (const Case& c : cases) {
    const Placeholders p = ParsePlaceholders(c.text);
    EXPECT_EQ(p.error.empty(), c.ok) << c.text << ": " << p.error;
    // The indices are compared only for accepted texts; what a refused text leaves in them is not
    // fixed here.
    if (c.ok) {
      EXPECT_EQ(p.indices, c.indices) << c.text;
    }
  }
}

TEST(StringCheckMarkup, AllowsOnlyTagsTheTextComponentsShow) {
  EXPECT_EQ(ParseMarkup("plain").tags.size(), 0u);
  const Markup link = ParseMarkup("Visit the <color=blue>shop</color> now");
  EXPECT_TRUE(link.error.empty());
  // A tag is kept once, with its value and without its closing half. Comparing such lists
  // therefore also notices a changed colour.
  EXPECT_EQ(link.tags, std::vector<std::string>{"color=blue"});
  EXPECT_TRUE(
      ParseMarkup("<b><i>x</i></b> <size=40>y</size> <color=#FFED47>1</color>").error.empty());

  // Each text breaks one rule: a tag that is not known, one never closed, a pair that does not
  // match, a closing tag with nothing open, a loose angle bracket, a value that is missing, not
  // wanted or of the wrong kind, or a value in the closing tag.
  for (const char* bad : {"<u>under</u>", "<color=blue>open", "<b>x</i>", "</b>", "a < b", "a > b",
                          "<color>x</color>", "<b=1>x</b>", "<size=big>x</size>",
                          "<color=red>x</color=red>", "<br>"}) {
    EXPECT_FALSE(ParseMarkup(bad).error.empty()) << bad;
  }
}

TEST(StringCheckTable, ReadsRecordsInOrder) {
  std::vector<Problem> problems;
  const std::vector<Entry> entries = ParseTable(
      R"([{"key":"ok","data":"OK"},{"key":"level_text","data":"Level {0}"}])", "t.json", problems);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "ok");
  EXPECT_EQ(entries[1].text, "Level {0}");
}

TEST(StringCheckTable, NamesFileKeyAndReason) {
  struct Case {
    const char* json;
    const char* key;
    const char* reason;
  };
  // The key is empty in the cases where the fault lies in the table itself or the record has no
  // usable key; otherwise it names the record at fault. A trailing comma already makes the whole
  // table invalid JSON.
  const Case cases[] = {
      {"[{\"key\":\"a\",\"data\":\"x\"},]", "", "not valid JSON"},
      {R"({"key":"a","data":"x"})", "", "not a JSON array"},
      {"[]", "", "the table is empty"},
      {R"([["a","x"]])", "", "element 0 is not an object"},
      {R"([{"data":"x"}])", "", "no text member \"key\""},
      {R"([{"key":"a"}])", "a", "no text member \"data\""},
      {R"([{"key":"a","data":7}])", "a", "no text member \"data\""},
      {R"([{"key":"a","data":"x","note":"y"}])", "a", "unknown member \"note\""},
      {R"([{"key":"","data":"x"}])", "", "empty key"},
      {R"([{"key":"a","data":"x"},{"key":"a","data":"y"}])", "a", "appears more than once"},
      {R"([{"key":"a","data":"  "}])", "a", "empty text"},
      {R"([{"key":"a","data":"Win {0 coins"}])", "a", "never closed"},
      {R"([{"key":"a","data":"<u>x</u>"}])", "a", "unknown markup"},
  };
  for (const Case& c : cases) {
    std::vector<Problem> problems;
    ParseTable(c.json, "French/strings.json", problems);
    // Exactly one problem is expected, so a fault must not set off others. This has to be fatal,
    // since problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u) << c.json << "\n" << Joined(problems);
    EXPECT_EQ(problems[0].file, "French/strings.json");
    EXPECT_EQ(problems[0].key, c.key) << c.json;
    // The reason only has to contain the expected part, while file and key must match in full.
    EXPECT_NE(problems[0].reason.find(c.reason), std::string::npos)
        << c.json << ": " << problems[0].reason;
  }
}

TEST(StringCheckCompare, TranslationMustMatchEnglishKeysPlaceholdersAndMarkup) {
  const std::vector<Entry> english = {{"title", "Daily tasks"},
                                      {"clear", "Clear {0} levels"},
                                      {"rank", "#{0} of {1}"},
                                      {"link", "See the <color=blue>shop</color>"}};
  std::vector<Problem> problems;
  // The Spanish "rank" text puts {1} before {0}. That is allowed, because a translation must use
  // the same placeholders but may order them as its grammar needs.
  CompareWithEnglish(english,
                     {{"title", "Tareas"},
                      {"clear", "Supera {0} niveles"},
                      {"rank", "{1}: n.º {0}"},
                      {"link", "Mira la <color=blue>tienda</color>"}},
                     "Spanish/strings.json", problems);
  EXPECT_TRUE(problems.empty()) << Joined(problems);

  // The same vector is used again, which works because it was just found empty. Four of the five
  // entries are wrong: "clear" loses {0}, "rank" adds {2}, "link" drops its tag and "extra" is not
  // an English key. "title" is correct and adds nothing.
  CompareWithEnglish(english,
                     {{"title", "Tâches"},
                      {"clear", "Terminez des niveaux"},
                      {"rank", "{0} sur {1} {2}"},
                      {"link", "Voir la boutique"},
                      {"extra", "?"}},
                     "French/strings.json", problems);
  const std::string all = Joined(problems);
  ASSERT_EQ(problems.size(), 4u) << all;
  EXPECT_NE(all.find("clear | key \"clear\" uses placeholders none where the English text "
                     "uses {0}"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("rank | key \"rank\" uses placeholders {0}, {1}, {2}"), std::string::npos);
  EXPECT_NE(all.find("link | key \"link\" has markup none where the English text has "
                     "<color=blue>"),
            std::string::npos);
  EXPECT_NE(all.find("extra | key \"extra\" is not in the English table"), std::string::npos);

  // Needed because the comparison appends: the four French problems would otherwise stand before
  // the German ones.
  problems.clear();
  CompareWithEnglish(english, {{"title", "Aufgaben"}}, "German/strings.json", problems);
  EXPECT_EQ(Reasons(problems),
            (std::vector<std::string>{"key \"clear\" is missing", "key \"rank\" is missing",
                                      "key \"link\" is missing"}));
}

TEST(StringCheckInventory, ParsesLinesAndRefusesBadOnes) {
  std::vector<Problem> problems;
  // The comment and the blank line give no entry, and a line may end in "\r\n". The {0} in the
  // last column is plain text there and is not counted as an argument.
  const std::vector<InventoryEntry> entries = ParseInventory(
      "# comment\n\nlevel_text\t0\tlevel banner\r\nclear\t1\tachievement; {0} the target\n",
      "keys.tsv", problems);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "level_text");
  EXPECT_EQ(entries[1].argumentCount, 1);
  EXPECT_EQ(entries[1].context, "achievement; {0} the target");

  problems.clear();
  ParseInventory("a\t0\n\t0\tc\nb\tx\tc\nc\t0\t \nd\t0\tx\nd\t1\ty\n", "keys.tsv", problems);
  EXPECT_EQ(Reasons(problems),
            (std::vector<std::string>{
                "line 1: expected key, argument count and context separated by tabs",
                "line 2: empty key", "line 3: the argument count is not 0 to 9",
                "line 4: the context is empty", "line 6: key \"d\" is listed twice"}));
}

TEST(StringCheckInventory, MustListExactlyTheEnglishKeysWithTheirArguments) {
  const std::vector<Entry> english = {{"a", "A"}, {"b", "B {0}"}, {"c", "C {0} {1}"}};
  std::vector<Problem> problems;
  // The count must agree with the placeholders of the English text: "A" uses none, "B {0}" one and
  // "C {0} {1}" two.
  CompareWithInventory({{"a", 0, "x"}, {"b", 1, "x"}, {"c", 2, "x"}}, english, "keys.tsv",
                       problems);
  EXPECT_TRUE(problems.empty()) << Joined(problems);

  // The problems follow the inventory first, a and then z, and after that come the English keys it
  // leaves out, here b.
  CompareWithInventory({{"a", 1, "x"}, {"c", 2, "x"}, {"z", 0, "x"}}, english, "keys.tsv",
                       problems);
  EXPECT_EQ(Reasons(problems), (std::vector<std::string>{
                                   "key \"a\" takes 1 argument(s) but the English text uses none",
                                   "key \"z\" is in the inventory but not in the English table",
                                   "key \"b\" is in the English table but not in the inventory"}));
}

// Creates the language folder as well. The stream is a temporary that closes at the end of the
// statement, so CheckAll finds the whole text on disk.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(StringCheckAll, ChecksEveryRequiredLanguageFromDisk) {
  testsupport::TempDir dir;
  WriteText(dir / "Localization/English/strings.json",
            R"([{"key":"ok","data":"OK"},{"key":"n","data":"{0} coins"}])");
  WriteText(dir / "Localization/Spanish/strings.json",
            R"([{"key":"ok","data":"Vale"},{"key":"n","data":"{0} monedas"}])");
  WriteText(dir / "keys.tsv", "ok\t0\tbutton\nn\t1\tcoins\n");
  EXPECT_TRUE(CheckAll(dir / "Localization", dir / "keys.tsv", {"English", "Spanish"}).empty());

  // No Malaysia folder was written, so the same files that passed above now give one problem, and
  // its file name tells which table is absent.
  const std::vector<Problem> problems =
      CheckAll(dir / "Localization", dir / "keys.tsv", {"English", "Spanish", "Malaysia"});
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  EXPECT_NE(problems[0].file.find("Malaysia"), std::string::npos);
  EXPECT_EQ(problems[0].reason, "the table is missing");

  // A missing inventory is reported once, not once for each English key it would have listed.
  EXPECT_EQ(Reasons(CheckAll(dir / "Localization", dir / "none.tsv", {"English"})),
            std::vector<std::string>{"the inventory is missing"});
}

TEST(StringCheckAll, RequiredLanguagesStartWithEnglishAndAreKeptFolders) {
  const std::vector<std::string>& languages = RequiredLanguages();
  ASSERT_FALSE(languages.empty());
  EXPECT_EQ(languages.front(), "English");
  // The languages that may be required. The loop looks up each required language here but not the
  // other way round, so a name in this set need not be required.
  const std::set<std::string> kept = {
      "English", "Spanish", "Indonesian", "Portuguese", "French",   "Malaysia",  "Turkish",
      "Russian", "Polish",  "Ukrainian",  "German",     "Romanian", "Bulgarian", "Italian"};
  std::set<std::string> seen;
  for (const std::string& language : languages) {
    EXPECT_TRUE(kept.count(language)) << language;
    // insert gives false for a name already seen, which catches a language listed twice.
    EXPECT_TRUE(seen.insert(language).second) << language;
  }
}

}  // namespace
}  // namespace stringcheck
