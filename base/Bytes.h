#pragma once
// Byte buffers, and a read-only view that any byte container or text converts to, so codecs
// take texts (as their UTF-8 bytes) and byte vectors alike.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Bytes = std::vector<uint8_t>;

class ByteView {
 public:
  ByteView() = default;
  ByteView(std::span<const uint8_t> bytes) : data_(bytes.data()), size_(bytes.size()) {}  // NOLINT
  ByteView(const Bytes& bytes) : data_(bytes.data()), size_(bytes.size()) {}              // NOLINT
  ByteView(std::string_view text)                                                         // NOLINT
      : data_(reinterpret_cast<const uint8_t*>(text.data())), size_(text.size()) {}
  ByteView(const std::string& text) : ByteView(std::string_view(text)) {}  // NOLINT
  ByteView(const char* text) : ByteView(std::string_view(text)) {}         // NOLINT

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const uint8_t* begin() const { return data_; }
  const uint8_t* end() const { return data_ + size_; }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

inline Bytes ToBytes(ByteView view) {
  return Bytes(view.begin(), view.end());
}
// The bytes as a text (no decoding: a UTF-8 text comes back as it went in).
inline std::string ToText(ByteView view) {
  return std::string(reinterpret_cast<const char*>(view.data()), view.size());
}

}  // namespace base
