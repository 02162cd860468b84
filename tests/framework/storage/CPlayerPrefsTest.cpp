/*
 * Covers typed preferences that are kept as text, normally enciphered, in the platform's string
 * store. Values are written through CPlayerPrefs and then read back either through it or straight
 * from the store, which shows the text really kept. The tests also fix what absent, empty and
 * unreadable entries return, and the behaviour with enciphering switched off. The last test checks
 * the cipher functions on their own.
 */
#include "framework/storage/CPlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/DebugLog.h"
#include "framework/storage/CryptoUtility.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "tests/support/TempDir.h"

namespace Utility {
namespace {

class CPlayerPrefsTest : public ::testing::Test {
 protected:
  // The shared store is closed after the folder changes, so one opened by an earlier test is not
  // used here.
  CPlayerPrefsTest() {
    platform::Paths::SetDataDir(data_.path());
    platform::Preferences::CloseShared();
  }
  // The encipher switch is static, and some tests turn it off, so it is put back on for the next
  // one. Members are destroyed after this body, so the store is closed while its temporary folder
  // still exists.
  ~CPlayerPrefsTest() override {
    CPlayerPrefs::SetEncryptEnable(true);
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
  }
  static std::string Stored(const char* key) { return platform::Preferences::S().GetString(key); }
  testsupport::TempDir data_;
};

TEST_F(CPlayerPrefsTest, TypedValuesRoundTripThroughTheirEncipheredText) {
  CPlayerPrefs::SetInt("i", -42);
  CPlayerPrefs::SetLong("l", 1'700'000'000'123);
  CPlayerPrefs::SetFloat("f", 0.1f);
  // As a double this sum is not 0.3 but 0.30000000000000004, so the exact comparison below fails
  // if the text drops digits.
  CPlayerPrefs::SetDouble("d", 0.1 + 0.2);
  CPlayerPrefs::SetBool("b", true);
  CPlayerPrefs::SetString("s", "Olá, mundo");
  EXPECT_EQ(CPlayerPrefs::GetInt("i", 0), -42);
  EXPECT_EQ(CPlayerPrefs::GetLong("l", -1), 1'700'000'000'123);
  EXPECT_EQ(CPlayerPrefs::GetFloat("f", 0), 0.1f);
  EXPECT_EQ(CPlayerPrefs::GetDouble("d", 0), 0.1 + 0.2);
  EXPECT_TRUE(CPlayerPrefs::GetBool("b", false));
  EXPECT_EQ(CPlayerPrefs::GetInt("b", 0), 1);
  EXPECT_EQ(CPlayerPrefs::GetString("s", "x"), "Olá, mundo");

  // Kept as text in the string slot, enciphered with the preference key.
  EXPECT_EQ(Stored("i"), *CryptoUtility::EncryptString("-42", CryptoUtility::cryptoKey()));
  CPlayerPrefs::SetInt("one", 1);
  EXPECT_EQ(Stored("one"), "flPNDHuJSIBaurjIG19VHQ==");
  // The float is written in its own precision; widened to double first, it would read
  // 0.10000000149011612.
  EXPECT_EQ(*CryptoUtility::DecryptString(Stored("f"), CryptoUtility::cryptoKey()), "0.1");
  // The integer slot under the same key stays unused, so the platform call returns its default of
  // 7.
  EXPECT_EQ(platform::Preferences::S().GetInt("i", 7), 7);
}

TEST_F(CPlayerPrefsTest, AbsentAndEmptyValues) {
  EXPECT_EQ(CPlayerPrefs::GetInt("absent", 9), 9);
  EXPECT_EQ(CPlayerPrefs::GetString("absent", "dflt"), "dflt");
  EXPECT_EQ(CPlayerPrefs::GetLong("game_install_time", -1), -1);
  EXPECT_FALSE(platform::Preferences::S().HasKey("absent"));

  // An empty string is stored as it is, since EncryptString yields no value for it. The key counts
  // as present: reading it as a double gives 0.0, not the default 5.0.
  CPlayerPrefs::SetString("e", "");
  EXPECT_EQ(Stored("e"), "");
  EXPECT_EQ(CPlayerPrefs::GetString("e", "dflt"), "");
  EXPECT_EQ(CPlayerPrefs::GetDouble("e", 5.0), 0.0);
}

TEST_F(CPlayerPrefsTest, ValuesThatDoNotReadGiveTheDefaultWithALogLine) {
  // Two different failures: this text cannot be deciphered, while "many" deciphers well but is not
  // a number.
  platform::Preferences::S().SetString("garbled", "not a cipher text");
  CPlayerPrefs::SetString("word", "many");
  base::ScopedLogCapture capture;
  EXPECT_EQ(CPlayerPrefs::GetString("garbled", "dflt"), "dflt");
  EXPECT_TRUE(capture.Contains("DecryptString error:"));
  EXPECT_EQ(CPlayerPrefs::GetInt("garbled", 3), 3);
  EXPECT_EQ(CPlayerPrefs::GetInt("word", 4), 4);
  EXPECT_EQ(CPlayerPrefs::GetDouble("word", 2.5), 2.5);
  EXPECT_TRUE(capture.Contains("does not hold a number"));
  EXPECT_EQ(Stored("garbled"), "not a cipher text");  // left for the next Set to replace
}

TEST_F(CPlayerPrefsTest, WithEncipheringOffValuesAreStoredAndReadPlain) {
  CPlayerPrefs::SetInt("i", 5);
  const std::string cipher = Stored("i");
  CPlayerPrefs::SetEncryptEnable(false);
  // Switching enciphering off converts nothing already stored, so the old cipher text comes back
  // as the value.
  EXPECT_EQ(CPlayerPrefs::GetString("i", ""), cipher);
  CPlayerPrefs::SetInt("p", 6);
  EXPECT_EQ(Stored("p"), "6");
}

TEST_F(CPlayerPrefsTest, NumberTextIgnoresTheLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // A later setlocale call may overwrite the returned string, so it is copied before the locale
  // changes.
  const std::string saved = old ? old : "C";
  // German formatting writes a decimal comma, which would turn -1.25 into "-1,25" if the
  // conversion followed the locale.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "C");
  CPlayerPrefs::SetEncryptEnable(false);
  CPlayerPrefs::SetDouble("d", -1.25);
  CPlayerPrefs::SetFloat("f", 2.5f);
  EXPECT_EQ(Stored("d"), "-1.25");
  EXPECT_EQ(Stored("f"), "2.5");
  EXPECT_EQ(CPlayerPrefs::GetDouble("d", 0), -1.25);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(CryptoUtilityTest, Contracts) {
  EXPECT_EQ(CryptoUtility::EncryptString("", "Zr8Wn2PcLx7Tb4Mq"), std::nullopt);
  EXPECT_EQ(CryptoUtility::DecryptString("", "Zr8Wn2PcLx7Tb4Mq"), std::nullopt);
  // A key of the wrong length throws, whereas empty or undecipherable text gives nullopt.
  EXPECT_THROW(CryptoUtility::EncryptString("x", "short"), std::invalid_argument);
  base::ScopedLogCapture capture;
  // This is valid Base64 but holds only three bytes, so the failure comes after decoding and is
  // logged.
  EXPECT_EQ(CryptoUtility::DecryptString("AAAA", "Zr8Wn2PcLx7Tb4Mq"), std::nullopt);
  EXPECT_TRUE(capture.Contains("DecryptString error:"));
}

}  // namespace
}  // namespace Utility
