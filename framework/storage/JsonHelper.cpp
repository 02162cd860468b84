/*
 * Parses text into a generic tree and gives every reader one failure path: a log line, then an
 * analytics event that only the typed readers request.
 */
#include "framework/storage/JsonHelper.h"

namespace TesselFramework {

std::optional<base::Json> JsonHelper::ToObject(std::string_view json) {
  std::string error;
  std::optional<base::Json> tree = base::ParseJson(json, &error);
  if (!tree) ReportReadFailure(error, false);
  return tree;
}

void JsonHelper::ReportReadFailure(const std::string& message, bool reportEvent) {
  base::DebugLogError("json to obj error :" + message + " ");
  if (reportEvent) ServiceHooks::ReportEvent("json_error", "err", message, 1, false);
}

}  // namespace TesselFramework
