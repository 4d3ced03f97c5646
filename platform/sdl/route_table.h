#pragma once

#include <string_view>

#include "engine/app/device.h"

namespace ts {

// Whether the internet can be reached, judged without sending a packet: the machine has a
// default route that is up and not a reject route, on an interface other than loopback.
// A default route through a mobile-data interface (wwan*, ppp*, rmnet*, wwp*) reads as
// carrier, any other as local area. The texts are the kernel's /proc/net/route and
// /proc/net/ipv6_route; either may be empty.
NetworkReachability ReachabilityFromRoutes(std::string_view ipv4Routes,
                                           std::string_view ipv6Routes);

// The same for this machine, read from /proc. Cheap: two small files, read on every ask.
NetworkReachability ReadReachability();

}  // namespace ts
