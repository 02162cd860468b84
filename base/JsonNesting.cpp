/*
 * Guards a JSON parse on both sides: one pass over the bytes refuses text whose brackets nest too
 * deep before a parser sees it, and a parser's exception is cut back to the part that quotes no
 * input.
 */
#include "base/JsonNesting.h"

namespace base {

std::string JsonNestingError(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped byte, which may be a quote
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > kMaxJsonDepth) {
          return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " +
                 std::to_string(i);
        }
        break;
      case ']':
      case '}':
        // A stray closer in malformed text must not push the depth below zero, or later openers
        // would be undercounted.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return {};
}

std::string JsonParseErrorText(const std::exception& error) {
  std::string message = error.what();
  for (const char* quoting : {"; last read: ", " parsing '"}) {  // a token, a number too large
    if (size_t at = message.find(quoting); at != std::string::npos) message.resize(at);
  }
  return message;
}

}  // namespace base
