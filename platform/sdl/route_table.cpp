/*
 * Judges reachability from the text of the kernel's two routing tables. Each reader splits its
 * table into lines and fields, picks out default routes, and hands their interface and flags to
 * Consider, which folds them into one DefaultRoute shared by both families. The final answer
 * depends on whether a usable route was found and whether the routes found were carrier ones.
 */
#include "platform/sdl/route_table.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ts {

namespace {

constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;

struct DefaultRoute {
    bool found = false;
    bool carrier = false;
};

bool IsCarrierInterface(std::string_view name) {
    for (std::string_view prefix : {"wwan", "ppp", "rmnet", "wwp"})
        if (name.starts_with(prefix)) return true;
    return false;
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// An empty field does not count as zero, so a missing value cannot pass for a default destination.
bool AllZero(std::string_view hex) {
    return !hex.empty() && hex.find_first_not_of('0') == std::string_view::npos;
}

// Text that does not parse gives 0; read as flags, that lacks the up bit, so Consider drops the
// route.
unsigned long Hex(const std::string& text) {
    try {
        return std::stoul(text, nullptr, 16);
    } catch (const std::exception&) {
        return 0;
    }
}

// The result stays carrier while each accepted route is a carrier one: wwan0 followed by ppp0
// keeps it true, and adding eth0 in any position makes it false.
void Consider(DefaultRoute& route, const std::string& interface, unsigned long flags) {
    if (interface == "lo" || !(flags & kRouteUp) || (flags & kRouteReject)) return;
    route.carrier = route.found ? route.carrier && IsCarrierInterface(interface)
                                : IsCarrierInterface(interface);
    route.found = true;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ..., after a header line.
void ReadIpv4(DefaultRoute& route, std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f = Fields(line);
        // A default route has both destination and mask zero. The size check comes first because
        // it guards the indexing of f[7].
        if (f.size() < 8 || !AllZero(f[1]) || !AllZero(f[7])) continue;
        Consider(route, f[0], Hex(f[3]));
    }
}

// Destination PrefixLength Source SourcePrefixLength NextHop Metric RefCnt Use Flags Iface.
void ReadIpv6(DefaultRoute& route, std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f = Fields(line);
        // The prefix length is hexadecimal here, and a default route has length 0 as well as a
        // zero destination.
        if (f.size() < 10 || !AllZero(f[0]) || Hex(f[1]) != 0) continue;
        Consider(route, f[9], Hex(f[8]));
    }
}

// A file that cannot be opened gives an empty string, which the readers treat as a table without
// routes.
std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

NetworkReachability ReachabilityFromRoutes(std::string_view ipv4Routes,
                                           std::string_view ipv6Routes) {
    DefaultRoute route;
    ReadIpv4(route, ipv4Routes);
    ReadIpv6(route, ipv6Routes);
    if (!route.found) return NetworkReachability::NotReachable;
    return route.carrier ? NetworkReachability::ReachableViaCarrier
                         : NetworkReachability::ReachableViaLocalArea;
}

NetworkReachability ReadReachability() {
    return ReachabilityFromRoutes(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"));
}

}  // namespace ts
