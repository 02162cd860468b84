/*
 * Reads one level per call from a stream, skipping lines that yield no word, and attaches the
 * problems found in each word as warnings without dropping the word. The line counter lives in the
 * reader, so skipped lines still count and level.line matches the input.
 */
#include "tools/boardgen/WordListReader.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/Text.h"

namespace tools {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Quoted(std::string_view word) {
  return "word \"" + std::string(word) + "\"";
}

bool IsCombiningMark(UChar32 c) {
  const int8_t type = u_charType(c);
  return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

}  // namespace

bool WordListReader::Next(Level& level) {
  std::string line;
  while (std::getline(in_, line)) {
    ++line_;
    if (line_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    // Cleared for each line tried, so nothing carries over from the level before.
    level = Level{};
    level.line = line_;
    level.text = base::Trim(line);
    for (const std::string& piece : base::Split(line, ',')) {
      std::string word = base::Trim(piece);
      if (word.empty()) continue;
      for (const std::string& problem : Problems(word))
        level.warnings.push_back(problem);
      level.words.push_back(std::move(word));
    }
    if (!level.words.empty()) return true;
  }
  return false;
}

std::vector<std::string> WordListReader::Problems(std::string_view word) {
  std::vector<std::string> problems;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
  bool space = false;
  bool mark = false;
  // Steps by code point, since a character beyond U+FFFF takes two units of the string.
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    space = space || u_isUWhiteSpace(c);
    mark = mark || IsCombiningMark(c);
  }
  if (space) problems.push_back(Quoted(word) + " has a space");
  if (mark) problems.push_back(Quoted(word) + " has a combining mark");
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // The status is tested before nfc is used and again after the call, so an ICU failure adds no
  // warning. "e" with U+0301 is reported here and as a mark; "x" with U+0301 only as a mark,
  // having no composed form.
  if (U_SUCCESS(status) && !nfc->isNormalized(text, status) && U_SUCCESS(status)) {
    problems.push_back(Quoted(word) + " is not in NFC");
  }
  return problems;
}

}  // namespace tools
