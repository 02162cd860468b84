/*
 * Checks the base library's text encodings, digests, ciphers, gzip and zip code against published
 * vectors, round trips and damaged input. Failing calls return an empty result and, where a string
 * is passed, a reason, so refusals are tested by EXPECT_FALSE and then by the message. The
 * save-file case chains the pieces: Base64 makes the key and IV, AES seals the text and Base64
 * wraps the result. The zip cases share a fixture that gives each test its own temporary
 * directory; they write an archive, close the writer and only then read the bytes back, some of
 * them after patching.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stdlib.h>

#include "base/Base64.h"
#include "base/Cipher.h"
#include "base/Gzip.h"
#include "base/Hash.h"
#include "base/Hex.h"
#include "base/ZipReader.h"
#include "base/ZipWriter.h"

namespace {

using base::Bytes;

// The plain lengths cover each remainder modulo 3: "f" leaves one byte and needs two padding
// signs, "fo" leaves two and needs one, "foo" needs none.
TEST(Base64, KnownTextsAndStrictDecoding) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"pqmtrbvhlna", "cHFtdHJidmhsbmE="},
  };
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(base::Base64Encode(plain), encoded);
    EXPECT_EQ(base::Base64Decode(encoded), base::ToBytes(plain));
  }
  // White space is skipped wherever it stands: before, inside and after the text.
  EXPECT_EQ(base::Base64Decode(" Zm9v\r\nYg== "), base::ToBytes("foob"));
  // The bits split into 62, 63 and 60, so this pair reaches the last two signs of the alphabet, +
  // and /.
  EXPECT_EQ(base::Base64Encode(Bytes{0xFB, 0xFF}), "+/8=");
  // Refused here: missing or short padding, padding with too little data before it, padding in the
  // middle, the URL alphabet's minus sign, and two padded texts joined together.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v=Zm9", "Zm-v", "====", "Zm9vY", "Zg==Zg=="}) {
    EXPECT_FALSE(base::Base64Decode(bad)) << bad;
  }
}

TEST(Hex, BothCasesAndStrictParsing) {
  // Upper case is the default; passing false gives lower case.
  EXPECT_EQ(base::ToHex(Bytes{0x00, 0xAB, 0x7f}), "00AB7F");
  EXPECT_EQ(base::ToHex(Bytes{0x00, 0xAB, 0x7f}, false), "00ab7f");
  EXPECT_EQ(base::FromHex("00aB7F"), (Bytes{0x00, 0xAB, 0x7F}));
  EXPECT_EQ(base::FromHex(""), Bytes{});
  // An odd digit count, a non-hex letter, a leading space and a 0x prefix each fail. Unlike the
  // Base64 decoder, this parser skips no white space.
  for (const char* bad : {"0", "0g", " 00", "0x00"})
    EXPECT_FALSE(base::FromHex(bad)) << bad;
}

TEST(Hash, KnownDigests) {
  using base::HashAlgorithm;
  EXPECT_EQ(base::ToHex(base::Hash(HashAlgorithm::Md5, "")), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(base::ToHex(base::Hash(HashAlgorithm::Md5, "abc"), false),
            "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(base::ToHex(base::Hash(HashAlgorithm::Sha1, "abc"), false),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(base::ToHex(base::Hash(HashAlgorithm::Sha256, "abc"), false),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 384 bits are 48 bytes; only the length is checked here.
  EXPECT_EQ(base::Hash(HashAlgorithm::Sha384, "abc").size(), 48u);
  // The first 16 hex digits cover 8 of the 64 digest bytes.
  EXPECT_EQ(base::ToHex(base::Hash(HashAlgorithm::Sha512, "abc"), false).substr(0, 16),
            "ddaf35a193617aba");
  // RFC 4231 test case 2 and RFC 2202.
  EXPECT_EQ(
      base::ToHex(base::Hmac(HashAlgorithm::Sha256, "Jefe", "what do ya want for nothing?"), false),
      "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(
      base::ToHex(base::Hmac(HashAlgorithm::Md5, "Jefe", "what do ya want for nothing?"), false),
      "750c783e6ab0b503eaa86e310a5db738");
  // An empty key with an empty message is valid input and still gives a full 20-byte result.
  EXPECT_EQ(base::Hmac(HashAlgorithm::Sha1, "", "").size(), 20u);
}

TEST(Cipher, AesKnownVectors) {
  // FIPS-197 appendix C.1 (one block, no padding) and NIST SP 800-38A F.2.1 (CBC).
  const Bytes key128 = *base::FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes block = *base::FromHex("00112233445566778899aabbccddeeff");
  // Without padding the output is exactly as long as the input, so it can be compared with the
  // one-block vector. ECB takes no IV, hence the empty argument below.
  base::CipherSpec ecb{.mode = base::CipherMode::Ecb, .padding = base::CipherPadding::None};
  EXPECT_EQ(base::ToHex(*base::Encrypt(ecb, key128, {}, block), false),
            "69c4e0d86a7b0430d8cdb78070b4c55a");
  const Bytes key256 =
      *base::FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  EXPECT_EQ(base::ToHex(*base::Encrypt(ecb, key256, {}, block), false),
            "8ea2b7ca516745bfeafc49904b496089");
  const Bytes nistKey = *base::FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes nistIv = *base::FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes nistPlain = *base::FromHex("6bc1bee22e409f96e93d7e117393172a");
  // The mode is left at its default, CBC, which is why this spec needs the IV.
  base::CipherSpec cbcRaw{.padding = base::CipherPadding::None};
  EXPECT_EQ(base::ToHex(*base::Encrypt(cbcRaw, nistKey, nistIv, nistPlain), false),
            "7649abac8119b246cee98e9b12e9197d");
  // With PKCS#7 a whole block of padding follows.
  std::optional<Bytes> padded = base::Encrypt({}, nistKey, nistIv, nistPlain);
  ASSERT_TRUE(padded);
  // 16 bytes of text plus 16 of padding; Decrypt then strips the padding and gives back the first
  // 16.
  EXPECT_EQ(padded->size(), 32u);
  EXPECT_EQ(base::Decrypt({}, nistKey, nistIv, *padded), nistPlain);
}

TEST(Cipher, RoundTripsAndRefusals) {
  const std::string key = "0123456789ABCDEF", iv = "FEDCBA9876543210";
  for (base::CipherSpec spec : {base::CipherSpec{}, base::CipherSpec{.mode = base::CipherMode::Ecb},
                                base::CipherSpec{.algorithm = base::CipherAlgorithm::Des}}) {
    // DES has 8-byte keys and 8-byte blocks, so key and IV are cut to their first 8 characters.
    const std::string k = spec.algorithm == base::CipherAlgorithm::Des ? key.substr(0, 8) : key;
    const std::string v = spec.algorithm == base::CipherAlgorithm::Des ? iv.substr(0, 8) : iv;
    // The lengths matter: nothing, less than a block, exactly one AES block, and more than one
    // block with non-ASCII bytes.
    for (const std::string plain :
         {"", "x", "exactly 16 bytes", "\xE4\xB8\xAD text of any length"}) {
      std::string error;
      std::optional<Bytes> sealed = base::Encrypt(spec, k, v, plain, &error);
      ASSERT_TRUE(sealed) << error;
      EXPECT_EQ(base::Decrypt(spec, k, v, *sealed), base::ToBytes(plain));
    }
  }
  std::string error;
  EXPECT_FALSE(base::Encrypt({}, "short", iv, "x", &error));
  EXPECT_EQ(error, "an AES key has 16, 24 or 32 bytes");
  EXPECT_FALSE(base::Encrypt({}, key, "short", "x", &error));
  // Fifteen bytes cannot be CBC output, so this is refused for its length and not for its padding.
  EXPECT_FALSE(base::Decrypt({}, key, iv, "fifteen bytes..", &error));
  EXPECT_EQ(error, "the data is not a whole number of blocks");
  // With padding off, three bytes do not fill a block and nothing makes up the rest.
  EXPECT_FALSE(base::Encrypt({.padding = base::CipherPadding::None}, key, iv, "odd", &error));
  // A wrong key almost always breaks the padding.
  std::optional<Bytes> sealed = base::Encrypt({}, key, iv, "secret");
  // Only the last key character differs. The inputs are fixed, so the outcome is the same on each
  // run.
  EXPECT_FALSE(base::Decrypt({}, "0123456789ABCDEX", iv, *sealed, &error));
  EXPECT_EQ(error, "bad padding");
  EXPECT_FALSE(
      base::Encrypt({.algorithm = base::CipherAlgorithm::Des}, "1234567", "12345678", "x"));
}

TEST(Cipher, SaveFileFormIsBase64OfAes) {
  // The save-file key scheme: Base64 of a text, first 16 characters, upper-cased.
  auto keyOf = [](const std::string& text) {
    // An 11-byte text encodes to exactly 16 characters, the length of an AES-128 key and of an IV,
    // so nothing is cut from the names used here.
    std::string b = base::Base64Encode(text).substr(0, 16);
    // Only a to z are shifted; digits and the padding sign stay, so the sign becomes part of the
    // key.
    for (char& c : b)
      c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return b;
  };
  const std::string key = keyOf("pqmtrbvhlna"), iv = keyOf("tlbrqmhvopz");
  EXPECT_EQ(key, "CHFTDHJIDMHSBME=");
  const std::string body = base::Base64Encode(*base::Encrypt({}, key, iv, "{\"a\":1}"));
  // The 7-byte text pads to one 16-byte block, which Base64 turns into 24 characters.
  EXPECT_EQ(body.size() % 4, 0u);
  EXPECT_EQ(base::ToText(*base::Decrypt({}, key, iv, *base::Base64Decode(body))), "{\"a\":1}");
}

TEST(Gzip, RoundTripAndDamage) {
  const std::string text(10000, 'w');
  const Bytes packed = base::GzipCompress(text);
  // A gzip stream has at least a 10-byte header and an 8-byte trailer.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(packed[0], 0x1F);
  EXPECT_EQ(packed[1], 0x8B);
  EXPECT_EQ(base::GzipDecompress(packed), base::ToBytes(text));
  EXPECT_EQ(base::GzipDecompress(base::GzipCompress("")), Bytes{});

  std::string error;
  // The trailer is 8 bytes, so cutting 5 leaves the compressed data whole and breaks only the
  // checksum and length after it.
  Bytes cut(packed.begin(), packed.end() - 5);
  EXPECT_FALSE(base::GzipDecompress(cut, &error));
  EXPECT_EQ(error, "the gzip stream is cut off");
  Bytes bad = packed;
  // The last four bytes hold the length and the four before them the checksum, so the sixth from
  // the end is a checksum byte.
  bad[bad.size() - 6] ^= 1;  // the checksum
  EXPECT_FALSE(base::GzipDecompress(bad, &error));
  Bytes trailing = packed;
  trailing.push_back(0);
  EXPECT_FALSE(base::GzipDecompress(trailing, &error));
  EXPECT_EQ(error, "bytes after the end of the gzip stream");
  // The third argument caps the unpacked size: 10000 bytes do not fit in 100, though the stream
  // itself is sound.
  EXPECT_FALSE(base::GzipDecompress(packed, &error, 100));
  EXPECT_EQ(error, "the unpacked data is too large");
  EXPECT_FALSE(base::GzipDecompress("plain text", &error));
}

class ZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the path
    // is copied to dir_ only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zip-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path dir_;
};

TEST_F(ZipTest, WritesReadsAndExtracts) {
  std::string error;
  {
    auto zip = base::ZipWriter::Create(Path("a.zip"), &error);
    ASSERT_TRUE(zip) << error;
    EXPECT_TRUE(zip->Add("assets/Config.json", "{\"x\":1}"));
    // Level 9 packs the repeated letter hard, which the compressed size below relies on; level 0
    // on the next entry stores the bytes as they are.
    EXPECT_TRUE(zip->Add("assets/big.bin", std::string(100000, 'z'), 9));
    EXPECT_TRUE(zip->Add("stored.txt", "as is", 0));
    // The trailing slash makes this a directory entry.
    EXPECT_TRUE(zip->Add("empty/", ""));
    EXPECT_FALSE(zip->Add("../evil", "x", -1, &error));
    EXPECT_TRUE(zip->Close(&error)) << error;
  }
  for (bool fromMemory : {false, true}) {
    auto zip = fromMemory ? base::ZipReader::OpenMemory(ReadFile(Path("a.zip")), &error)
                          : base::ZipReader::Open(Path("a.zip"), &error);
    ASSERT_TRUE(zip) << error;
    // Four, not five: the refused name left no entry behind. Entries keep the order in which they
    // were added.
    ASSERT_EQ(zip->entries().size(), 4u);
    EXPECT_EQ(zip->entries()[1].size, 100000u);
    EXPECT_LT(zip->entries()[1].compressedSize, 1000u);
    EXPECT_TRUE(zip->entries()[3].isDirectory);
    EXPECT_EQ(zip->Read("stored.txt"), base::ToBytes("as is"));
    // The second argument makes the search ignore case; without it the same name is not found.
    EXPECT_EQ(zip->Find("ASSETS/config.json", true), 0u);
    EXPECT_FALSE(zip->Find("ASSETS/config.json"));
    EXPECT_FALSE(zip->Read("missing", &error));
    // The limit of 1000 refuses an entry of 100000 bytes; the same entry reads whole below without
    // a limit.
    EXPECT_FALSE(zip->Read("assets/big.bin", &error, 1000));
    EXPECT_EQ(zip->Read("assets/big.bin")->size(), 100000u);
  }
  auto zip = base::ZipReader::Open(Path("a.zip"));
  ASSERT_TRUE(zip->ExtractAll(Path("out"), &error)) << error;
  EXPECT_EQ(ReadFile(Path("out/assets/Config.json")), base::ToBytes("{\"x\":1}"));
  EXPECT_TRUE(std::filesystem::is_directory(Path("out/empty")));
}

TEST_F(ZipTest, UnsafeNamesAreRefused) {
  // A part that is exactly two dots is refused, while dots within a longer part, as in "..a" or
  // "a..b", are fine. Backslashes count as separators, and rooted names, drive prefixes and the
  // empty name fail too.
  const std::pair<const char*, bool> names[] = {
      {"a/b.txt", true}, {"a/./b", true},      {"..a/b", true},     {"a..b", true},
      {"../x", false},   {"a/../../x", false}, {"a\\..\\x", false}, {"/etc/x", false},
      {"\\x", false},    {"C:x", false},       {"", false},         {"..", false},
  };
  for (auto [name, safe] : names)
    EXPECT_EQ(base::IsSafeZipEntryName(name), safe) << name;
  // The explicit length keeps the zero byte in the name; a plain C string would end at "a".
  EXPECT_FALSE(base::IsSafeZipEntryName(std::string_view("a\0b", 3)));

  // An archive holding one unsafe entry is not extracted at all. minizip's writer refuses
  // such names through ZipWriter, so the archive is patched after writing.
  {
    auto zip = base::ZipWriter::Create(Path("evil.zip"));
    zip->Add("good.txt", "fine");
    zip->Add("xx/evil.txt", "bad");
  }
  Bytes bytes = ReadFile(Path("evil.zip"));
  const std::string from = "xx/evil.txt";
  // The name stands in both the entry's local header and the central directory, so the loop
  // patches each match. Two bytes replace two bytes, which keeps the archive's offsets valid.
  for (size_t i = 0; i + from.size() <= bytes.size(); ++i) {
    if (std::equal(from.begin(), from.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i))) {
      bytes[i] = '.';
      bytes[i + 1] = '.';
    }
  }
  auto zip = base::ZipReader::OpenMemory(bytes);
  // Opening accepts the name and lists it; the refusal comes at extraction.
  ASSERT_TRUE(zip);
  EXPECT_EQ(zip->entries()[1].name, "../evil.txt");
  std::string error;
  EXPECT_FALSE(zip->ExtractAll(Path("out"), &error));
  EXPECT_NE(error.find("unsafe entry name"), std::string::npos);
  // The good entry comes first, so its absence shows that the names are checked before anything is
  // written.
  EXPECT_FALSE(std::filesystem::exists(Path("out/good.txt")));
  // This is where "../evil.txt" would land, one level above the output directory.
  EXPECT_FALSE(std::filesystem::exists(Path("evil.txt")));
}

TEST_F(ZipTest, DamagedArchivesFail) {
  std::string error;
  EXPECT_FALSE(base::ZipReader::OpenMemory(base::ToBytes("not a zip"), &error));
  EXPECT_FALSE(base::ZipReader::Open(Path("missing.zip"), &error));
  {
    auto zip = base::ZipWriter::Create(Path("c.zip"));
    // Level 0 stores the data unpacked, so a changed byte still reads as data and only the
    // checksum can reveal it.
    zip->Add("data", std::string(5000, 'q'), 0);
  }
  Bytes bytes = ReadFile(Path("c.zip"));
  bytes[100] ^= 0xFF;  // inside the stored data: the checksum no longer matches
  auto zip = base::ZipReader::OpenMemory(bytes, &error);
  // Opening succeeds because the directory is intact; the damage shows when the entry is read.
  ASSERT_TRUE(zip) << error;
  EXPECT_FALSE(zip->Read("data", &error));
  EXPECT_NE(error.find("checksum"), std::string::npos);
}

}  // namespace
