#include "framework/net/RemoteConfResponse.h"

namespace TesselFramework {

void RemoteConfData::DescribeJson(base::JsonFields<RemoteConfData>& f) {
  f.Field("app", &RemoteConfData::app);
  f.Field("k", &RemoteConfData::k);
  f.Field("ns", &RemoteConfData::ns);
  f.Field("v", &RemoteConfData::v);
}

void RemoteConfResponse::DescribeJson(base::JsonFields<RemoteConfResponse>& f) {
  f.Field("data", &RemoteConfResponse::data);
  f.Field("msg", &RemoteConfResponse::msg);
  f.Field("success", &RemoteConfResponse::success);
}

}  // namespace TesselFramework
