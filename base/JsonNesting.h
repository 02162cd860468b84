#pragma once
// The one nesting limit of every JSON text the program reads (records, settings, templates,
// tables, back-end replies, packs, level files), and the one way to parse such a text into any
// of the JSON tree types.
//
//   if (std::string why = base::JsonNestingError(text); !why.empty()) Refuse(file, why);
//   engine::TemplateJson doc = base::ParseJsonText<engine::TemplateJson>(text, &why);
//   if (doc.is_discarded()) Refuse(file, why);
//
// The parser keeps its own stack, but copying, converting, comparing, writing and walking a tree
// recurse once per level; a text nested deeper than any file of the game (a handful of levels)
// is refused before it becomes a tree, so no later step can run out of stack on it. The check
// scans the bytes once (strings skipped, escapes honoured) and works on any text: on text that is
// not JSON its answer does not matter, the parser refuses that anyway.
#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <string_view>

namespace base {

// Arrays and objects inside each other, the outermost counting 1: "[[1]]" nests 2 levels.
inline constexpr int kMaxJsonDepth = 128;

// Empty when the text nests at most kMaxJsonDepth levels; otherwise the reason, naming the
// byte where the limit was passed ("nested deeper than 128 levels at byte 128"). The reason
// quotes nothing of the text.
std::string JsonNestingError(std::string_view text);

// The parser's message without the bytes it quotes (the token it read last, a number too large),
// which may be anything (control bytes, half a character, a secret): its place and kind are
// enough.
std::string JsonParseErrorText(const std::exception& error);

// The tree of the text, or a discarded value (is_discarded()) with the reason in *error when the
// text nests too deep or does not parse (a number beyond a double included). J is any nlohmann
// JSON type. Never throws.
template <class J>
J ParseJsonText(std::string_view text, std::string* error = nullptr) {
  std::string deep = JsonNestingError(text);
  if (deep.empty()) {
    try {
      return J::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
      deep = JsonParseErrorText(e);
    }
  }
  if (error != nullptr) *error = std::move(deep);
  return J(J::value_t::discarded);
}

}  // namespace base
