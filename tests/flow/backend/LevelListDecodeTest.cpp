/*
 * Checks how lists of levels turn into playable levels when the words of each chapter are
 * enciphered on their own inside otherwise plain JSON. Test lists are built by sealing the words,
 * placing them in chapters and writing the result as JSON, which the decoders then take apart
 * again. Decoding is all or nothing: one unusable chapter gives no list and a log line. The tests
 * also cover lists that were never enciphered and the tools that encipher a whole list.
 */
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "flow/backend/WordNetHelper.h"
#include "tests/support/BackendTestSettings.h"

namespace MainGame {
namespace {

using testsupport::BackendTestKeys;

constexpr const char* kListKey = BackendTestKeys::kPayloadKey;
constexpr const char* kListIv = BackendTestKeys::kPayloadIv;

// Needs non-empty words: enciphering an empty text gives none, and the result is dereferenced
// here.
std::string Sealed(std::string_view words) {
  return *WordNetHelper::EncryptSeverString(words, kListKey, kListIv);
}

// The other fields follow from the number, so results are easy to predict: chapter 2 gets id 200
// and title "t2". The words go in as given, sealed or plain.
std::string List(const std::vector<std::pair<int, std::string>>& chapters) {
  NetLevelInfoResult list;
  list.data_ver = "7";
  for (const auto& [number, words] : chapters) {
    list.chapters.push_back({number, number * 100, "t" + std::to_string(number), words});
  }
  return base::ToJson(list);
}

// In the second chapter " SUN,,MOON " loses its outer spaces, along with those the cipher padded
// it with, and then splits at both commas into three pieces.
TEST(LevelListDecodeTest, DecipheredWordsAreTrimmedAndSplit) {
  std::optional<std::vector<Model::LevelInfo>> levels = WordNetHelper::DecodeLevelInfo(
      List({{1, Sealed("CAT,DOG")}, {2, Sealed(" SUN,,MOON ")}}), kListKey, kListIv);
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->size(), 2u);
  EXPECT_EQ((*levels)[0].levelNumber, 1);
  EXPECT_EQ((*levels)[0].uniqueId, 100);
  EXPECT_EQ((*levels)[0].title, "t1");
  EXPECT_EQ((*levels)[0].words, (std::vector<std::string>{"CAT", "DOG"}));
  // Only the ends are trimmed; empty pieces stay.
  EXPECT_EQ((*levels)[1].words, (std::vector<std::string>{"SUN", "", "MOON"}));
}

// The first two lists pair a good chapter with a bad one, empty words or "ABC", which has an odd
// number of hex digits. The third deciphers to nothing but spaces. The rest fail as JSON: broken
// text, null, and a level number given as text.
TEST(LevelListDecodeTest, OneBadChapterDropsTheWholeList) {
  for (const std::string& text :
       {List({{1, Sealed("CAT,DOG")}, {2, ""}}), List({{1, Sealed("CAT")}, {2, "ABC"}}),
        List({{1, Sealed("   ")}}), std::string("{not json"), std::string("null"),
        std::string(R"({"chapters": [{"levelNumber": "one"}]})")}) {
    base::ScopedLogCapture capture;
    EXPECT_EQ(WordNetHelper::DecodeLevelInfo(text, kListKey, kListIv), std::nullopt) << text;
    const std::string logged = capture.Text();
    // Position 0 means that the log begins with this line, and the single line break below means
    // that nothing else was logged.
    EXPECT_EQ(logged.find("decode net level error:"), 0u) << logged;
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
  }
}

// No key is passed here, so the decoder takes the one that belongs to the current settings. The
// scoped settings must stay alive during the call.
TEST(LevelListDecodeTest, TheModeKeyDecodesDownloadedLists) {
  testsupport::ScopedBackendSettings settings("https://game.example");
  auto levels = WordNetHelper::DecodeLevelInfo(List({{3, Sealed("OWL")}}));
  ASSERT_TRUE(levels);
  EXPECT_EQ((*levels)[0].words, std::vector<std::string>{"OWL"});
}

// Without deciphering there is no trimming either: " B" keeps its space. The id 77 is not carried
// over and comes out as 0.
TEST(LevelListDecodeTest, PlainListsKeepTheirWordsAndNoIds) {
  std::vector<NetLevelInfo> plain{{4, 77, "topic", "A, B,C"}};
  auto levels = WordNetHelper::DecodeFromNetLevelInfo(plain);
  ASSERT_TRUE(levels);
  EXPECT_EQ((*levels)[0].levelNumber, 4);
  EXPECT_EQ((*levels)[0].uniqueId, 0);
  EXPECT_EQ((*levels)[0].title, "topic");
  EXPECT_EQ((*levels)[0].words, (std::vector<std::string>{"A", " B", "C"}));
}

// A round trip over a whole list. The first chapter's own outer spaces are gone after opening, as
// they cannot be told from padding; the Cyrillic words come back whole.
TEST(LevelListDecodeTest, PackersEncipherAndDecipherWholeLists) {
  const std::string plain = List({{1, " CAT,DOG "}, {2, "ЁЖИК"}});
  std::optional<std::string> sealed = WordNetHelper::EncryptLevelInfo(plain, kListKey, kListIv);
  ASSERT_TRUE(sealed);
  auto levels = WordNetHelper::DecodeLevelInfo(*sealed, kListKey, kListIv);
  ASSERT_TRUE(levels);
  EXPECT_EQ((*levels)[1].words, std::vector<std::string>{"ЁЖИК"});
  std::optional<NetLevelInfoResult> opened =
      WordNetHelper::DecodeServerResult(*sealed, kListKey, kListIv);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->data_ver, "7");
  EXPECT_EQ(opened->chapters[0].words, "CAT,DOG");

  base::ScopedLogCapture capture;
  // Two different log lines: empty words are reported apart from words that fail to decipher.
  // "XYZ" fails as it is not hex.
  EXPECT_EQ(WordNetHelper::DecodeServerResult(List({{1, ""}}), kListKey, kListIv), std::nullopt);
  EXPECT_TRUE(capture.Contains("decode server result err"));
  EXPECT_EQ(WordNetHelper::DecodeServerResult(List({{1, "XYZ"}}), kListKey, kListIv), std::nullopt);
  EXPECT_TRUE(capture.Contains("decode server error:"));
  EXPECT_EQ(WordNetHelper::EncryptLevelInfo(List({{1, ""}}), kListKey, kListIv), std::nullopt);
  EXPECT_TRUE(capture.Contains("加密错误"));
}

}  // namespace
}  // namespace MainGame
