#pragma once
// One entry of the back-end's language-pack list, and of the cached list "net_lan_configs.json".
#include <cstdint>
#include <string>

#include "base/Json.h"

namespace MainGame {

struct NetLanInfo {
  int32_t id = 0;
  std::string title;    // the pack's name: the lower-case language code, "_", a name
  std::string version;  // informative; nothing compares it
  std::string uuid;     // fetches the content; a new uuid means new content

  static void DescribeJson(base::JsonFields<NetLanInfo>& f) {
    f.Field("id", &NetLanInfo::id);
    f.Field("title", &NetLanInfo::title);
    f.Field("version", &NetLanInfo::version);
    f.Field("uuid", &NetLanInfo::uuid);
  }
};

}  // namespace MainGame
