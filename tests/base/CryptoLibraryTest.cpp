#include "base/CryptoLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "base/Cipher.h"
#include "base/Hash.h"

namespace base {
namespace {

TEST(CryptoLibrary, LoadsOnFirstUseOnceForTheRun) {
  std::string why;
  const CryptoApi* crypto = CryptoLibrary(&why);
  ASSERT_NE(crypto, nullptr) << why;
  EXPECT_EQ(why, "");
  EXPECT_EQ(CryptoLibrary(), crypto);
  EXPECT_EQ(crypto->cipherBlockSize(crypto->aes128Cbc()), 16);
}

// The start-up thread readies the library while the main thread may already use it: both get
// the same, whole library and every cipher gives the same bytes.
TEST(CryptoLibrary, PreparingOnAThreadBesideUseGivesTheSameResults) {
  const Bytes key(16, 0x2a), iv(16, 0x07), text{'s', 'a', 'v', 'e', 'd'};
  std::thread prepare(PrepareCryptoLibrary);
  std::optional<Bytes> sealed = Encrypt({}, key, iv, text);
  Bytes digest = Hash(HashAlgorithm::Sha256, text);
  prepare.join();
  PrepareCryptoLibrary();  // again: harmless
  ASSERT_TRUE(sealed.has_value());
  EXPECT_EQ(Decrypt({}, key, iv, *sealed), text);
  EXPECT_EQ(Encrypt({}, key, iv, text), sealed);
  EXPECT_EQ(Hash(HashAlgorithm::Sha256, text), digest);
}

}  // namespace
}  // namespace base
