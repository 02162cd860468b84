#pragma once
// The error that formatting raises for a malformed format text or a missing argument; parsers
// never raise it (they return none).
#include <stdexcept>

namespace base {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace base
