#pragma once
// The profile's part of the state dump:
//
//   "profile": {"name", "avatar", "frame" (null or "" for none), "frames": [owned, in order],
//               "festivalAvatars": [owned, in order]}
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json ProfileStateJson();

}  // namespace MainGame
