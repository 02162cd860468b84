/*
 * Pins the digest, cipher and conversion helpers of EncryptUtil to known digests, round trips and
 * exact failure results. Digests and conversions are compared with fixed text, while the ciphers
 * are mostly checked by sealing a value and opening it again with the same key and iv. How a
 * failure is reported depends on the family: string AES throws, byte AES gives an empty optional,
 * and DES returns a fixed text.
 */
#include "framework/storage/EncryptUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TesselFramework {
namespace {

TEST(EncryptUtilTest, Digests) {
  EXPECT_EQ(EncryptUtil::Md532(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(EncryptUtil::Md532("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // The second argument is wrapped in the brackets 『』 and appended to the text before hashing, so
  // both calls digest the same bytes.
  EXPECT_EQ(EncryptUtil::Md532("abc", "s"), EncryptUtil::Md532("abc『s』"));
  EXPECT_EQ(EncryptUtil::Sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(EncryptUtil::Sha256("").substr(0, 16), "E3B0C44298FC1C14");
  EXPECT_EQ(EncryptUtil::Sha512("").size(), 128u);
  EXPECT_EQ(EncryptUtil::HmacSha256("The quick brown fox jumps over the lazy dog", "key"),
            "F7BC83F430538424B13298E6AA6FB143EF4D59A14946175997479DBC2D1A3CD8");
  EXPECT_EQ(EncryptUtil::HmacMd5("The quick brown fox jumps over the lazy dog", "key"),
            "80070713463E7749B90C2DC24911E275");
}

TEST(EncryptUtilTest, AesWithTextKeys) {
  // The expected bytes are the upper-cased Base64 of the text. Eleven characters give 15 Base64
  // digits and one '=', which is exactly the 16 bytes of an AES block.
  EXPECT_EQ(EncryptUtil::FormatByte("pqmtrbvhlna"),
            (std::vector<uint8_t>{'C', 'H', 'F', 'T', 'D', 'H', 'J', 'I', 'D', 'M', 'H', 'S', 'B',
                                  'M', 'E', '='}));
  const std::string text = "{\"coins\":120,\"name\":\"Zoë\"}";
  const std::string cipher = EncryptUtil::AesStr(text, "pqmtrbvhlna", "tlbrqmhvopz");
  EXPECT_EQ(EncryptUtil::UnAesStr(cipher, "pqmtrbvhlna", "tlbrqmhvopz"), text);
  // This key has 12 characters, which also make 16 Base64 characters, so its length is fine and
  // the failure comes from decrypting.
  EXPECT_THROW(EncryptUtil::UnAesStr(cipher, "another key!", "tlbrqmhvopz"), std::runtime_error);
  EXPECT_THROW(EncryptUtil::UnAesStr("not base64!", "pqmtrbvhlna", "tlbrqmhvopz"),
               std::runtime_error);
  // Five characters make only 8 Base64 characters. A key of unusable length is invalid_argument,
  // unlike the runtime_error for bad cipher text.
  EXPECT_THROW(EncryptUtil::AesStr(text, "short", "tlbrqmhvopz"), std::invalid_argument);

  const std::vector<uint8_t> bytes = {1, 2, 3, 250};
  auto sealed = EncryptUtil::AesByte(bytes, "k", "iv");
  ASSERT_TRUE(sealed);
  // Four bytes are padded up to one 16-byte block. The byte form also takes a key as short as one
  // character.
  EXPECT_EQ(sealed->size(), 16u);
  EXPECT_EQ(EncryptUtil::UnAesByte(*sealed, "k", "iv"), bytes);
  // Three bytes are not a whole block, which gives an empty optional here instead of an exception.
  EXPECT_EQ(EncryptUtil::UnAesByte({1, 2, 3}, "k", "iv"), std::nullopt);

  // Sealing with 19 key characters and opening with their first 16 works, so the rest of the key
  // has no effect, and neither has the third argument.
  const std::string hex = EncryptUtil::AesStr_EPHU("hello", "0123456789abcdefXYZ", "ignored");
  EXPECT_EQ(hex.size(), 32u);
  // A space between the hex digits is skipped when reading.
  EXPECT_EQ(
      EncryptUtil::UnAesStr_EPHU(hex.substr(0, 8) + " " + hex.substr(8), "0123456789abcdef", ""),
      "hello");
  EXPECT_THROW(EncryptUtil::UnAesStr_EPHU("zz", "k", ""), std::runtime_error);
}

TEST(EncryptUtilTest, DesAndItsFixedFailureTexts) {
  const std::string cipher = EncryptUtil::Des("secret", "12345678", "abcdefgh");
  EXPECT_EQ(cipher.size(), 8u * 3 - 1);  // one block as "XX-XX-..."
  EXPECT_EQ(cipher[2], '-');
  EXPECT_EQ(EncryptUtil::UnDes(cipher, "12345678", "abcdefgh"), "secret");
  // Failures come back as ordinary strings, so a caller can tell them from a result only by
  // comparing the text.
  EXPECT_EQ(EncryptUtil::Des("secret", "short", "abcdefgh"), "转换出错！");
  EXPECT_EQ(EncryptUtil::UnDes("zz-11", "12345678", "abcdefgh"), "解密出错！");
  EXPECT_EQ(EncryptUtil::UnDes(cipher, "87654321", "abcdefgh"), "解密出错！");
}

TEST(EncryptUtilTest, Conversions) {
  EXPECT_EQ(EncryptUtil::ToHexString({0x00, 0xAB, 0x10}), "00AB10");
  EXPECT_EQ(EncryptUtil::StrToHexByte("00 ab 10"), (std::vector<uint8_t>{0x00, 0xAB, 0x10}));
  // Three digits leave half a byte over, and the odd length is refused rather than padded.
  EXPECT_THROW(EncryptUtil::StrToHexByte("abc"), std::invalid_argument);
  EXPECT_EQ(EncryptUtil::Base64("pqmtrbvhlna"), "cHFtdHJidmhsbmE=");
  EXPECT_EQ(EncryptUtil::UnBase64("cHFtdHJidmhsbmE="), "pqmtrbvhlna");
  EXPECT_EQ(EncryptUtil::Base64Decrypt(EncryptUtil::Base64Encrypt("ü")), "ü");
  EXPECT_THROW(EncryptUtil::UnBase64("@@"), std::runtime_error);
}

}  // namespace
}  // namespace TesselFramework
