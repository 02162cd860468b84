/*
 * Checks the cipher for payload texts, which goes from text to padded UTF-8 bytes to AES-128-CBC
 * to upper-case hex, and back. Padding is counted in UTF-16 code units while the cipher works on
 * bytes, so non-ASCII text needs zero bytes to fill its last block. Deciphering removes those
 * zeros but keeps the padding spaces, which callers must expect. The two directions report trouble
 * differently: deciphering raises on unreadable input or a bad key, while enciphering logs and
 * gives none.
 */
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "base/Utf16.h"
#include "flow/backend/WordNetHelper.h"
#include "tests/support/BackendTestSettings.h"

namespace MainGame {
namespace {

using testsupport::BackendTestKeys;

constexpr const char* kKey = BackendTestKeys::kPayloadKey;
constexpr const char* kIv = BackendTestKeys::kPayloadIv;

std::optional<std::string> Seal(std::string_view text) {
  return WordNetHelper::EncryptSeverString(text, kKey, kIv);
}
std::optional<std::string> Open(std::string_view hex) {
  return WordNetHelper::DecryptServerString(hex, kKey, kIv);
}

// A text already at a multiple of 16 still gets a full block of spaces, so 0 and 16 units both add
// 16. "Çay" is three units but four bytes, and counts as three.
TEST(PayloadCipherTest, PadsByUtf16Length) {
  struct Case {
    std::string text;
    size_t spaces;
  };
  for (const Case& c :
       {Case{"", 16}, Case{"a", 15}, Case{std::string(15, 'x'), 1}, Case{std::string(16, 'x'), 16},
        Case{"Çay", 13}, Case{"\xF0\x9D\x84\x9E", 14}}) {  // one character, two code units
    const std::string padded = WordNetHelper::AddTo16(c.text);
    EXPECT_EQ(padded, c.text + std::string(c.spaces, ' ')) << c.text;
    EXPECT_EQ(base::Utf16Length(padded) % 16, 0u);
  }
}

TEST(PayloadCipherTest, MatchesTheReferenceCiphertexts) {
  // Made with a separate AES-128-CBC tool over the padded bytes.
  EXPECT_EQ(Seal("hello"), "B0585AC8EB921746CE1C6E7664D4CC72");
  // Sixteen letters plus sixteen spaces are 32 bytes, hence 64 hex digits.
  EXPECT_EQ(Seal("abcdefghijklmnop"),
            "437238EA2F7D704C7678272E3611E13AE57D2ED81058A35686A5BB1AB69B7539");
  // Three code units and 13 spaces make 17 bytes: zero bytes fill the second block.
  EXPECT_EQ(Seal("Çay"), "915D6E365B883C4DA2EF73017B2BD87517BC57781EBFA2E1E7AF3F845E042C73");
  // Fifteen letters need one space, which makes one block and 32 digits.
  EXPECT_EQ(Seal(std::string(15, 'x'))->size(), 32u);
}

TEST(PayloadCipherTest, DecipheringKeepsThePaddingSpaces) {
  EXPECT_EQ(Open("B0585AC8EB921746CE1C6E7664D4CC72"), "hello" + std::string(11, ' '));
  // The 32 deciphered bytes are 17 of padded text and 15 zeros; the zeros are cut off, the 13
  // spaces stay.
  EXPECT_EQ(Open("915D6E365B883C4DA2EF73017B2BD87517BC57781EBFA2E1E7AF3F845E042C73"),
            "Çay" + std::string(13, ' '));
  // Spaces between the digits and lower case read the same.
  EXPECT_EQ(Open("b0 58 5a c8 eb 92 17 46 ce 1c 6e 76 64 d4 cc 72"),
            "hello" + std::string(11, ' '));
  const std::string words = "CAT,DOG,ЁЖИК,ŞÖÜ";
  // A round trip therefore gives the padded text, not the original.
  EXPECT_EQ(Open(*Seal(words)), WordNetHelper::AddTo16(words));
}

TEST(PayloadCipherTest, EmptyGivesNoneBothWays) {
  EXPECT_EQ(Seal(""), std::nullopt);
  EXPECT_EQ(Open(""), std::nullopt);
}

// Spaces between digits are skipped, but a line break is not. Sixteen digits are valid hex yet
// just 8 bytes, which is no whole block.
TEST(PayloadCipherTest, UnreadableInputRaises) {
  for (const char* hex :
       {"B0585AC8EB921746CE1C6E7664D4CC7",                            // odd number of digits
        "G0585AC8EB921746CE1C6E7664D4CC72",                           // not a hex digit
        "B0585AC8EB921746CE1C6E7664D4CC72\n", "B0585AC8EB921746"}) {  // half a block
    EXPECT_THROW(Open(hex), WordNetHelper::CipherError) << hex;
  }
  EXPECT_THROW(WordNetHelper::DecryptServerString("B0585AC8EB921746CE1C6E7664D4CC72", "short", kIv),
               WordNetHelper::CipherError);
}

// CBC carries no check of its own, so a wrong key of the right length goes unnoticed by the
// cipher. The caller gets a text that is still valid UTF-8 and has to judge the content itself.
TEST(PayloadCipherTest, AWrongKeyGivesUnreadableTextNotAnError) {
  std::optional<std::string> text = WordNetHelper::DecryptServerString(
      "B0585AC8EB921746CE1C6E7664D4CC72", BackendTestKeys::kTestPayloadKey, kIv);
  ASSERT_TRUE(text);
  EXPECT_NE(*text, "hello" + std::string(11, ' '));
  EXPECT_TRUE(base::IsValidUtf8(*text));
}

// The same kind of key fault that raises when deciphering gives none here, with the reason in the
// log.
TEST(PayloadCipherTest, EncipheringWithABadKeyGivesNone) {
  base::ScopedLogCapture capture;
  EXPECT_EQ(WordNetHelper::EncryptSeverString("hello", "", kIv), std::nullopt);
  EXPECT_TRUE(capture.Contains("payload cipher: the key and the IV must be 16 bytes each"));
}

TEST(PayloadCipherTest, HexHelpers) {
  EXPECT_EQ(WordNetHelper::BytesToHexStr(base::Bytes{0x00, 0xAB, 0x0F}), "00AB0F");
  EXPECT_EQ(WordNetHelper::HexStrToBytes("00ab 0F"), (base::Bytes{0x00, 0xAB, 0x0F}));
  // Zeros are cut from the end alone; the one between 1 and 2 stays. Bytes that are all zero leave
  // nothing.
  EXPECT_EQ(WordNetHelper::TrimNullByte(base::Bytes{1, 0, 2, 0, 0}), (base::Bytes{1, 0, 2}));
  EXPECT_EQ(WordNetHelper::TrimNullByte(base::Bytes{0, 0}), base::Bytes{});
}

}  // namespace
}  // namespace MainGame
