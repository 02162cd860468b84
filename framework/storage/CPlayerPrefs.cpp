#include "framework/storage/CPlayerPrefs.h"

#include <optional>

#include "base/NumberText.h"
#include "framework/logging/Log.h"
#include "framework/storage/CryptoUtility.h"
#include "platform/Preferences.h"

namespace Utility {
namespace {

using TesselFramework::Log;

bool& EncryptEnable() {
  static bool enabled = true;
  return enabled;
}

// The stored text, deciphered; nothing (logged) when it cannot be.
std::optional<std::string> ReadText(std::string_view key) {
  std::string stored = platform::Preferences::S().GetString(key);
  if (stored.empty() || !EncryptEnable()) return stored;
  std::optional<std::string> plain =
      CryptoUtility::DecryptString(stored, CryptoUtility::cryptoKey());
  if (!plain) Log::e("preference " + std::string(key) + " cannot be deciphered; using its default");
  return plain;
}

template <class T, class Parse>
T GetNumber(std::string_view key, T defaultValue, Parse parse) {
  if (!platform::Preferences::S().HasKey(key)) return defaultValue;
  std::optional<std::string> text = ReadText(key);
  if (!text) return defaultValue;
  std::optional<T> value = parse(*text);
  if (!value) {
    Log::e("preference " + std::string(key) + " does not hold a number; using its default");
    return defaultValue;
  }
  return *value;
}

}  // namespace

std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  if (!platform::Preferences::S().HasKey(key)) return std::string(defaultValue);
  return ReadText(key).value_or(std::string(defaultValue));
}

void CPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  std::string stored(value);
  if (!value.empty() && EncryptEnable()) {
    stored = *CryptoUtility::EncryptString(value, CryptoUtility::cryptoKey());
  }
  platform::Preferences::S().SetString(key, stored);
}

int32_t CPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  return GetNumber<int32_t>(key, defaultValue,
                            [](const std::string& text) { return base::ParseInt32(text); });
}

void CPlayerPrefs::SetInt(std::string_view key, int32_t value) {
  SetString(key, std::to_string(value));
}

int64_t CPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
  return GetNumber<int64_t>(key, defaultValue,
                            [](const std::string& text) { return base::ParseInt64(text); });
}

void CPlayerPrefs::SetLong(std::string_view key, int64_t value) {
  SetString(key, std::to_string(value));
}

float CPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return GetNumber<float>(key, defaultValue,
                          [](const std::string& text) { return base::ParseFloat(text); });
}

void CPlayerPrefs::SetFloat(std::string_view key, float value) {
  SetString(key, base::ToGeneralText(value));
}

double CPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
  return GetNumber<double>(key, defaultValue, [](const std::string& text) {
    return text.empty() ? std::optional<double>(0.0) : base::ParseDouble(text);
  });
}

void CPlayerPrefs::SetDouble(std::string_view key, double value) {
  SetString(key, base::ToRoundTripText(value));
}

bool CPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  if (!platform::Preferences::S().HasKey(key)) return defaultValue;
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void CPlayerPrefs::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

void CPlayerPrefs::Save() {
  platform::Preferences::S().Save();
}

void CPlayerPrefs::SetEncryptEnable(bool open) {
  EncryptEnable() = open;
}

bool CPlayerPrefs::encryptEnable() {
  return EncryptEnable();
}

}  // namespace Utility
