/*
 * Words the error for an argument of the wrong type; As reports only when a value is held, so that
 * line names a real type.
 */
#include "presentation/panels/PanelArgs.h"

#include "base/DebugLog.h"

namespace TesselFramework {

std::string PanelArgs::typeName() const {
  return has_value() ? base::ShortTypeName(value_.type()) : "nothing";
}

void PanelArgs::ReportMismatch(const std::string& panel, const std::type_info& wanted) const {
  base::DebugLogError(panel + " was opened with " + typeName() + ", not " +
                      base::ShortTypeName(wanted) + "; it opens with its defaults");
}

}  // namespace TesselFramework
