#pragma once
// JSON text of records and back, with failures turned into an empty result and a log line, never
// an exception. Records are base/Json.h records (a DescribeJson field list): written in field
// order without indentation, read tolerantly (missing members keep the constructor's values,
// unknown members are ignored, the text "null" gives none).
//
// No state: safe on any thread. The analytics report of ToObject<T> is made on the calling
// thread.
#include <optional>
#include <string>
#include <string_view>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "framework/app/ServiceHooks.h"

namespace TesselFramework {

class JsonHelper {
 public:
  // The JSON text of a record; on failure "to json error:" + the reason goes to the low-level
  // log and the result is the empty text.
  template <class T>
  static std::string ToJson(const T& obj) {
    try {
      return base::ToJson(obj);
    } catch (const std::exception& e) {
      base::DebugLogError(std::string("to json error:") + e.what());
    }
    return {};
  }

  // A new T filled from the text; none for "null" (quietly) and for text that is not valid
  // JSON for T: then "json to obj error :" + message + " " goes to the low-level log and the
  // analytics event "json_error" {err: message} is reported.
  template <class T>
  static std::optional<T> ToObject(std::string_view json) {
    std::string error;
    std::optional<T> result = base::FromJson<T>(json, &error);
    if (!result && !error.empty()) {
      ReportReadFailure(error, true);
    }
    return result;
  }

  // Fills an existing T from the text, with the same failure rules (false on failure, and for
  // "null"); members missing from the text keep the values `obj` had. For a record, *anyMember
  // (when given) tells whether the text held at least one of its members.
  template <class T>
  static bool FillObject(std::string_view json, T& obj, bool* anyMember = nullptr) {
    std::string error;
    std::optional<base::Json> tree = base::ParseJson(json, &error);
    if (tree && tree->is_null()) return false;
    if (tree && base::ReadJson(*tree, obj, &error)) {
      if (anyMember != nullptr) {
        if constexpr (base::detail::Record<T>) {
          *anyMember = base::detail::SchemaOf<T>().ReadsAnyMemberOf(*tree);
        } else {
          *anyMember = true;
        }
      }
      return true;
    }
    ReportReadFailure(error, true);
    return false;
  }

  // The generic JSON tree of the text; none on failure (logged as above, without the event).
  static std::optional<base::Json> ToObject(std::string_view json);

 private:
  static void ReportReadFailure(const std::string& message, bool reportEvent);
};

}  // namespace TesselFramework
