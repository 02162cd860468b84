/*
 * Reachability is judged from the system's default routes, without sending anything: a route means
 * there is a way out, not that a server answers. A valid setting decides first; otherwise the IPv4
 * and IPv6 route tables are read afresh on each call, and both add what they find to one Way, from
 * which the answer is picked.
 */
#include "platform/NetworkReachability.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "platform/Settings.h"

namespace platform {
namespace {

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT

struct Way {
  bool local = false;
  bool carrier = false;
};

// Goes by prefix alone: "wwan0" and "ppp0" are carrier, while "wlan0", "eth0" and any unknown name
// count as local.
bool IsCarrierInterface(std::string_view name) {
  return name.starts_with("ppp") || name.starts_with("ww") || name.starts_with("rmnet");
}

void Count(Way& way, std::string_view interfaceName, unsigned long flags) {
  // Loopback leads nowhere outside, and a reject route refuses its traffic. Flags 0003 pass, 0201
  // fail on the reject bit, and 0002 fail because the route is not up.
  if (interfaceName == "lo" || !(flags & kRouteUp) || (flags & kRouteReject)) return;
  (IsCarrierInterface(interfaceName) ? way.carrier : way.local) = true;
}

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string f; in >> f;)
    fields.push_back(f);
  return fields;
}

unsigned long Hex(const std::string& text) {
  char* end = nullptr;
  unsigned long v = std::strtoul(text.c_str(), &end, 16);
  // Text with anything after the hex digits gives 0, which lacks kRouteUp, so Count ignores such a
  // row.
  return end && *end == '\0' ? v : 0;
}

// Any length will do, so this serves 8-digit IPv4 and 32-digit IPv6 addresses as well as masks and
// prefix lengths. An empty text is not zero.
bool AllZero(const std::string& hex) {
  return !hex.empty() && hex.find_first_not_of('0') == std::string::npos;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ... (after a header line)
void ReadIpv4(Way& way, std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> f = Fields(line);
    // A default route needs both destination and mask zero. Destination 00000000 with mask
    // 00000080 covers just half the addresses and is skipped. The size check comes first because
    // f[7] is read.
    if (f.size() < 8 || !AllZero(f[1]) || !AllZero(f[7])) continue;
    Count(way, f[0], Hex(f[3]));
  }
}

// Destination PrefixLength Source SourcePrefix NextHop Metric RefCnt Use Flags Iface
void ReadIpv6(Way& way, std::string_view text) {
  std::istringstream in{std::string(text)};
  // This table has no header line, so reading starts with the first row.
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f = Fields(line);
    // Prefix length 00 plays the part of the zero mask here.
    if (f.size() < 10 || !AllZero(f[0]) || !AllZero(f[1])) continue;
    Count(way, f[9], Hex(f[8]));
  }
}

std::string ReadFile(const char* path) {
  // A file that cannot be opened yields an empty text, hence no routes from that table.
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One error line per bad value, however often the answer is asked for.
void ReportBadSetting(const std::string& value) {
  // Shared by all callers, so the lock keeps threads that ask at the same time from changing the
  // set together.
  static std::mutex mutex;
  static std::set<std::string> reported;
  std::lock_guard lock(mutex);
  if (reported.insert(value).second) {
    base::DebugLogError(std::string("setting ") + Network::kSettingKey + ": '" + value +
                        "' is none of none, carrier, local; the network is asked instead");
  }
}

}  // namespace

NetworkReachability Network::FromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes) {
  Way way;
  ReadIpv4(way, ipv4Routes);
  ReadIpv6(way, ipv6Routes);
  // Local wins when both kinds exist, whichever row or table came first.
  if (way.local) return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (way.carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
  return NetworkReachability::NotReachable;
}

// The match is exact: "Local" or "local " gives no value, and reachability then reports it and
// reads the routes.
std::optional<NetworkReachability> Network::Parse(std::string_view name) {
  if (name == "none") return NetworkReachability::NotReachable;
  if (name == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (name == "local") return NetworkReachability::ReachableViaLocalAreaNetwork;
  return std::nullopt;
}

const char* Network::Name(NetworkReachability value) {
  switch (value) {
    case NetworkReachability::NotReachable:
      return "none";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "carrier";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "local";
  }
  // Reached only by a value outside the enumeration, such as one cast from a number.
  return "none";
}

NetworkReachability Network::reachability() {
  if (std::optional<std::string> setting = Settings::Get(kSettingKey)) {
    if (std::optional<NetworkReachability> fixed = Parse(*setting)) return *fixed;
    ReportBadSetting(*setting);
  }
  return FromRoutes(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"));
}

}  // namespace platform
