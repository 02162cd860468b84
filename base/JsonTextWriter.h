#pragma once
// Compact JSON text written straight into a string, byte for byte as the JSON library's own
// compact dump (DumpJson) would write the same values: no tree is built. The record writer
// (base::ToJson, base/Json.h) drives it; a JsonCodec may drive it too (WriteText).
//
//   std::string out;
//   base::JsonTextWriter w(out);
//   w.BeginObject();
//   w.Key("count"); w.Int(3);
//   w.Key("tags"); w.BeginArray(); w.String("a"); w.EndArray();
//   w.EndObject();                                   // {"count":3,"tags":["a"]}
//
// Commas come by themselves: a key or an array element after an earlier one is preceded by
// one. The caller keeps the nesting right (a key only inside an object, one value per key).
//
// Texts are escaped as the library does without ASCII escaping: '"', '\\' and the control
// characters \b \f \n \r \t as short escapes, other characters below U+0020 as "\u00xx" (lower
// case), everything else, valid UTF-8 included, as it is. A text that is not valid UTF-8 is
// handed to the library, which writes U+FFFD for the bad bytes. Doubles are written with the
// library's shortest round-trip digits ("0.1", "1.0", "1e+16", "-0.0"); they must be finite
// (NaN and the infinities have no JSON form).
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace base {

class JsonTextWriter {
 public:
  // Appends to `out`, which may already hold text (the first value gets no comma).
  explicit JsonTextWriter(std::string& out) : out_(out), start_(out.size()) {}

  void BeginObject() {
    Separate();
    out_.push_back('{');
  }
  void EndObject() { out_.push_back('}'); }
  void BeginArray() {
    Separate();
    out_.push_back('[');
  }
  void EndArray() { out_.push_back(']'); }
  // An object member's name; its value follows.
  void Key(std::string_view name) {
    Separate();
    WriteQuoted(name);
    out_.push_back(':');
  }

  void Null() {
    Separate();
    out_.append("null");
  }
  void Bool(bool value) {
    Separate();
    out_.append(value ? "true" : "false");
  }
  void Int(int64_t value);
  void UInt(uint64_t value);
  void Double(double value);
  void String(std::string_view text) {
    Separate();
    WriteQuoted(text);
  }
  // A library value, dumped by the library (for codecs that build one).
  void Raw(const nlohmann::ordered_json& value);

 private:
  // A comma before a value or key that follows another in the same container: the text so far
  // then ends in a value, not in an opening bracket or a key's colon.
  void Separate() {
    if (out_.size() == start_) return;
    const char last = out_.back();
    if (last != '{' && last != '[' && last != ':') out_.push_back(',');
  }
  void WriteQuoted(std::string_view text);

  std::string& out_;
  size_t start_;
};

}  // namespace base
