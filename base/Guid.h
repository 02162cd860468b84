#pragma once
// A 128-bit globally unique identifier with the usual text forms:
//   'D' 00000000-0000-0000-0000-000000000000 (the default), 'N' 32 digits,
//   'B' {00000000-...}, 'P' (00000000-...). Written in lower case; parsed in any case.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class Random;

class Guid {
 public:
  // The empty identifier (all zero).
  Guid() = default;
  explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

  // A random (version 4) identifier from the operating system's secure generator.
  static Guid NewGuid();
  // The same from a given generator, for reproducible tests.
  static Guid NewGuid(Random& random);
  // Accepts the four forms above, surrounding white space allowed; none otherwise.
  static std::optional<Guid> Parse(std::string_view text);

  // format is 'D', 'N', 'B' or 'P'; any other letter gives the 'D' form.
  std::string ToString(char format = 'D') const;
  bool IsEmpty() const;
  // The 16 bytes in text order.
  const std::array<uint8_t, 16>& bytes() const { return bytes_; }

  friend bool operator==(const Guid&, const Guid&) = default;
  friend auto operator<=>(const Guid&, const Guid&) = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

}  // namespace base
