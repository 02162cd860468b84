#include "base/JsonTextWriter.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace base {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` (its first byte is not
// ASCII), or 0 when it is not one: no overlong forms, no surrogates, nothing past U+10FFFF.
// The library's decoder accepts exactly these.
size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  const unsigned char lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!continuation(1) || !continuation(2)) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
    if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

// Bytes that a text cannot copy as they are: '"', '\\', the control characters, and every byte
// of a multi-byte sequence, which is checked first.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> special{};
  for (int c = 0; c < 256; ++c)
    special[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
  return special;
}();

}  // namespace

void JsonTextWriter::Int(int64_t value) {
  Separate();
  std::array<char, 24> digits;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  out_.append(digits.data(), result.ptr);
}

void JsonTextWriter::UInt(uint64_t value) {
  Separate();
  std::array<char, 24> digits;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  out_.append(digits.data(), result.ptr);
}

void JsonTextWriter::Double(double value) {
  Separate();
  if (!std::isfinite(value)) {
    out_.append("null");  // as the library; the record writer never asks for it
    return;
  }
  // The library's own conversion, so the digits match its dump exactly.
  std::array<char, 64> digits;
  char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  out_.append(digits.data(), end);
}

void JsonTextWriter::Raw(const nlohmann::ordered_json& value) {
  Separate();
  out_.append(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonTextWriter::WriteQuoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const size_t start = out_.size();
  out_.push_back('"');
  size_t plain = 0;  // start of the run of bytes copied as they are
  size_t i = 0;
  const auto flush = [&] { out_.append(text.data() + plain, i - plain); };
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!kSpecial[c]) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const size_t length = Utf8SequenceLength(text.substr(i));
      if (length == 0) {
        // Not UTF-8: the library's replacement rules, over the whole text.
        out_.resize(start);
        out_.append(nlohmann::ordered_json(std::string(text))
                        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        return;
      }
      i += length;
      continue;
    }
    flush();
    out_.push_back('\\');
    switch (c) {
      case '"':
        out_.push_back('"');
        break;
      case '\\':
        out_.push_back('\\');
        break;
      case '\b':
        out_.push_back('b');
        break;
      case '\f':
        out_.push_back('f');
        break;
      case '\n':
        out_.push_back('n');
        break;
      case '\r':
        out_.push_back('r');
        break;
      case '\t':
        out_.push_back('t');
        break;
      default:
        out_.append("u00");
        out_.push_back(kHex[c >> 4]);
        out_.push_back(kHex[c & 0xF]);
        break;
    }
    plain = ++i;
  }
  flush();
  out_.push_back('"');
}

}  // namespace base
