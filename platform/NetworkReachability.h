#pragma once
// Whether the network can be reached, and how: the answer the game's online checks read.
//
// The desktop answers from the kernel's routing tables (/proc/net/route, /proc/net/ipv6_route):
// a default route over a modem or point-to-point link (interfaces "ppp*", "ww*", "rmnet*") is a
// carrier's data network, a default route over any other interface a local network, and no
// default route (loopback and refused routes aside) means offline. Nothing is sent anywhere, so
// the answer is cheap and says only that a way out exists, as a phone's does.
//
// The setting "network.reachability" (settings.json, WORDGAME_NETWORK_REACHABILITY or an override,
// see Settings.h) fixes the answer: "none", "carrier" or "local". Tests and offline trials set it;
// any other value is ignored with one error line naming it.
#include <optional>
#include <string_view>

namespace platform {

enum class NetworkReachability : int {
  NotReachable = 0,                    // no way out
  ReachableViaCarrierDataNetwork = 1,  // through mobile data
  ReachableViaLocalAreaNetwork = 2,    // through a local network (wired or wireless)
};

class Network {
 public:
  static constexpr const char* kSettingKey = "network.reachability";

  // The setting when it is valid, else the routing tables.
  static NetworkReachability reachability();

  // The answer of the two routing tables' texts (either may be empty).
  static NetworkReachability FromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes);
  // "none", "carrier", "local".
  static std::optional<NetworkReachability> Parse(std::string_view name);
  static const char* Name(NetworkReachability value);
};

}  // namespace platform
