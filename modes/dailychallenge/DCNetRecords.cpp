/*
 * Turns the raw text fields of a received month into usable values: the answer words, a date, and
 * a check on the picture's name. DecryptDayDatas has to run before GetWords yields anything.
 */
#include "modes/dailychallenge/DCNetRecords.h"

#include <charconv>
#include <optional>

#include "base/Text.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/logging/Log.h"

namespace MainGame {

void DCNetLevelConfig::DeCryptWords(std::string_view key, std::string_view iv) {
  // Cleared first, so each failure below leaves an empty list rather than the words of an earlier
  // call.
  m_DecryptWords.clear();
  std::optional<std::string> plain;
  try {
    plain = WordNetHelper::DecryptServerString(words, key, iv);
  } catch (const WordNetHelper::CipherError& e) {
    TesselFramework::Log::e(std::string("dc words decrypt error:") + e.what());
    return;
  }
  if (!plain) return;
  const std::string trimmed = base::Trim(*plain);
  if (trimmed.empty()) return;
  m_DecryptWords = base::Split(trimmed, ',');
}

base::DateTime DCNetLevelConfig::GetDate() const {
  int32_t n = 0;
  const char* first = yearMonthDay.data();
  const char* last = first + yearMonthDay.size();
  const auto [end, error] = std::from_chars(first, last, n);
  // The whole text must be a number: 20240229 gives 2024, 2 and 29, while 20240230 fails the
  // DaysInMonth test and falls through to today.
  if (error == std::errc() && end == last) {
    const int year = n / 10000;
    const int month = (n / 100) % 100;
    const int day = n % 100;
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
        day <= base::DateTime::DaysInMonth(year, month)) {
      return base::DateTime(year, month, day, base::DateTimeKind::Local);
    }
  }
  return base::DateTime::Today();
}

void DCNetInfoResult::DecryptDayDatas(std::string_view key, std::string_view iv) {
  for (DCNetLevelConfig& day : dayData)
    day.DeCryptWords(key, iv);
}

bool DCNetInfoResult::HasPlainThemeName() const {
  if (themeName.empty()) return false;
  // The length 3 is explicit because the set holds a NUL, at which a plain C string would end.
  if (themeName.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return false;
  return themeName.find("..") == std::string::npos;
}

}  // namespace MainGame
