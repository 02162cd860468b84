#pragma once
// A data asset that holds a list of colours, filled by hand in the content files.
#include <vector>

#include "engine/Color.h"

namespace TesselFramework {

struct ColorConfig {
  std::vector<engine::Color> colors;
};

}  // namespace TesselFramework
