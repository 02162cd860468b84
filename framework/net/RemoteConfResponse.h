#pragma once
// The reply records of the remote configuration service.
#include <string>

#include "base/Json.h"

namespace TesselFramework {

// The reply of the remote configuration service: {"data":{"app","k","ns","v"},"msg","success"}.
struct RemoteConfData {
  std::string app;
  std::string k;
  std::string ns;
  std::string v;
  static void DescribeJson(base::JsonFields<RemoteConfData>& f);
};

struct RemoteConfResponse {
  RemoteConfData data;
  std::string msg;
  bool success = false;
  static void DescribeJson(base::JsonFields<RemoteConfResponse>& f);
};

}  // namespace TesselFramework
