/*
 * Checks how reachability is worked out from the text of the kernel's IPv4 and IPv6 routing
 * tables, and how a setting replaces that answer. The first test passes made-up tables straight to
 * FromRoutes, so it does not depend on the machine's network. The second goes through Settings,
 * whose state is static like that of Paths, so its fixture resets both around the test.
 */
#include "platform/NetworkReachability.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

using R = NetworkReachability;

// Columns follow /proc/net/route. Addresses are hexadecimal with the bytes reversed, as on a
// little-endian machine: 0101A8C0 is 192.168.1.1.
constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

std::string Ipv4(const std::string& rows) {
  return kIpv4Header + rows;
}

// The kernel's own refused default route on the loopback, present on every machine with IPv6.
constexpr const char* kIpv6LoopbackReject =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

TEST(NetworkReachability, FromTheRoutingTables) {
  struct Case {
    const char* name;
    std::string ipv4, ipv6;
    R expected;
  };
  // A default route has an all-zero destination and mask, and counts only if the lowest flag bit,
  // "up", is set: 0003 is usable, 0002 is not. The interface name then tells modem from local
  // network. In the mixed row the local network wins despite its metric of 600 against 0. The
  // loopback's reject route also has a zero destination but must not count.
  const Case cases[] = {
      {"nothing at all", "", "", R::NotReachable},
      {"a local subnet only", Ipv4("eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"),
       kIpv6LoopbackReject, R::NotReachable},
      {"default over ethernet",
       Ipv4("eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"), "",
       R::ReachableViaLocalAreaNetwork},
      {"default route that is down",
       Ipv4("wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"), "", R::NotReachable},
      {"default over a modem",
       Ipv4("wwan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"), "",
       R::ReachableViaCarrierDataNetwork},
      {"modem and wifi: the local network wins",
       Ipv4("ppp0\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"
            "wlp2s0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"),
       "", R::ReachableViaLocalAreaNetwork},
      {"IPv6 default only", "",
       std::string(kIpv6LoopbackReject) +
           "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
           "fe800000000000000000000000000001 00000400 00000001 00000000 00450003   enp3s0\n",
       R::ReachableViaLocalAreaNetwork},
      {"garbled lines are skipped", Ipv4("eth0 00000000\nnot a route at all\n"), "x y z\n",
       R::NotReachable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Network::FromRoutes(c.ipv4, c.ipv6), c.expected) << c.name;
  }
}

class ReachabilitySetting : public ::testing::Test {
 protected:
  ReachabilitySetting() {
    // dir_ is a member, so it exists before this body runs and is removed only after the
    // destructor has reset Paths.
    Paths::SetDataDir(dir_.path());
    Settings::Reset();
  }
  ~ReachabilitySetting() override {
    Settings::Reset();
    Paths::Reset();
  }
  testsupport::TempDir dir_;
};

TEST_F(ReachabilitySetting, FixesTheAnswerAndABadValueIsReportedOnce) {
  for (R value :
       {R::NotReachable, R::ReachableViaCarrierDataNetwork, R::ReachableViaLocalAreaNetwork}) {
    Settings::SetOverride(Network::kSettingKey, Network::Name(value));
    EXPECT_EQ(Network::reachability(), value) << Network::Name(value);
    // Name and Parse must be inverses, since the setting is stored as text.
    EXPECT_EQ(Network::Parse(Network::Name(value)), value);
  }
  base::ScopedLogCapture capture;
  Settings::SetOverride(Network::kSettingKey, "wifi-ish");
  R asked = Network::reachability();  // whatever this machine has
  Network::reachability();
  // The real answer depends on the machine, so the test can only ask that repeated calls agree.
  EXPECT_EQ(asked, Network::reachability());
  // Comparing the whole captured text, not just searching it, proves that three calls with the bad
  // value logged one message and nothing else.
  EXPECT_EQ(capture.Text(),
            "setting network.reachability: 'wifi-ish' is none of none, carrier, local; the "
            "network is asked instead\n");
}

}  // namespace
}  // namespace platform
