/*
 * Checks that text survives packing into Base64-encoded gzip and unpacking again, both as strings
 * and as files rewritten in place. Malformed input has to raise FormatError at whichever stage it
 * breaks, and both directions log their figures. The string functions serve as the reference for
 * the file functions.
 */
#include "flow/levels/ZipHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "base/Base64.h"
#include "base/DebugLog.h"
#include "framework/logging/Log.h"
#include "tests/support/TempDir.h"

namespace MainGame {
namespace {

using TesselFramework::Log;

// Decodes a fixed literal, so a change made to both directions alike, which a round trip would
// miss, still fails here.
TEST(ZipHelperTest, DecodesTheShippedForm) {
  EXPECT_EQ(ZipHelper::DeZipStr("H4sIAAAAAAACA6tWKs8vSilOLCpKrFSyilZKTixR0lFKyU9Xiq0FAND1sPIcAAAA"),
            R"({"wordsarray":["cat","dog"]})");
}

TEST(ZipHelperTest, RoundTripsAnyText) {
  // The explicit length of 10 keeps the zero byte and what follows; without it the string would
  // end after "nul".
  for (const std::string& text :
       std::vector<std::string>{"", "a", "{\"wordsarray\":[\"ЁЖИК\",\"ÇİĞ\",\"ŞÖÜ\"]}",
                                std::string(100000, 'x'), std::string("nul\0inside", 10)}) {
    const std::string packed = ZipHelper::ZipStr(text);
    // One line of standard Base64 that opens with the gzip magic bytes.
    EXPECT_EQ(packed.rfind("H4sI", 0), 0u) << text.size();
    EXPECT_EQ(packed.find('\n'), std::string::npos);
    EXPECT_EQ(packed.size() % 4, 0u);
    EXPECT_EQ(ZipHelper::DeZipStr(packed), text);
  }
}

TEST(ZipHelperTest, BadInputRaises) {
  EXPECT_THROW(ZipHelper::DeZipStr("not base64!"), ZipHelper::FormatError);
  EXPECT_THROW(ZipHelper::DeZipStr(base::Base64Encode("plain bytes, no gzip")),
               ZipHelper::FormatError);
  // A stream cut short of its checksum.
  base::Bytes packed = *base::Base64Decode(ZipHelper::ZipStr("a text long enough to compress"));
  // Gzip ends in an eight-byte trailer, so the compressed data is still whole here and only the
  // trailer check can notice the loss.
  packed.resize(packed.size() - 4);
  const std::string cut = base::Base64Encode(packed);
  EXPECT_THROW(ZipHelper::DeZipStr(cut), ZipHelper::FormatError);
}

TEST(ZipHelperTest, LogsSizesAndTheDecodeTime) {
  const auto saved = Log::CurLogFlag();
  Log::set_CurLogFlag(Log::ALL);
  base::ScopedLogCapture capture;
  const std::string packed = ZipHelper::ZipStr("hello");
  ZipHelper::DeZipStr(packed);
  // The flag is global, so it is put back before the checks.
  Log::set_CurLogFlag(saved);
  EXPECT_TRUE(capture.Contains("zip before:5"));
  // The logged size is that of the gzip bytes, before Base64 lengthens them.
  EXPECT_TRUE(capture.Contains("zip end:" + std::to_string(base::Base64Decode(packed)->size())));
  EXPECT_TRUE(capture.Contains("dezip cost:"));
}

TEST(ZipHelperTest, FilesAreReplacedInPlace) {
  testsupport::TempDir dir;
  const std::string file = (dir / "en_all_words").string();
  // The temporary stream closes at the end of the statement, so the text is on disk before ZipFile
  // reads it.
  std::ofstream(file) << R"({"wordsarray":["ÇAY"]})";
  ZipHelper::ZipFile(file);
  std::stringstream packed;
  packed << std::ifstream(file).rdbuf();
  EXPECT_EQ(ZipHelper::DeZipStr(packed.str()), R"({"wordsarray":["ÇAY"]})");
  ZipHelper::DeZipFile(file);
  std::stringstream plain;
  plain << std::ifstream(file).rdbuf();
  EXPECT_EQ(plain.str(), R"({"wordsarray":["ÇAY"]})");
}

}  // namespace
}  // namespace MainGame
