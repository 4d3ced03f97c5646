/*
 * Feeds made-up routing tables, in the text form Linux gives them, to ReachabilityFromRoutes and
 * checks the verdict. Small builders write one row per route, so a case spells out only what
 * matters: the interface, destination, mask or prefix, and flags. The IPv4 and IPv6 texts are
 * passed separately and either may be empty.
 */
#include "platform/sdl/route_table.h"

#include <gtest/gtest.h>

#include <string>

namespace ts {
namespace {

const std::string kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Columns are separated by tabs in the order of kHeader. The gateway is the same for each row, so
// cases differ in the flags, where the lowest bit means up: 0003 is up, 0002 is not.
std::string Ipv4(const std::string& iface, const std::string& destination, const std::string& flags,
                 const std::string& mask) {
    return iface + "\t" + destination + "\t010200C0\t" + flags + "\t0\t0\t0\t" + mask +
           "\t0\t0\t0\n";
}

// Unlike the IPv4 table this one has no heading, separates fields by spaces and ends with the
// interface, hence the different parameter order.
std::string Ipv6(const std::string& destination, const std::string& prefix,
                 const std::string& flags, const std::string& iface) {
    return destination + " " + prefix +
           " 00000000000000000000000000000000 00 00000000000000000000000000000000 00000400 "
           "00000001 00000000 " +
           flags + " " + iface + "\n";
}

const std::string kAnywhere6 = "00000000000000000000000000000000";

TEST(RouteTable, ADefaultRouteThatIsUpMeansReachable) {
    using R = NetworkReachability;
    struct Case {
        std::string name;
        std::string ipv4;
        std::string ipv6;
        R expected;
    };
    // With both mobile data and wifi up, the local network wins although the mobile row comes
    // first. The reject route on eth0 has its up bit set, so that bit alone must not count as
    // reachable.
    const Case cases[] = {
        {"cable", kHeader + Ipv4("eth0", "00000000", "0003", "00000000"), "",
         R::ReachableViaLocalArea},
        {"only the local subnet", kHeader + Ipv4("eth0", "000200C0", "0001", "00FFFFFF"), "",
         R::NotReachable},
        {"a default route that is down", kHeader + Ipv4("eth0", "00000000", "0002", "00000000"), "",
         R::NotReachable},
        {"a default route on loopback", kHeader + Ipv4("lo", "00000000", "0003", "00000000"), "",
         R::NotReachable},
        {"mobile data", kHeader + Ipv4("wwan0", "00000000", "0003", "00000000"), "",
         R::ReachableViaCarrier},
        {"mobile data and wifi",
         kHeader + Ipv4("wwan0", "00000000", "0003", "00000000") +
             Ipv4("wlp2s0", "00000000", "0003", "00000000"),
         "", R::ReachableViaLocalArea},
        {"IPv6 only", kHeader, Ipv6(kAnywhere6, "00", "00000003", "eth0"),
         R::ReachableViaLocalArea},
        {"IPv6 reject route on loopback", kHeader, Ipv6(kAnywhere6, "00", "00200200", "lo"),
         R::NotReachable},
        {"IPv6 reject route elsewhere", kHeader, Ipv6(kAnywhere6, "00", "00200201", "eth0"),
         R::NotReachable},
        {"IPv6 link-local only", kHeader,
         Ipv6("fe800000000000000000000000000000", "40", "00000001", "eth0"), R::NotReachable},
        {"nothing readable", "", "", R::NotReachable},
        {"garbage", "no\ttable\there\n", "what is this\n", R::NotReachable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReachabilityFromRoutes(c.ipv4, c.ipv6), c.expected) << c.name;
}

}  // namespace
}  // namespace ts
