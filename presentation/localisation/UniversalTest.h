#pragma once
// The testers' overrides that the country checks read (the debug overlay sets them).
#include <cstdint>

namespace MainGame {

struct UniversalTest {
  // A country forced on the country checks: 0 none, 1 Brazil, 2 Mexico, 3 Indonesia, 4 the
  // United States. The matching check answers yes whatever the detected country is.
  static inline int32_t country = 0;
};

}  // namespace MainGame
