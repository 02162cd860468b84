/*
 * Provides a shared string constant that is usable at compile time.
 */
#pragma once

namespace TesselFramework {

struct EngineDefine {
  static constexpr const char* BUZZ_STATE = "BuzzState";
};

}  // namespace TesselFramework
